// The "Add/Edit Push Button" dialog, editing a button and adding a new one.
#include "controls/designbutton.h"

#include "common/language.h"
#include "common/literalinput.h"
#include "common/namelist.h"
#include "controls/controldialog.h"
#include "controls/dialogparts.h"
#include "controls/normalizetypename.h"
#include "runtime/inputlong.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/sitem.h"
#include "tv/views/dialog.h"

TDialog* NewButtonDialog()
{
    // The data-exchanging fields are inserted in the order of TDialogData for the button record,
    // whose size RunControlDialog checks against dataSize; reordering or adding such a field
    // breaks that match and the dialog is refused.
    auto* d = new TDialog(TRect(12, 2, 67, 21), "Add/Edit Push Button");
    AddField(d, new TLiteralInputLine(TRect(5, 3, 31, 4), 24), hcButtonTextField, "Button ~T~ext", TRect(4, 2, 16, 3));
    // Width accepts 0..80, and a blank field counts as 0; ApplyRecord then sizes the button from
    // its title.
    AddField(d, new TInputLong(TRect(5, 5, 14, 6), 2, 0, 80, ilBlankEqZero), hcButtonWidthField, "~W~idth",
             TRect(4, 4, 10, 5));
    AddField(d, new TInputLong(TRect(23, 5, 31, 6), 2, 1, 50, 0), hcNoContext, "~H~eight", TRect(22, 4, 29, 5));
    AddField(d, new TInputLine(TRect(5, 7, 31, 8), 24), hcTypeNameField, TypeNameLabel(), TRect(4, 6, 17, 7));
    AddField(d, new TInputLine(TRect(5, 9, 31, 10), 24), hcVarNameField, "~V~ariable Name", TRect(4, 8, 18, 9));
    auto* helpName =
        AddField(d, new TInputLine(TRect(5, 11, 31, 12), 24), hcHelpCtxField, "~H~elp Context", TRect(4, 10, 17, 11));
    AddNumberWithPicker(d, helpName, TRect(32, 11, 39, 12), hcHelpCtxField, TPoint{39, 11}, HelpCtxNames,
                        TRect(31, 10, 37, 11));
    auto* commandName =
        AddField(d, new TInputLine(TRect(5, 13, 31, 14), 24), hcCommandField, "~C~ommand", TRect(4, 12, 12, 13));
    AddNumberWithPicker(d, commandName, TRect(32, 13, 39, 14), hcCommandField, TPoint{39, 13}, CommandNames,
                        TRect(31, 12, 37, 13));
    auto* flags = new TCheckBoxes(
        TRect(34, 3, 51, 7),
        new TSItem("bf~D~efault", new TSItem("bf~L~eftJust", new TSItem("bf~B~roadcast", new TSItem("bf~G~rabFocus", nullptr)))));
    // Generated C++ has no bfGrabFocus choice; a value set earlier stays.
    if (!TargetLanguagePascal) flags->setButtonState(0x8, false);
    AddField(d, flags, hcNoContext, "~F~lags", TRect(33, 2, 39, 3));
    AddOptionsAndExtra(d, TRect(2, 15, 13, 17), TRect(16, 15, 27, 17), buttonDefOptions, buttonDefEventMask);
    AddOkCancel(d, TRect(30, 15, 41, 17), TRect(42, 15, 53, 17));
    d->selectNext(false);
    return d;
}

namespace {
// Runs the dialog on the button's record and extras; true (and the record
// taken) on OK.
bool runButtonDialog(TDesignButton* b)
{
    // The type and variable names are adjusted for the target language before the dialog shows
    // them.
    NormalizeTypeName(b->Rec.TypeName, "PButton", "TButton");
    NormalizeVarName(b->Rec.VarName);
    return RunRecordDialog(NewButtonDialog(), b->Rec, b->Extras);
}
} // namespace

void TDesignButton::Edit()
{
    // Size and flags are refreshed from the view first, so a resize or flag change made in the
    // design is what the dialog shows.
    Rec.Width = size.x;
    Rec.Height = size.y;
    Rec.Flags = flags;
    // On cancel nothing else changes; the three fields just copied already matched the view.
    if (!runButtonDialog(this)) return;
    // The button is hidden while ApplyRecord resizes it, and FinishEdit shows it again.
    hide();
    ApplyRecord();
    FinishEdit(this);
}

void AddButton(TGroup* design)
{
    if (!design) return;
    TDesignButton* b = TDesignButton::NewButton();
    // A new button is not yet in any group, so a cancelled one is just destroyed.
    if (!runButtonDialog(b)) {
        TObject::destroy(b);
        return;
    }
    // ApplyRecord runs before FinishAdd so that PlaceNewControl uses the button's final size for
    // its corner position.
    b->ApplyRecord();
    FinishAdd(design, b);
}
