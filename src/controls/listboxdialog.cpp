// The "Add/Edit Listbox" dialog.
#include "controls/designlistbox.h"

#include "controls/dialogparts.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/sitem.h"
#include "tv/views/dialog.h"

namespace {
// Help context of the single Scrollbar check box.
const ushort hcListScrollBar = 47;
}

TDialog* NewListBoxDialog()
{
    auto* d = new TDialog(TRect(16, 1, 64, 19), "Add/Edit Listbox");
    // AddLabelAndSize supplies the rows above row 6. Columns takes 1 to 20.
    AddLabelAndSize(d);
    AddField(d, new TInputLong(TRect(17, 6, 25, 7), 2, 1, 20, 0), hcNoContext, "~C~olumns", TRect(3, 6, 11, 7));
    // The Scrollbar check box has no label: an empty text and an empty rectangle.
    AddField(d, new TCheckBoxes(TRect(26, 4, 43, 5), new TSItem("Scrollbar", nullptr)), hcListScrollBar, "", TRect());
    AddField(d, new TInputLine(TRect(3, 9, 29, 10), 24), hcFieldNameField, "~F~ield Name", TRect(3, 8, 14, 9));
    // "Pointer Name" in both target languages.
    AddField(d, new TInputLine(TRect(3, 11, 29, 12), 24), hcTypeNameField, "~P~ointer Name", TRect(3, 10, 16, 11));
    AddField(d, new TInputLine(TRect(3, 13, 29, 14), 24), hcVarNameField, "~V~ariable Name", TRect(3, 12, 17, 13));
    // The help-context row begins at row 15, under the variable name.
    AddHelpContextRow(d, 15);
    AddOptionsAndExtra(d, TRect(33, 6, 44, 8), TRect(33, 8, 44, 10), listBoxDefOptions, listBoxDefEventMask);
    AddOkCancel(d, TRect(33, 10, 44, 12), TRect(33, 12, 44, 14));
    d->selectNext(false);
    return d;
}
