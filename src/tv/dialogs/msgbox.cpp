#include "tv/dialogs/msgbox.h"

#include "tv/app/program.h"
#include "tv/controls/button.h"
#include "tv/controls/statictext.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

namespace {
const char* const titles[] = {"Warning", "Error", "Information", "Confirm"};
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
    TRect r(0, 0, 40, 9);
    if (host) r.move((host->size.x - r.b.x) / 2, (host->size.y - r.b.y) / 2);
    return messageBoxRect(r, msg, aOptions);
}
