// SMALL.CPP: the dialog class TFindDialog that builds the dialog "Find"
// and its data record, written by korvun2 from a Talvex script.
//
// It builds against Talvex's <tvision/tv.h> or another implementation of the
// classic C++ API. Use:
//   FindRec data;   // filled in
//   ushort result = TProgram::application->executeDialog(new TFindDialog, &data);

#define Uses_TButton
#define Uses_TCheckBoxes
#define Uses_TDialog
#define Uses_THistory
#define Uses_TInputLine
#define Uses_TLabel
#define Uses_TRect
#define Uses_TSItem
#include <tvision/tv.h>

// The dialog's data record: what getData and setData move.
#pragma pack(push, 1)
struct FindRec {
    char Text[41];
    ushort Options;
};
#pragma pack(pop)

class TFindDialog : public TDialog {
public:
    // The help contexts and commands the dialog names, with the numbers of the design.
    enum {
        hcFind = 30
    };

    TFindDialog();

    TInputLine* findText;
};

TFindDialog::TFindDialog()
    : TWindowInit(&TFindDialog::initFrame), TDialog(TRect(20, 6, 60, 16), "Find")
{
    TDialog* dlg = this;

    dlg->options |= ofCentered;
    dlg->helpCtx = hcFind;

    findText = new TInputLine(TRect(3, 3, 34, 4), 41);
    dlg->insert(findText);
    dlg->insert(new THistory(TRect(34, 3, 37, 4), findText, 10));
    dlg->insert(new TLabel(TRect(2, 2, 16, 3), "~T~ext to find", findText));

    dlg->insert(new TCheckBoxes(TRect(3, 5, 22, 7),
        new TSItem("~C~ase sensitive",
        new TSItem("~W~hole words", 0))));

    dlg->insert(new TButton(TRect(25, 6, 35, 8), "O~K~", cmOK, bfDefault));

    dlg->insert(new TButton(TRect(14, 7, 24, 9), "Cancel", cmCancel, bfNormal));

    selectNext(False);
}
