/*
 * Shows a modal message box and returns the command of the button that closed it, or cmCancel when
 * there is no host. messageBox gets the size from messageBoxSize and centres the box on the host
 * that hostOf picks. messageBoxRect fills the dialog with the text and one button per set flag,
 * runs it in the host and destroys it afterwards.
 */
#include "tv/dialogs/msgbox.h"

#include "tv/app/program.h"
#include "tv/controls/button.h"
#include "tv/controls/statictext.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <algorithm>

namespace {
const char* const titles[] = {"Warning", "Error", "Information", "Confirm"};
// Parallel arrays: entry i answers flag bit 0x0100 << i.
const char* const buttonNames[] = {"~Y~es", "~N~o", "O~K~", "Cancel"};
const ushort commands[] = {cmYes, cmNo, cmOK, cmCancel};

TGroup* hostOf(ushort aOptions)
{
    if ((aOptions & mfInsertInApp) || !TProgram::deskTop) return TProgram::application;
    return TProgram::deskTop;
}
} // namespace

ushort messageBoxRect(const TRect& r, std::string_view msg, ushort aOptions)
{
    TGroup* host = hostOf(aOptions);
    if (!host) return cmCancel;
    auto* dialog = new TDialog(r, titles[aOptions & 0x3]);
    dialog->insert(new TStaticText(TRect(3, 2, dialog->size.x - 2, dialog->size.y - 3), msg));
    TView* buttons[4];
    // Starting at -2 leaves no gap after the last button: two 10-wide buttons sum to 22, centred
    // in a 40-wide box at (40-22)/2 = 9.
    int count = 0, x = -2;
    for (int i = 0; i < 4; ++i) {
        if (aOptions & (0x0100 << i)) {
            buttons[count] = new TButton(TRect(0, 0, 10, 2), buttonNames[i], commands[i], bfNormal);
            x += buttons[count++]->size.x + 2;
        }
    }
    x = (dialog->size.x - x) / 2;
    for (int i = 0; i < count; ++i) {
        dialog->insert(buttons[i]);
        buttons[i]->moveTo(x, dialog->size.y - 3);
        x += buttons[i]->size.x + 2;
    }
    dialog->selectNext(false);
    ushort result = host->execView(dialog);
    TObject::destroy(dialog);
    return result;
}

ushort messageBox(std::string_view msg, ushort aOptions)
{
    TGroup* host = hostOf(aOptions);
    TPoint size = messageBoxSize(msg, host ? host->size : TPoint{80, 23});
    TRect r(0, 0, size.x, size.y);
    if (host) r.move(std::max(0, (host->size.x - r.b.x) / 2), std::max(0, (host->size.y - r.b.y) / 2));
    return messageBoxRect(r, msg, aOptions);
}

TPoint messageBoxSize(std::string_view msg, TPoint room)
{
    // The text takes the box less 5 columns and 5 rows (frame, margins, buttons).
    // Wider first (up to 64 columns), then taller.
    const int margin = 5, normalWidth = 40, normalHeight = 9;
    // Between 40 and 64 columns, two less than the room: a room 50 wide gives 48.
    const int widest = std::max(normalWidth, std::min(64, room.x - 2));
    int width = normalWidth;
    while (width < widest && staticTextLines(msg, width - margin) > normalHeight - margin) width += 2;
    // Steps of 2 can pass an odd widest (47 to 48), so width is cut back.
    width = std::min(width, widest);
    const int lines = staticTextLines(msg, width - margin);
    // Text lines plus 5, at least 9 rows, capped at the room's height unless that is under 9.
    const int height = std::clamp(lines + margin, normalHeight, std::max(normalHeight, room.y));
    return {width, height};
}
