// The "Add/Edit Memo Field" dialog.
#include "controls/designmemo.h"

#include "common/language.h"
#include "controls/dialogparts.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/sitem.h"
#include "tv/views/dialog.h"

namespace {
// Help contexts of this dialog. Both field name lines share hcMemoFieldNames.
const ushort hcMemoBufferSize = 80, hcMemoFieldNames = 81, hcMemoScrollBars = 82;
}

TDialog* NewMemoDialog()
{
    auto* d = new TDialog(TRect(16, 1, 64, 21), "Add/Edit Memo Field");
    AddLabelAndSize(d);
    // Buffer size takes 1 to 65535 in a six-character field with the ilHex flag.
    AddField(d, new TInputLong(TRect(17, 6, 25, 7), 6, 1, 65535, ilHex), hcMemoBufferSize, "~B~uffer Size",
             TRect(3, 6, 15, 7));
    // The V and H scroll bar boxes have no label: an empty text and an empty rectangle.
    AddField(d, new TCheckBoxes(TRect(26, 4, 45, 6), new TSItem("~V~ Scrollbar", new TSItem("~H~ Scrollbar", nullptr))),
             hcMemoScrollBars, "", TRect());
    // Field Name1 and Field Name2 name the memo's text length and its text, on rows 9 and 11.
    AddField(d, new TInputLine(TRect(3, 9, 29, 10), 24), hcMemoFieldNames, "Field Name~1~ (Text Length)",
             TRect(3, 8, 29, 9));
    AddField(d, new TInputLine(TRect(3, 11, 29, 12), 24), hcMemoFieldNames, "Field Name~2~ (Text)",
             TRect(3, 10, 22, 11));
    AddField(d, new TInputLine(TRect(3, 13, 29, 14), 24), hcTypeNameField, TypeNameLabel(), TRect(3, 12, 16, 13));
    AddField(d, new TInputLine(TRect(3, 15, 29, 16), 24), hcVarNameField, "~V~ariable Name", TRect(3, 14, 23, 15));
    // The help-context row begins at row 17, under the variable name.
    AddHelpContextRow(d, 17);
    AddOptionsAndExtra(d, TRect(33, 8, 44, 10), TRect(33, 10, 44, 12), memoDefOptions, memoDefEventMask);
    AddOkCancel(d, TRect(33, 12, 44, 14), TRect(33, 14, 44, 16));
    // The dialog opens with focus moved forward from the last inserted control.
    d->selectNext(false);
    return d;
}
