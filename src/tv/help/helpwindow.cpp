/*
 * Builds the centred help window around one help viewer and turns Esc into the close command; a
 * modal run ends with cmCancel.
 */
#include "tv/help/helpwindow.h"

#include "tv/controls/scrollbar.h"
#include "tv/help/helpviewer.h"

THelpWindow::THelpWindow(THelpFile* hFile, ushort context)
    : TWindowInit(&TWindow::initFrame), TWindow(TRect(0, 0, 50, 18), "Help", wnNoNumber)
{
    options |= ofCentered;
    TRect r = getExtent();
    // The viewer's rectangle is the window extent shrunk by two columns and one row on each side,
    // which leaves the frame free.
    r.grow(-2, -1);
    TScrollBar* h = standardScrollBar(this, sbHorizontal | sbHandleKeyboard);
    TScrollBar* v = standardScrollBar(this, sbVertical | sbHandleKeyboard);
    viewer = new THelpViewer(r, h, v, hFile, context);
    insert(viewer);
}

TPalette& THelpWindow::getPalette() const
{
    static TPalette palette("\x80\x81\x82\x83\x84\x85\x86\x87", 8);
    return palette;
}

void THelpWindow::handleEvent(TEvent& event)
{
    if (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) {
        // Closing goes through cmClose, so a modal run ends like a click on the close icon.
        event.what = evCommand;
        event.message.command = cmClose;
        event.message.infoPtr = nullptr;
    }
    TWindow::handleEvent(event);
    // This is checked after TWindow has handled the event. Only a modal window ends its run here;
    // a modeless one lets cmCancel pass on.
    if (event.what == evCommand && event.message.command == cmCancel && (state & sfModal)) {
        endModal(cmCancel);
        clearEvent(event);
    }
}
