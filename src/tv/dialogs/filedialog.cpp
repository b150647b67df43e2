/*
 * Builds and runs the file dialog. The constructor splits the given pattern into a directory and a
 * wildcard, lays out the name field, list, buttons and info pane, then lists that directory.
 * valid() decides, per closing command, whether the typed text is a file to accept or a directory
 * or wildcard to list through changeDirectory, which updates directory and wildCard before
 * rereading. getFileName and getData turn the typed text into a full path. handleEvent ends the
 * modal loop on the file commands and turns a list double click into a queued cmOK, so it passes
 * through valid() like a button.
 */
#include "tv/dialogs/filedialog.h"

#include "tv/controls/button.h"
#include "tv/controls/history.h"
#include "tv/controls/label.h"
#include "tv/controls/scrollbar.h"
#include "tv/dialogs/fileinfo.h"
#include "tv/dialogs/fileinputline.h"
#include "tv/dialogs/filelist.h"
#include "tv/dialogs/msgbox.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes at or below space, control characters included, are cut from both ends; the cast to uchar
// keeps bytes above 127 counted as text. Example: "  a.txt\n" gives "a.txt".
std::string trim(std::string_view s)
{
    size_t a = 0, b = s.size();
    while (a < b && static_cast<uchar>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<uchar>(s[b - 1]) <= ' ') --b;
    return std::string(s.substr(a, b - a));
}

bool isValidFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find('\0') == std::string::npos && name.find('/') == std::string::npos;
}

} // namespace

TFileDialog::TFileDialog(std::string_view aWildCard, std::string_view aTitle, std::string_view inputName,
                         ushort aOptions, uchar histId)
    : TWindowInit(&TFileDialog::initFrame), TDialog(TRect(15, 1, 64, 20), aTitle)
{
    options |= ofCentered;

    // Split the given pattern into the directory to list and the wildcard.
    std::string given = trim(aWildCard);
    std::string last = nameOf(given), dirPart = dirOf(given);
    std::string shown = given;
    directory = currentDirectory();
    // The directory part is used and dropped from the field only when it names an existing
    // directory; otherwise the whole given text stays in the field and the current directory is
    // listed.
    if (!dirPart.empty()) {
        std::string d = fexpand(dirPart, directory);
        if (isDir(d)) {
            directory = withSlash(d);
            shown = last;
        }
    }
    // A plain name becomes a pattern of its extension ("plan.dlg" gives "*.dlg"); an empty or
    // extensionless name ends up as "*".
    if (last.empty()) last = "*";
    wildCard = isWild(last) ? last : "*" + extOf(last);
    // Happens for input such as "designs/", whose name part is empty.
    if (shown.empty()) shown = wildCard;

    fileName = new TFileInputLine(TRect(3, 3, 31, 4));
    fileName->data = shown.substr(0, maxPathLen);
    insert(fileName);
    insert(new TLabel(TRect(2, 2, 3 + cstrlen(inputName), 3), inputName, fileName));
    insert(new THistory(TRect(31, 3, 34, 4), fileName, histId));

    auto* bar = new TScrollBar(TRect(3, 14, 34, 15));
    insert(bar);
    fileList = new TFileList(TRect(3, 6, 34, 14), bar);
    insert(fileList);
    insert(new TLabel(TRect(2, 5, 8, 6), "~F~iles", fileList));

    // Only the first button added among Open, OK, Replace and Clear gets bfDefault; each button
    // lands three rows below the previous one.
    ushort flag = bfDefault;
    TRect r(35, 3, 46, 5);
    auto addButton = [&](const char* text, ushort command, ushort buttonFlag) {
        insert(new TButton(r, text, command, buttonFlag));
        r.move(0, 3);
    };
    if (aOptions & fdOpenButton) {
        addButton("~O~pen", cmFileOpen, flag);
        flag = bfNormal;
    }
    if (aOptions & fdOKButton) {
        addButton("O~K~", cmFileOpen, flag);
        flag = bfNormal;
    }
    if (aOptions & fdReplaceButton) {
        addButton("~R~eplace", cmFileReplace, flag);
        flag = bfNormal;
    }
    if (aOptions & fdClearButton) {
        addButton("~C~lear", cmFileClear, flag);
        flag = bfNormal;
    }
    addButton("Cancel", cmCancel, bfNormal);
    if (aOptions & fdHelpButton) addButton("~H~elp", cmHelp, bfNormal);

    infoPane = new TFileInfoPane(TRect(1, 16, 48, 18));
    insert(infoPane);

    selectNext(false);
    // With fdNoLoadDir the list stays empty until readDirectory is called.
    if (!(aOptions & fdNoLoadDir)) readDirectory();
}

