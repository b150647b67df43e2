/*
 * A dialog window with a fixed size that can be moved and closed, gray by default. It lets TWindow
 * handle each event first, maps Esc and Enter that are still unhandled to cmCancel and cmDefault,
 * and ends a modal run on the four answer commands.
 */
#include "tv/views/dialog.h"

#include "tv/views/palettes.h"

TDialog::TDialog(const TRect& bounds, std::string_view aTitle)
    : TWindowInit(&TDialog::initFrame), TWindow(bounds, aTitle, wnNoNumber)
{
    options |= ofVersion20;
    growMode = 0;
    flags = wfMove | wfClose;
    palette = dpGrayDialog;
}

TPalette& TDialog::getPalette() const
{
    static TPalette gray(cpGrayDialog, 32);
    static TPalette blue(cpBlueDialog, 32);
    static TPalette cyan(cpCyanDialog, 32);
    // Any palette value other than blue or cyan selects gray.
    switch (palette) {
    case dpBlueDialog: return blue;
    case dpCyanDialog: return cyan;
    default: return gray;
    }
}

void TDialog::handleEvent(TEvent& event)
{
    // An event that TWindow clears no longer matches the cases below, so focused controls get keys
    // first.
    TWindow::handleEvent(event);
    switch (event.what) {
    case evKeyDown:
        switch (event.keyDown.keyCode) {
        case kbEsc:
            postMessage(this, evCommand, cmCancel);
            clearEvent(event);
            break;
        case kbEnter:
            postMessage(this, evBroadcast, cmDefault);
            clearEvent(event);
            break;
        default:
            break;
        }
        break;
    case evCommand:
        switch (event.message.command) {
        case cmOK:
        case cmCancel:
        case cmYes:
        case cmNo:
            // A dialog that is not modal leaves these commands uncleared.
            if (state & sfModal) {
                endModal(event.message.command);
                clearEvent(event);
            }
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

bool TDialog::valid(ushort command)
{
    // Cancel skips the subviews' checks, so a dialog can be closed while its input is invalid.
    if (command == cmCancel) return true;
    return TGroup::valid(command);
}
