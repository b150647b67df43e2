/*
 * Keeps a design-time label: a live TLabel linked to the design control it names, plus a packed
 * record of its text and type name. Load reads either the version 0 layout or the whole record,
 * and store writes the base label and then the record. handleEvent answers queries about the
 * linked control, writes the script record when asked for that control, drops selectability during
 * try mode and opens the edit dialog on cmEditSelected. Editing and adding run the Add/Edit Label
 * dialog on a copy of the record and change the label only on OK; the script borrows the linked
 * control's extra strings and variable name.
 */
#include "controls/designlabel.h"

#include "common/language.h"
#include "common/literalinput.h"
#include "common/messages.h"
#include "common/scriptquote.h"
#include "controls/commonlines.h"
#include "controls/controldialog.h"
#include "controls/dialogparts.h"
#include "controls/normalizetypename.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/controls/button.h"
#include "tv/dialogs/msgbox.h"
#include "tv/stream/stream.h"
#include "tv/views/dialog.h"

namespace {
const int maxLabelWidth = 132;

void normalizeType(TLabelRecord& rec) { NormalizeTypeName(rec.TypeName, "PLabel", "TLabel"); }
} // namespace

TDesignLabel::TDesignLabel(const TRect& bounds, std::string_view text, TView* control) : TLabel(bounds, text, control)
{
    Rec.Text.set(text);
    normalizeType(Rec);
    options |= ofSelectable;
}

// The link is designLink, not the source's own link, so the label names the converted design
// control.
TDesignLabel::TDesignLabel(const TLabel& source, TView* designLink) : TLabel(source.getBounds(), source.text, designLink)
{
    CopyViewFields(*this, source);
    options |= ofVersion20 | ofSelectable;
    eventMask |= evBroadcast;
    Rec.Text.set(source.text);
    normalizeType(Rec);
}

TDesignLabel::~TDesignLabel() { SelectionList.Remove(this); }

// ---------------------------------------------------------------- streams

TDesignLabel::TDesignLabel(TStream& s) : TLabel(s)
{
    // Version 0 stores the text as a short name followed by the type name; later versions store
    // the whole record.
    if (DesignFileVersion == 0) {
        TShortName text;
        s.read(&text, sizeof text);
        text.fixLength();
        Rec.Text.set(text.get());
        s.read(&Rec.TypeName, sizeof Rec.TypeName);
    } else {
        s.read(&Rec, sizeof Rec);
    }
    // Both paths end with raw bytes from the file, so both strings are given a valid length.
    Rec.Text.fixLength();
    Rec.TypeName.fixLength();
    options |= ofSelectable;
    CheckLoadedControl(this);
}

TStreamable* TDesignLabel::load(TStream& s) { return new TDesignLabel(s); }

void TDesignLabel::store(TStream& s) const
{
    TLabel::store(s);
    s.write(&Rec, sizeof Rec);
}

// ---------------------------------------------------------------- view

void TDesignLabel::draw()
{
    // Outside try mode the highlight follows selection; in try mode TLabel keeps control of it.
    if (!TryMode) light = (state & sfSelected) != 0;
    TLabel::draw();
}

TPalette& TDesignLabel::getPalette() const
{
    // A static fixed palette is used while the label is shown selected, so the returned reference
    // stays valid.
    static TPalette selected("\x21\x21\x21\x21", 4);
    return ShowsSelected(this) ? selected : TLabel::getPalette();
}

void TDesignLabel::sizeLimits(TPoint& min, TPoint& max)
{
    min = {3, 1};
    max = {maxLabelWidth, 1};
}

void TDesignLabel::handleEvent(TEvent& event)
{
    if (event.what & evMessage) {
        // True only when the label has a link and the message is about that very view.
        const bool aboutLink = link && event.message.infoPtr == static_cast<void*>(link);
        switch (event.message.command) {
        case cmFindDependent:
        case cmFindLabel:
            if (aboutLink) {
                // Clearing sets infoPtr to this label, so the sender's message call gets this
                // label back.
                clearEvent(event);
                return;
            }
            break;
        case cmWriteLinkedScript:
            // Not cleared: every label of the control writes its record.
            if (aboutLink) {
                // With no open script file nothing is written; either way the base class never
                // sees the message.
                if (ScriptFile) WriteLinkedScript(*ScriptFile);
                return;
            }
            break;
        case cmBeginTry:
            // In try mode the label cannot take focus; cmEndTry gives it back.
            options &= ~ofSelectable;
            break;
        case cmEndTry:
            options |= ofSelectable;
            break;
        default:
            break;
        }
    }
    TLabel::handleEvent(event);
    // The label is edited only if the command survived the base class and the label is selected.
    if (event.what == evCommand && event.message.command == cmEditSelected && (state & sfSelected)) {
        clearEvent(event);
        Edit();
    }
}

