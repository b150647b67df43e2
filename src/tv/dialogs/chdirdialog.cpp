/*
 * Builds the Change Directory dialog and keeps its name field and directory tree showing the same
 * directory. setUpDialog fills both from one directory. The Revert and Chdir commands call it, and
 * the tree sends Chdir itself when an item is selected. On OK, valid expands the trimmed name
 * against the current directory and makes it the process's current directory, or shows an error
 * box and keeps the dialog open.
 */
#include "tv/dialogs/chdirdialog.h"

#include "tv/controls/button.h"
#include "tv/controls/history.h"
#include "tv/controls/inputline.h"
#include "tv/controls/label.h"
#include "tv/controls/scrollbar.h"
#include "tv/dialogs/dirlist.h"
#include "tv/dialogs/fileentry.h"
#include "tv/dialogs/msgbox.h"
#include "tv/dialogs/pathinputline.h"

#include <filesystem>
#include <system_error>

namespace {
// Strips characters at or below the space character from both ends. For example, "  /tmp \t"
// becomes "/tmp".
std::string trim(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && static_cast<uchar>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<uchar>(s[b - 1]) <= ' ') --b;
    return s.substr(a, b - a);
}
} // namespace

TChDirDialog::TChDirDialog(ushort aOptions, ushort histId)
    : TWindowInit(&TChDirDialog::initFrame), TDialog(TRect(16, 2, 64, 20), "Change Directory")
{
    options |= ofCentered;

    dirInput = new TPathInputLine(TRect(3, 3, 30, 4));
    insert(dirInput);
    insert(new TLabel(TRect(2, 2, 17, 3), "Directory ~n~ame", dirInput));
    insert(new THistory(TRect(30, 3, 33, 4), dirInput, histId));

    auto* bar = new TScrollBar(TRect(32, 6, 33, 16));
    insert(bar);
    dirList = new TDirListBox(TRect(3, 6, 32, 16), bar);
    insert(dirList);
    insert(new TLabel(TRect(2, 5, 17, 6), "Directory ~t~ree", dirList));

    okButton = new TButton(TRect(35, 6, 45, 8), "O~K~", cmOK, bfDefault);
    insert(okButton);
    chDirButton = new TButton(TRect(35, 9, 45, 11), "~C~hdir", cmChangeDir, bfNormal);
    insert(chDirButton);
    insert(new TButton(TRect(35, 12, 45, 14), "~R~evert", cmRevert, bfNormal));
    if (aOptions & cdHelpButton) insert(new TButton(TRect(35, 15, 45, 17), "Help", cmHelp, bfNormal));

    selectNext(false);
    // With cdNoLoadDir set, the dialog starts with an empty name field and an empty tree.
    if (!(aOptions & cdNoLoadDir)) setUpDialog(currentDirectory());
}

void TChDirDialog::setUpDialog(std::string dir)
{
    dirList->newDirectory(dir);
    std::string shown = withSlash(dir);
    // The last character is dropped from any name longer than one character, so a one-character
    // root is shown whole.
    if (shown.size() > 1) shown.pop_back();
    // The shown name is cut to maxPathLen characters.
    dirInput->data = shown.substr(0, maxPathLen);
    dirInput->selectAll(true);
    dirInput->drawView();
}

void TChDirDialog::handleEvent(TEvent& event)
{
    TDialog::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
    case cmRevert:
        setUpDialog(currentDirectory());
        clearEvent(event);
        break;
    case cmChangeDir:
        // entry returns null for a focused index outside the list. In that case the directory
        // stays as it is, but the tree still gets the focus.
        if (const TDirEntry* e = dirList->entry(dirList->focused)) setUpDialog(e->dir());
        dirList->select();
        clearEvent(event);
        break;
    default:
        break;
    }
}

bool TChDirDialog::valid(ushort command)
{
    if (command != cmOK) return TDialog::valid(command);
    std::string dir = fexpand(trim(dirInput->data), currentDirectory());
    std::error_code ec;
    // With an error_code argument, current_path reports failure in ec instead of throwing.
    std::filesystem::current_path(dir, ec);
    if (ec) {
        messageBox("Invalid directory " + dir + "\r\n" + ec.message(), mfError | mfOKButton);
        return false;
    }
    return true;
}
