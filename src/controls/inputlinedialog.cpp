// The "Add/Edit Inputline" dialog with its validator choice, editing an
// input line and adding a new one.
#include "controls/designinputline.h"

#include "common/language.h"
#include "common/literalinput.h"
#include "common/namelist.h"
#include "common/strings.h"
#include "controls/controldialog.h"
#include "controls/designhistory.h"
#include "controls/designlabel.h"
#include "controls/dialogparts.h"
#include "controls/inputlinekinds.h"
#include "controls/labelling.h"
#include "controls/normalizetypename.h"
#include "runtime/inputlong.h"
#include "tv/controls/button.h"
#include "tv/controls/history.h"
#include "tv/controls/radiobuttons.h"
#include "tv/controls/sitem.h"
#include "tv/controls/statictext.h"
#include "tv/dialogs/msgbox.h"
#include "tv/views/dialog.h"

#include <cstdint>

namespace {
const ushort hcStringWidthField = 62, hcFieldWidthField = 63,
             hcValidatorField = 67, hcHistoryIdField = 93;
// Sent by the validator radio buttons to their dialog, the item in InfoPtr.
const ushort cmValidatorChosen = 1006;

// What the Edit button does when pressed. Add creates a validator where none is held, Edit opens
// the held one, Change replaces it with one of the chosen kind, and Delete drops it.
enum class TEditMode : std::uint8_t { Add, Edit, Change, Delete };

class TValidatorRadioButtons;

// The dialog holds a copy of the line's validator and works on it; the line
// gets it only when the dialog is confirmed.
class TInputLineDialog : public TDialog {
public:
    // held starts as a copy of the line's validator, or null without a line. The dialog owns it
    // until getData passes it on, so a cancelled dialog leaves the line's own validator unchanged.
    explicit TInputLineDialog(TDesignInputLine* aLine)
        : TWindowInit(&TInputLineDialog::initFrame), TDialog(TRect(13, 0, 63, 22), "Add/Edit Inputline"), line(aLine),
          held(aLine ? DesignValidatorFrom(aLine->getValidator()) : nullptr)
    {
    }
    // Deletes whatever copy is still held, for example after Cancel or when there is no line.
    ~TInputLineDialog() override { delete held; }

    void handleEvent(TEvent& event) override;
    bool valid(ushort command) override;
    // On OK: the record, and the validator held goes to the line.
    void getData(void* rec) override;

    ushort heldKind = vcNone;   // the kind of the copy held; none without one
    ushort chosenKind = vcNone; // the radio choice
    TButton* editButton = nullptr;
    TValidatorRadioButtons* radio = nullptr;

private:
    TDesignInputLine* line;
    TEditMode mode = TEditMode::Edit;
    TValidator* held;

