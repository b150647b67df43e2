/*
 * Builds the About dialog, centred on both axes, with a coloured title, a version line and a
 * default OK button, and shows it through executeDialog.
 */
#include "app/about.h"

#include "app/version.h"
#include "runtime/coloredtext.h"
#include "tv/app/program.h"
#include "tv/controls/button.h"
#include "tv/views/dialog.h"

#include <string>

TDialog* NewAboutDialog()
{
    auto* d = new TDialog(TRect(14, 5, 65, 18), "About");
    d->options |= ofCenterX | ofCenterY;
    d->palette = dpCyanDialog;
    d->insert(new TColoredText(TRect(18, 2, 32, 3), "\x03Talvex", 0x3F));
    // In Turbo Vision static text, \x03 centres the line that follows it.
    auto* lines = new TColoredText(TRect(4, 4, 47, 9),
                                   std::string("\x03Version ") + TalvexVersion +
                                       "\r\x03"
                                       "Dialog box designer for Turbo Vision",
                                   0x31);
    lines->options |= ofCenterX;
    d->insert(lines);
    d->insert(new TButton(TRect(20, 9, 30, 11), "O~k~", cmOK, bfDefault));
    // Moves the focus forward from the current view, so a selectable view has focus when the
    // dialog opens.
    d->selectNext(false);
    return d;
}

void ShowAbout() { TProgram::application->executeDialog(NewAboutDialog(), nullptr); }