void TDesignLabel::SetLabelText(std::string_view t)
{
    Rec.Text.set(t);
    text = Rec.Text.get();
    // cstrlen skips the ~ marks, so ~F~ile counts 4 and gives a width of 5.
    growTo(cstrlen(text) + 1, 1);
}

// ---------------------------------------------------------------- script

void TDesignLabel::WriteLinkedScript(TScriptSink& out)
{
    normalizeType(Rec);
    out.Line("5  \"TLabel\"  " + QuoteScriptString(Rec.TypeName.get()));
    // The design-only ofSelectable is left out and the same value serves as both default and
    // current options; the help context is 0 and the names are empty.
    const ushort o = options & ~ofSelectable;
    // The linked control answers with its extra strings; a null answer means none.
    const auto* extras = static_cast<const TExtras*>(message(owner, evBroadcast, cmGetExtras, link));
    WriteCommonLines(out, *this, o, o, eventMask, eventMask, 0, extras, "", "", "");
    out.Line("  " + QuoteScriptString(Rec.Text.get()));
    const auto* name = static_cast<const TShortName*>(message(owner, evBroadcast, cmGetVarName, link));
    // Without an answer from the linked control, the default variable name is written.
    out.Line("  " + QuoteScriptString(name ? name->get() : DefaultVarName()));
}

// ---------------------------------------------------------------- dialog

TDialog* NewLabelDialog()
{
    auto* d = new TDialog(TRect(23, 4, 57, 16), "Add/Edit Label");
    AddField(d, new TLiteralInputLine(TRect(5, 3, 29, 4), 80), hcNoContext, "Label ~T~ext", TRect(10, 2, 25, 3));
    AddField(d, new TInputLine(TRect(5, 6, 29, 7), 24), hcTypeNameField, TypeNameLabel(), TRect(10, 5, 25, 6));
    d->insert(new TButton(TRect(5, 9, 14, 11), "Cancel", cmCancel, bfNormal));
    d->insert(new TButton(TRect(21, 9, 30, 11), "O~k~", cmOK, bfDefault));
    d->selectNext(false);
    return d;
}

namespace {
// Runs the dialog on a copy of the label's record; true (and the record
// taken) on OK.
bool runLabelDialog(TDesignLabel* label)
{
    normalizeType(label->Rec);
    // Working on a copy leaves the label unchanged on Cancel.
    TLabelRecord data = label->Rec;
    // EditDialog points to the dialog only while it runs.
    label->EditDialog = NewLabelDialog();
    const ushort result = RunControlDialog(label->EditDialog, data);
    label->EditDialog = nullptr;
    if (result != cmOK) return false;
    label->Rec = data;
    return true;
}
} // namespace

void TDesignLabel::Edit()
{
    if (!runLabelDialog(this)) return;
    // The label is hidden before its text and width change.
    hide();
    SetLabelText(Rec.Text.get());
    FinishEdit(this);
}

void AddLabel(TGroup* design)
{
    if (!design) return;
    TView* current = design->current;
    TDesignControl* control = AsDesignControl(current);
    if (!control) {
        ShowError("No current view to attach a Label to");
        return;
    }
    // A label names the control its label names; a label without one (from
    // a damaged file) has nothing to give.
    TView* target = current;
    // If the focused view is itself a label, the new label names that label's control instead; for
    // example, focusing a button's label attaches the new label to the button.
    if (auto* l = dynamic_cast<TDesignLabel*>(current)) target = l->link;
    if (!control->MayHaveLabel() || !target) {
        ShowError("Selected view cannot have a label");
        return;
    }
    if (messageBox("Label will be attached to selected view", mfInformation | mfOKCancel) != cmOK) return;
    // The label is made with a one-space text, then the record's text is emptied so the dialog
    // opens blank.
    auto* label = new TDesignLabel(TRect(50, 5, 52, 6), " ", target);
    label->Rec.Text.set("");
    if (!runLabelDialog(label)) {
        // The label was never inserted, so a cancelled dialog destroys it here.
        TObject::destroy(label);
        return;
    }
    label->SetLabelText(label->Rec.Text.get());
    FinishAdd(design, label);
}