    void chosen(ushort item);
    void editValidator();
    void setMode(TEditMode m, const char* title);
    void enableEdit(bool enable);
};

class TValidatorRadioButtons : public TRadioButtons {
public:
    explicit TValidatorRadioButtons(const TRect& bounds)
        : TRadioButtons(bounds, new TSItem("None", new TSItem("Picture", new TSItem("Range",
                                new TSItem("Lookup", new TSItem("Filter", nullptr))))))
    {
    }
    // Loading the dialog's data sets the radio value to the record's ValidatorKind, and that value
    // becomes both heldKind and chosenKind. The dialog therefore starts with the choice matching
    // the copy it holds.
    void setData(void* rec) override
    {
        TRadioButtons::setData(rec);
        if (auto* d = dynamic_cast<TInputLineDialog*>(owner)) d->heldKind = d->chosenKind = static_cast<ushort>(value);
    }
    void press(int item) override
    {
        TRadioButtons::press(item);
        tellDialog(item);
    }
    // Moving with the cursor keys reports the item just as a press does, so the mode always
    // follows the visible choice.
    void movedTo(int item) override
    {
        TRadioButtons::movedTo(item);
        tellDialog(item);
    }

private:
    void tellDialog(int item)
    {
        // The item index travels in InfoPtr as an integer and is read back in handleEvent.
        if (owner) message(owner, evCommand, cmValidatorChosen, reinterpret_cast<void*>(static_cast<std::uintptr_t>(item)));
    }
};

void TInputLineDialog::setMode(TEditMode m, const char* title)
{
    mode = m;
    if (editButton) {
        editButton->title = title;
        editButton->drawView();
    }
}

// The command is enabled or disabled for the program as a whole, while the button's own state is
// also set here directly.
void TInputLineDialog::enableEdit(bool enable)
{
    if (enable)
        enableCommand(cmEditValidator);
    else
        disableCommand(cmEditValidator);
    // The button follows at once, not only when the program is next idle.
    if (editButton && editButton->getState(sfDisabled) == enable) {
        // This runs only when the button's state differs from the one wanted, that is, when it is
        // disabled but should be enabled, or the other way round.
        editButton->setState(sfDisabled, !enable);
        editButton->drawView();
    }
}

// Chooses the mode from the held kind and the new choice. With Picture held, choosing None gives
// Delete, Picture gives Edit and Range gives Change. With nothing held, any real kind gives Add,
// and None gives a disabled Edit.
void TInputLineDialog::chosen(ushort item)
{
    if (heldKind != vcNone) {
        if (item == vcNone)
            setMode(TEditMode::Delete, "Dele~t~e");
        else if (item == heldKind)
            setMode(TEditMode::Edit, "~E~dit");
        else
            setMode(TEditMode::Change, "~C~hange");
        enableEdit(true);
    } else if (item != vcNone) {
        setMode(TEditMode::Add, "~A~dd");
        enableEdit(true);
    } else {
        setMode(TEditMode::Edit, "~E~dit");
        enableEdit(false);
    }
    // Stored after the mode is decided; editValidator builds its new validator from this value.
    chosenKind = item;
}

void TInputLineDialog::editValidator()
{
    const auto choice = static_cast<TValidatorChoice>(chosenKind);
    switch (mode) {
    case TEditMode::Add:
        // NewDesignValidator can return null; in that case nothing is held and the mode stays Add.
        if (TValidator* v = NewDesignValidator(choice)) {
            held = v;
            heldKind = chosenKind;
            setMode(TEditMode::Edit, "~E~dit");
        } else {
            heldKind = vcNone;
            setMode(TEditMode::Add, "~A~dd");
        }
        enableEdit(true);
        break;
    case TEditMode::Edit:
        // Does nothing when no validator is held or the held one is not a TDesignValidator.
        if (auto* d = dynamic_cast<TDesignValidator*>(held)) d->Edit();
        break;
    case TEditMode::Change:
        if (TValidator* v = NewDesignValidator(choice)) {
            // The old copy is deleted only once its replacement exists. If creation fails, the old
            // one stays and the mode remains Change.
            delete held;
            held = v;
            heldKind = chosenKind;
            setMode(TEditMode::Edit, "~E~dit");
        } else {
            setMode(TEditMode::Change, "~C~hange");
        }
        enableEdit(true);
        break;
    case TEditMode::Delete:
        delete held;
        held = nullptr;
        heldKind = vcNone;
        setMode(TEditMode::Edit, "~E~dit");
        enableEdit(false);
        break;
    }
}

void TInputLineDialog::handleEvent(TEvent& event)
{
    TDialog::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
    case cmValidatorChosen:
        chosen(static_cast<ushort>(reinterpret_cast<std::uintptr_t>(event.message.infoPtr)));
        clearEvent(event);
        break;
    case cmEditValidator:
        clearEvent(event);
        editValidator();
        break;
    default:
        break;
    }
}

// Pressing OK while a choice is pending asks about it. For example, the title "~C~hange" produces
// "Change the validator before accepting?". The verb is cut to at most 20 characters.
bool TInputLineDialog::valid(ushort command)
{
    if (!TDialog::valid(command)) return false;
    if (command != cmOK) return true;
    if (mode != TEditMode::Edit && editButton) {
        // A choice is pending: carry it out, drop it, or stay.
        const std::string verb = StripTildes(editButton->title).substr(0, 20);
        switch (messageBox(verb + " the validator before accepting?", mfWarning | mfYesNoCancel)) {
        // No drops the pending choice; the held validator stays as it was.
        case cmNo:
            break;
        case cmYes:
            // Yes on Delete is carried out on the spot, and OK goes ahead.
            if (mode == TEditMode::Delete) {
                delete held;
                held = nullptr;
                heldKind = vcNone;
                break;
            } else {
                // For Add or Change, a cmEditValidator event is queued and OK is refused. The
                // validator's dialog runs next, and the user presses OK again afterwards.
                TEvent e;
                e.what = evCommand;
                e.message.command = cmEditValidator;
                e.message.infoPtr = nullptr;
                putEvent(e);
                return false;
            }
        // Cancel, or closing the box, keeps the dialog open.
        default:
            return false;
        }
    }
    // The record's kind describes the validator actually kept.
    if (radio) {
        // Sets the record's kind to the validator actually kept. For example, if Range was chosen
        // and No was answered while Picture was held, the record says Picture.
        radio->value = heldKind;
        radio->drawView();
    }
    return true;
}

void TInputLineDialog::getData(void* rec)
{
    // The base class fills the record first. The held validator then passes to the line, and held
    // is cleared so the destructor does not delete it. Without a line, the copy stays with the
    // dialog and is deleted with it.
    TDialog::getData(rec);
    if (line) {
        line->setValidator(held);
        held = nullptr;
    }
}
} // namespace

