// The "Add/Edit Inputlong" dialog, editing a long-integer line and adding a new one.
#include "controls/designinputlong.h"

#include "common/literalinput.h"
#include "common/namelist.h"
#include "controls/controldialog.h"
#include "controls/designhistory.h"
#include "controls/dialogparts.h"
#include "controls/inputlinekinds.h"
#include "controls/labelling.h"
#include "controls/normalizetypename.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/sitem.h"
#include "tv/views/dialog.h"

namespace {
// Help contexts used only by this dialog. The label, name, type, variable and help-context fields
// use the shared ones from the dialog parts.
const ushort hcStringWidthField = 62, hcFieldWidthField = 63,
             hcLimitField = 76, hcLongFlagsField = 77, hcHistoryIdField = 93;
// The range of both limit fields. It is symmetric around zero, so -2147483648 is outside what the
// fields accept.
const std::int32_t lowestLimit = -2147483647, highestLimit = 2147483647;
} // namespace

// Turbo Vision passes dialog data through the subviews in the order they were inserted. Reordering
// these AddField calls therefore changes which record field each control receives.
TDialog* NewInputLongDialog()
{
    auto* d = new TDialog(TRect(16, 1, 64, 21), "Add/Edit Inputlong");
    AddField(d, new TLiteralInputLine(TRect(3, 2, 45, 3), 80), hcLabelField, "~L~abel", TRect(3, 1, 9, 2));
    // The string width field takes 0 to 80. A 0 makes MaxLenFor derive the length from the field
    // width instead.
    AddField(d, new TInputLong(TRect(17, 4, 25, 5), 2, 0, maxLineWidth, 0), hcStringWidthField, "~S~tring width",
             TRect(3, 4, 16, 5));
    // The field width bounds, 3 to 80, are the same ones CheckLoadedWidths enforces on records
    // read from a file.
    AddField(d, new TInputLong(TRect(17, 5, 25, 6), 2, minLineWidth, maxLineWidth, 0), hcFieldWidthField,
             "Field ~w~idth", TRect(3, 5, 15, 6));
    // History ID 0 to 255. After OK, AttachHistory treats 0 as "no history" and removes any
    // existing one.
    AddField(d, new TInputLong(TRect(17, 6, 25, 7), 5, 0, 255, 0), hcHistoryIdField, "~H~istory ID",
             TRect(3, 6, 14, 7));
    // The limit fields have room for 11 characters, enough for "-2147483647". Both share
    // hcLimitField.
    AddField(d, new TInputLong(TRect(17, 7, 30, 8), 11, lowestLimit, highestLimit, ilHex | ilBlankEqZero),
             hcLimitField, "~L~ower limit", TRect(3, 7, 15, 8));
    AddField(d, new TInputLong(TRect(17, 8, 30, 9), 11, lowestLimit, highestLimit, ilHex | ilBlankEqZero),
             hcLimitField, "~U~pper limit", TRect(3, 8, 15, 9));
    // The flag check boxes get no label: an empty text and an empty rectangle.
    AddField(d, new TCheckBoxes(TRect(26, 4, 45, 6), new TSItem("Allow he~x~", new TSItem("~B~lank allowed", nullptr))),
             hcLongFlagsField, "", TRect());
    AddField(d, new TInputLine(TRect(3, 11, 29, 12), 24), hcFieldNameField, "~F~ield Name", TRect(3, 10, 14, 11));
    AddField(d, new TInputLine(TRect(3, 13, 29, 14), 24), hcTypeNameField, TypeNameLabel(), TRect(3, 12, 16, 13));
    AddField(d, new TInputLine(TRect(3, 15, 29, 16), 24), hcVarNameField, "~V~ariable Name", TRect(3, 14, 23, 15));
    auto* helpName =
        AddField(d, new TInputLine(TRect(3, 17, 29, 18), 24), hcHelpCtxField, "Help ~C~ontext", TRect(3, 16, 16, 17));
    AddNumberWithPicker(d, helpName, TRect(30, 17, 37, 18), hcHelpCtxField, TPoint{36, 17}, HelpCtxNames,
                        TRect(30, 16, 36, 17));
    AddOptionsAndExtra(d, TRect(33, 8, 44, 10), TRect(33, 10, 44, 12), inputLongDefOptions, inputLongDefEventMask);
    AddOkCancel(d, TRect(33, 12, 44, 14), TRect(33, 14, 44, 16));
    d->selectNext(false);
    return d;
}

namespace {
// The variable and type names are normalized in line->Rec before the dialog opens, so they stay
// normalized even on Cancel. Apart from that, the record changes only when the dialog returns
// cmOK.
bool runInputLongDialog(TDesignInputLong* line)
{
    NormalizeVarName(line->Rec.VarName);
    NormalizeTypeName(line->Rec.TypeName, "PInputLong", "TInputLong");
    TDialogData<TInputLongRecord> data{line->Rec, &line->Extras};
    if (RunControlDialog(NewInputLongDialog(), data) != cmOK) return false;
    line->Rec = data.Rec;
    return true;
}

// ApplyLineWidths also stores the field width in InputLongDefaultWidth, so the next new
// long-integer line starts with this width.
void applyRecord(TDesignInputLong* line)
{
    ApplyLineWidths(*line, line->Rec, InputLongDefaultWidth);
    // ofSelectable is always added to the record's options, so the line stays selectable in the
    // design whatever the record says.
    line->options = line->Rec.Options.Options | ofSelectable;
    line->ilOptions = line->Rec.Flags;
    line->lLim = line->Rec.LowerLimit;
    line->uLim = line->Rec.UpperLimit;
}
} // namespace

void TDesignInputLong::Edit() { EditLine(this, &runInputLongDialog, &applyRecord); }

void AddInputLong(TGroup* design)
{
    // With no design, nothing is created. AddLine disposes the new line itself when its dialog is
    // cancelled.
    if (design) AddLine(design, TDesignInputLong::NewInputLong(), &runInputLongDialog, &applyRecord);
}
