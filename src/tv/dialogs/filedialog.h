// TFileDialog: asks for a file name. The name field (with label and
// history), the directory's entries in two columns, an info pane with the
// focused entry and the directory, and the buttons chosen by the options.
// Entering a directory or a wildcard (Enter, Open, OK, or a double click)
// lists that directory instead of closing. The dialog ends with cmFileOpen
// (Open and OK buttons), cmFileReplace, cmFileClear, cmOK (double click on a
// file) or cmCancel.
//
// Data record: the full file name as a length byte and 255 characters (a
// longer name only in part: use getFileName for the whole name).
#pragma once
#include "tv/dialogs/filecmds.h"
#include "tv/views/dialog.h"

#include <string>

class TFileInputLine;
class TFileList;
class TFileInfoPane;

// The room for the name in the data record; the name field itself takes
// whole paths (maxPathLen).
const int maxFileNameLen = 255;

class TFileDialog : public TDialog {
public:
    // aWildCard is a pattern such as "*.DLG", possibly with a directory in
    // front ("designs/*.DLG"), or a file name whose extension becomes the
    // pattern ("plan.dlg" lists "*.dlg").
    TFileDialog(std::string_view aWildCard, std::string_view aTitle, std::string_view inputName, ushort aOptions,
                uchar histId);

    ushort dataSize() override;
    void getData(void* rec) override;
    void setData(void* rec) override;
    // The full path of the entered name. A name without extension gets the
    // wildcard's extension (wildcard characters removed), as the list shows
    // files of that kind.
    void getFileName(std::string& s);
    void handleEvent(TEvent& event) override;
    bool valid(ushort command) override;
    // Lists directory for wildCard again.
    void readDirectory();

    TFileInputLine* fileName;
    TFileList* fileList;
    TFileInfoPane* infoPane;
    std::string wildCard;
    std::string directory; // ends with "/"

private:
    // Lists dir (existing) for pattern and shows the pattern in the name field.
    void changeDirectory(const std::string& dir, const std::string& pattern);
};