TDialog* NewInputLineDialog(TDesignInputLine* line)
{
    auto* d = new TInputLineDialog(line);
    // The empty framed text draws the box that encloses the validator radio buttons and the Edit
    // button.
    auto* box = new TStaticText(TRect(33, 3, 46, 11), "");
    box->options |= ofFramed;
    d->insert(box);
    AddField(d, new TLiteralInputLine(TRect(3, 2, 29, 3), 80), hcLabelField, "~L~abel", TRect(3, 1, 9, 2));
    // A String Width of 0 means the buffer length comes from the field width (see MaxLenFor).
    AddField(d, new TInputLong(TRect(17, 4, 24, 5), 3, 0, fullBuffer, 0), hcStringWidthField, "~S~tring Width",
             TRect(3, 4, 16, 5));
    AddField(d, new TInputLong(TRect(17, 6, 24, 7), 3, minLineWidth, maxLineWidth, 0), hcFieldWidthField,
             "~F~ield Width", TRect(3, 6, 15, 7));
    AddField(d, new TInputLong(TRect(17, 8, 24, 9), 5, 0, 255, 0), hcHistoryIdField, "~H~istory ID",
             TRect(3, 8, 14, 9));
    AddField(d, new TInputLine(TRect(3, 11, 29, 12), 24), hcFieldNameField, "~F~ield Name", TRect(3, 10, 14, 11));
    auto* helpName =
        AddField(d, new TInputLine(TRect(3, 13, 29, 14), 24), hcHelpCtxField, "~H~elp Context", TRect(3, 12, 16, 13));
    AddNumberWithPicker(d, helpName, TRect(31, 13, 38, 14), hcHelpCtxField, TPoint{38, 13}, HelpCtxNames,
                        TRect(30, 12, 36, 13));
    auto* typeName = new TInputLine(TRect(3, 15, 29, 16), 24);
    // The type name has no label here; its label is added after the history list with id 105, so
    // the history sits between the field and its label.
    InsertField(d, typeName, hcTypeNameField, "", TRect());
    d->insert(new THistory(TRect(29, 15, 32, 16), typeName, 105));
    d->insert(new TLabel(TRect(3, 14, 16, 15), TypeNameLabel(), typeName));
    AddField(d, new TInputLine(TRect(3, 17, 29, 18), 24), hcVarNameField, "~V~ariable Name", TRect(3, 16, 17, 17));
    auto* radio = new TValidatorRadioButtons(TRect(33, 3, 46, 8));
    // Validators are written into Pascal scripts only.
    if (!TargetLanguagePascal) radio->setButtonState(0x1F, false);
    d->radio = AddField(d, radio, hcValidatorField, "Vali~d~ator ", TRect(33, 2, 44, 3));
    // The Edit button's title and enabled state are changed later by setMode and enableEdit.
    d->editButton = AddField(d, new TButton(TRect(34, 9, 44, 11), "~E~dit", cmEditValidator, bfNormal),
                             hcValidatorField, "", TRect());
    AddOptionsAndExtra(d, TRect(2, 19, 13, 21), TRect(14, 19, 25, 21), inputLineDefOptions, inputLineDefEventMask);
    AddOkCancel(d, TRect(25, 19, 36, 21), TRect(37, 19, 48, 21));
    d->selectNext(false);
    return d;
}

namespace {
// Runs the dialog on the line's record and extras; true (and the record
// taken) on OK.
bool runInputLineDialog(TDesignInputLine* line)
{
    NormalizeTypeName(line->Rec.TypeName, "PInputLine", "TInputLine");
    NormalizeVarName(line->Rec.VarName);
    // The record's kind is recomputed from the line's actual validator, because the radio's
    // setData uses it to set the dialog's starting kinds.
    line->Rec.ValidatorKind = ValidatorChoice(line->getValidator());
    // Set before the dialog is built, because a button takes its starting disabled state from its
    // command.
    if (line->Rec.ValidatorKind != vcNone)
        TView::enableCommand(cmEditValidator);
    else
        TView::disableCommand(cmEditValidator);
    TDialogData<TInputLineRecord> data{line->Rec, &line->Extras};
    if (RunControlDialog(NewInputLineDialog(line), data) != cmOK) return false;
    // The line's record changes only on OK; any other result leaves it as it was.
    line->Rec = data.Rec;
    return true;
}

void applyRecord(TDesignInputLine* line)
{
    ApplyLineWidths(*line, line->Rec, InputLineDefaultWidth);
    // ofSelectable is forced on, so the line stays selectable whatever the Options record holds.
    line->options = line->Rec.Options.Options | ofSelectable;
}
} // namespace

void TDesignInputLine::Edit() { EditLine(this, &runInputLineDialog, &applyRecord); }

void AddInputLine(TGroup* design)
{
    // A null design adds nothing.
    if (design) AddLine(design, TDesignInputLine::NewInputLine(), &runInputLineDialog, &applyRecord);
}
