// TChDirDialog: changes the process's current directory. A directory name
// field with history, the directory tree, and the buttons OK, Chdir (show
// the tree of the focused entry), Revert (back to the current directory) and
// optionally Help. OK changes to the directory in the name field and reports
// a directory that cannot be entered. The dialog has no data record.
#pragma once
#include "tv/dialogs/filecmds.h"
#include "tv/views/dialog.h"

class TInputLine;
class TDirListBox;
class TButton;

class TChDirDialog : public TDialog {
public:
    TChDirDialog(ushort aOptions, ushort histId);

    ushort dataSize() override { return 0; }
    void getData(void*) override {}
    void setData(void*) override {}
    void handleEvent(TEvent& event) override;
    bool valid(ushort command) override;

    TInputLine* dirInput;
    TDirListBox* dirList;
    TButton* okButton;
    TButton* chDirButton;

private:
    // Shows dir in the name field and the tree (dir is a copy: the tree
    // entry it may come from is replaced).
    void setUpDialog(std::string dir);
};
