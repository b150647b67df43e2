/*
 * Shows a one-line input dialog modally and hands back its command. The starting text goes in
 * through the input line's length-prefixed record and comes back the same way, but only when the
 * dialog was not cancelled.
 */
#include "tv/dialogs/inputbox.h"

#include "tv/app/program.h"
#include "tv/controls/button.h"
#include "tv/controls/inputline.h"
#include "tv/controls/label.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <algorithm>
#include <vector>

ushort inputBoxRect(const TRect& bounds, std::string_view title, std::string_view aLabel, std::string& s, uchar limit)
{
    // The desktop is preferred, then the application; with neither, cmCancel returns at once and s
    // stays unchanged.
    TGroup* host = TProgram::deskTop ? static_cast<TGroup*>(TProgram::deskTop) : TProgram::application;
    if (!host) return cmCancel;
    auto* dialog = new TDialog(bounds, title);
    int labelLen = cstrlen(aLabel);
    auto* control = new TInputLine(TRect(4 + labelLen, 2, dialog->size.x - 3, 3), limit);
    dialog->insert(control);
    dialog->insert(new TLabel(TRect(2, 2, 3 + labelLen, 3), aLabel, control));
    // OK and Cancel are 10 columns wide, 12 apart, ending two rows above the bottom.
    TRect r(dialog->size.x - 24, dialog->size.y - 4, dialog->size.x - 14, dialog->size.y - 2);
    dialog->insert(new TButton(r, "O~K~", cmOK, bfDefault));
    r.move(12, 0);
    dialog->insert(new TButton(r, "Cancel", cmCancel, bfNormal));
    dialog->selectNext(false);

    // The record of the input line: a length byte and `limit` characters.
    std::vector<uchar> rec(static_cast<size_t>(limit) + 1, 0);
    // Example: limit 20 and a 30-character s pass only the first 20 characters.
    size_t n = std::min(s.size(), static_cast<size_t>(limit));
    rec[0] = static_cast<uchar>(n);
    std::copy(s.begin(), s.begin() + static_cast<long>(n), rec.begin() + 1);
    dialog->setData(rec.data());
    ushort c = host->execView(dialog);
    if (c != cmCancel) {
        dialog->getData(rec.data());
        // The text is rebuilt from the record's length byte.
        s.assign(reinterpret_cast<const char*>(rec.data() + 1), rec[0]);
    }
    // The dialog is destroyed whichever command ended it.
    TObject::destroy(dialog);
    return c;
}

ushort inputBox(std::string_view title, std::string_view aLabel, std::string& s, uchar limit)
{
    TRect r(0, 0, 60, 8);
    TGroup* host = TProgram::deskTop ? static_cast<TGroup*>(TProgram::deskTop) : TProgram::application;
    // Example: an 80x25 host moves the 60x8 rectangle to (10, 8).
    if (host) r.move((host->size.x - r.b.x) / 2, (host->size.y - r.b.y) / 2);
    return inputBoxRect(r, title, aLabel, s, limit);
}