ushort TFileDialog::dataSize() { return fileName->dataSize(); }

void TFileDialog::getData(void* rec)
{
    std::string s;
    getFileName(s);
    // The record is a length byte and maxFileNameLen bytes, zero-filled after the name; a
    // 300-character path keeps only its first 255.
    size_t n = std::min(s.size(), static_cast<size_t>(maxFileNameLen));
    auto* p = static_cast<uchar*>(rec);
    p[0] = static_cast<uchar>(n);
    std::memcpy(p + 1, s.data(), n);
    std::memset(p + 1 + n, 0, static_cast<size_t>(maxFileNameLen) - n);
}

void TFileDialog::setData(void* rec)
{
    TDialog::setData(rec);
    // A wildcard set through the record is listed at once: valid(cmFileInit) takes its wildcard
    // branch and calls changeDirectory.
    if (isWild(fileName->data)) {
        valid(cmFileInit);
        fileName->select();
    }
}

void TFileDialog::getFileName(std::string& s)
{
    // A directory is returned as is, without a trailing "/", since fexpand drops it.
    std::string path = fexpand(trim(fileName->data), directory);
    if (!isDir(path)) {
        std::string name = nameOf(path);
        // Example: "plan" with wildCard "*.dlg" gives "plan.dlg". With "*.*" the stripped
        // extension is ".", too short, so nothing is added.
        if (!name.empty() && extOf(name).empty()) {
            std::string ext = extOf(wildCard);
            if (!isWild(name)) ext.erase(std::remove_if(ext.begin(), ext.end(), [](char c) { return c == '*' || c == '?'; }),
                                         ext.end());
            if (ext.size() > 1) path += ext;
        }
    }
    s = path;
}

void TFileDialog::readDirectory()
{
    // The info pane is redrawn because its first line shows directory plus wildCard.
    fileList->readDirectory(directory, wildCard);
    infoPane->drawView();
}

void TFileDialog::changeDirectory(const std::string& dir, const std::string& pattern)
{
    directory = withSlash(dir);
    wildCard = pattern;
    readDirectory();
    fileName->data = wildCard;
    // The pattern is left selected so typing replaces it.
    fileName->selectAll(true);
    fileName->drawView();
}

bool TFileDialog::valid(ushort command)
{
    // cmValid only asks whether the dialog can exist, so the name is not checked.
    if (command == cmValid) return true;
    if (!TDialog::valid(command)) return false;
    // Only the commands that take the name look at it (not cmCancel,
    // cmFileClear, or a focus change).
    if (command != cmOK && command != cmFileOpen && command != cmFileReplace && command != cmFileInit) return true;

    std::string name = trim(fileName->data);
    std::string path = fexpand(name, directory);
    if (isWild(nameOf(name))) {
        // A wildcard, perhaps with a directory: list it.
        std::string dir = dirOf(path);
        if (isDir(dir))
            changeDirectory(dir, nameOf(path));
        else
            messageBox("Invalid drive or directory", mfError | mfOKButton);
        return false;
    }
    // An empty name rereads the current directory; a directory name enters it, keeping the
    // wildcard.
    if (name.empty() || isDir(path)) {
        changeDirectory(name.empty() ? directory : path, wildCard);
        return false;
    }
    // A new file is allowed, but its parent directory must exist.
    std::string parent = dirOf(path);
    if (!isDir(parent)) {
        messageBox("Invalid drive or directory", mfError | mfOKButton);
        return false;
    }
    if (!isValidFileName(nameOf(path))) {
        messageBox("Invalid file name", mfError | mfOKButton);
        return false;
    }
    return true;
}

void TFileDialog::handleEvent(TEvent& event)
{
    // The dialog's base handling runs first; the three file commands then close the dialog with
    // their own value.
    TDialog::handleEvent(event);
    if (event.what == evCommand) {
        switch (event.message.command) {
        case cmFileOpen:
        case cmFileReplace:
        case cmFileClear:
            endModal(event.message.command);
            clearEvent(event);
            break;
        default:
            break;
        }
    } else if (event.what == evBroadcast && event.message.command == cmFileDoubleClicked) {
        // A double click acts like OK; valid() enters a directory.
        event.what = evCommand;
        event.message.command = cmOK;
        event.message.infoPtr = nullptr;
        putEvent(event);
        clearEvent(event);
    }
}
