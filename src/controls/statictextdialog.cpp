// The "Add/Edit Static Text" dialog, editing a static text and adding a new one.
#include "controls/designstatictext.h"

#include "common/strings.h"
#include "controls/controldialog.h"
#include "controls/dialogparts.h"
#include "controls/normalizetypename.h"
#include "editors/colorselect.h"
#include "runtime/coloredtext.h"
#include "runtime/inputlong.h"
#include "tv/controls/label.h"
#include "tv/controls/radiobuttons.h"
#include "tv/controls/scrollbar.h"
#include "tv/controls/sitem.h"
#include "tv/controls/statictext.h"
#include "tv/editors/memo.h"
#include "tv/views/dialog.h"

namespace {
const ushort hcStaticTextField = 38, hcStaticSizeFields = 39, hcStaticJustify = 40, hcStaticKind = 42,
             hcStaticAttribute = 45;
// Written into the attribute field whenever the kind switches to TStaticText.
const std::int32_t plainTextAttribute = 112;

// The kind radio buttons: TStaticText hides the attribute field and its
// label and greys the Select button; TColoredText shows them. A type name
// that is still the other kind's default follows the kind.
class TTextKindButtons : public TRadioButtons {
public:
    TTextKindButtons(const TRect& bounds, TInputLong* attribute, TView* attributeLabel, TInputLine* typeName)
        : TRadioButtons(bounds, new TSItem("T~S~taticText", new TSItem("T~C~oloredText", nullptr))),
          attributeField(attribute), attributeLabel(attributeLabel), typeNameField(typeName)
    {
    }

    bool valid(ushort command) override
    {
        const bool result = TRadioButtons::valid(command);
        // Only the static kind needs work, because the attribute parts start out shown.
        if (command == cmValid && value == stkStaticText && owner) {
            // The dialog opens in the state of the record's kind.
            TView* remembered = owner->current;
            // Hiding a focused view moves the focus, so the view that was current is selected
            // again.
            hidePlainParts();
            if (remembered) remembered->select();
        }
        return result;
    }
    // A click or hot key goes through press, and arrow keys through movedTo; both switch the kind.
    void press(int item) override
    {
        TRadioButtons::press(item);
        switchKind(item);
    }
    void movedTo(int item) override
    {
        TRadioButtons::movedTo(item);
        switchKind(item);
    }

private:
    TInputLong* attributeField;
    TView* attributeLabel;
    TInputLine* typeNameField;

    void hidePlainParts()
    {
        attributeField->hide();
        attributeLabel->hide();
        // The command set belongs to the whole program, which is why runStaticTextDialog enables
        // this command again.
        disableCommand(cmSelectColor);
    }

    void switchKind(int item)
    {
        const bool pascal = TargetLanguagePascal;
        const char* staticName = pascal ? "PStaticText" : "TStaticText";
        const char* coloredName = pascal ? "PColoredText" : "TColoredText";
        if (item == stkStaticText) {
            hidePlainParts();
            std::int32_t plain = plainTextAttribute;
            attributeField->setData(&plain);
            // Only a default name follows the kind: in Pascal "pcoloredtext" becomes
            // "PStaticText", while "MyText" stays.
            if (SameText(typeNameField->data, coloredName)) typeNameField->data = staticName;
        } else {
            attributeField->show();
            attributeLabel->show();
            enableCommand(cmSelectColor);
            if (SameText(typeNameField->data, staticName)) typeNameField->data = coloredName;
        }
        // data was changed directly, so the field must be redrawn by hand.
        typeNameField->drawView();
        // Showing or hiding views may shift the focus, so it is taken back onto the buttons.
        select();
    }
};

void addColoredText(TDialog* d, const TRect& r, std::string_view text, uchar attr)
{
    d->insert(new TColoredText(r, text, attr));
}
} // namespace

TDialog* NewStaticTextDialog()
{
    // The dialog's data is read and written view by view in insertion order, so this order fixes
    // the layout of the data record.
    auto* d = new TDialog(TRect(13, 0, 64, 21), "Add/Edit Static Text");
    auto* box = new TStaticText(TRect(1, 14, 50, 16), "");
    // A framed view draws its frame just outside its bounds; the frame's top line, row 13, carries
    // the coloured title.
    box->options = ofFramed;
    d->insert(box);
    // Both scroll bars must exist before the memo that uses them.
    auto* vScroll = new TScrollBar(TRect(48, 2, 49, 6));
    d->insert(vScroll);
    auto* hScroll = new TScrollBar(TRect(2, 5, 48, 6));
    d->insert(hScroll);
    AddField(d, new TMemo(TRect(2, 2, 48, 5), hScroll, vScroll, nullptr, 255), hcStaticTextField, "~T~ext",
             TRect(2, 1, 7, 2));
    // Width and height run from 0 to their maxima; a blank field counts as 0.
    AddField(d, new TInputLong(TRect(17, 7, 21, 8), 2, 0, maxStaticTextWidth, ilBlankEqZero), hcStaticSizeFields,
             "Field ~W~idth", TRect(2, 7, 14, 8));
    AddField(d, new TInputLong(TRect(17, 8, 21, 9), 2, 0, maxStaticTextHeight, ilBlankEqZero), hcStaticSizeFields,
             "Field ~H~eight", TRect(2, 8, 15, 9));
    AddField(d,
             new TRadioButtons(TRect(27, 7, 47, 9), new TSItem("~L~eft Justified", new TSItem("Cente~r~ed", nullptr))),
             hcStaticJustify, "", TRect());
    auto* typeName =
        AddField(d, new TInputLine(TRect(17, 10, 48, 11), 24), hcTypeNameField, TypeNameLabel(), TRect(2, 10, 15, 11));
    AddField(d, new TInputLine(TRect(17, 11, 48, 12), 24), hcVarNameField, "~V~ariable Name", TRect(2, 11, 16, 12));
    // Created early because the kind buttons need it; its label goes in now, and the field itself
    // goes in after the buttons.
    auto* attribute = new TInputLong(TRect(22, 15, 32, 16), 3, 1, 255, ilHex | ilDisplayHex);
    auto* attributeLabel = new TLabel(TRect(22, 14, 32, 15), "~A~ttribute", attribute);
    d->insert(attributeLabel);
    // Inserted before the attribute field, so its choice comes before the attribute in the data.
    AddField(d, new TTextKindButtons(TRect(2, 14, 20, 16), attribute, attributeLabel, typeName), hcStaticKind, "",
             TRect());
    AddField(d, attribute, hcStaticAttribute, "", TRect());
    AddField(d, new TColorButton(TRect(35, 14, 47, 16), "S~e~lect", attribute), hcStaticAttribute, "", TRect());
    AddOptionsAndExtra(d, TRect(2, 18, 13, 20), TRect(14, 18, 25, 20), staticTextDefOptions, staticTextDefEventMask);
    AddOkCancel(d, TRect(26, 18, 37, 20), TRect(38, 18, 49, 20));
    // The title of the framed box, its letters in several colours.
    addColoredText(d, TRect(21, 13, 29, 14), " Colors ", 0x71);
    // Each later view lies in front of the title and repaints one letter of it in its own colour.
    addColoredText(d, TRect(25, 13, 26, 14), "o", 0x75);
    addColoredText(d, TRect(27, 13, 29, 14), "s", 0x7A);
    addColoredText(d, TRect(23, 13, 24, 14), "o", 0x7E);
    d->selectNext(false);
    return d;
}

namespace {
// Runs the dialog on the text's record and extras; true (and the record
// taken) on OK. The Select button's command is enabled again afterwards
// whatever happened: the command set is the whole program's.
bool runStaticTextDialog(TDesignStaticText* t)
{
    NormalizeVarName(t->Rec.VarName);
    // Both pairs are tried: in C++ an empty name becomes "TStaticText" in the first call, and
    // "PColoredText" becomes "TColoredText" in the second.
    NormalizeTypeName(t->Rec.TypeName, "PStaticText", "TStaticText");
    NormalizeTypeName(t->Rec.TypeName, "PColoredText", "TColoredText");
    TDialogData<TStaticTextRecord> data{t->Rec, &t->Extras};
    const ushort result = RunControlDialog(NewStaticTextDialog(), data);
    TView::enableCommand(cmSelectColor);
    if (result != cmOK) return false;
    // Only on OK does the edited record replace the old one.
    t->Rec = data.Rec;
    return true;
}
} // namespace

void TDesignStaticText::Edit()
{
    // The record takes the view's present size so the dialog shows it.
    Rec.Width = size.x;
    Rec.Height = size.y;
    if (!runStaticTextDialog(this)) return;
    hide();
    ApplyRecord();
    FinishEdit(this);
}

void AddStaticText(TGroup* design)
{
    if (!design) return;
    TDesignStaticText* t = TDesignStaticText::NewStaticText(design);
    // A cancelled new text is destroyed without ever joining the design.
    if (!runStaticTextDialog(t)) {
        TObject::destroy(t);
        return;
    }
    t->ApplyRecord(design);
    FinishAdd(design, t);
}
