#include "output/scriptimport.h"

#include "controls/designbutton.h"
#include "controls/designclusters.h"
#include "controls/designinputline.h"
#include "controls/designinputlong.h"
#include "controls/designlabel.h"
#include "controls/designlistbox.h"
#include "controls/designmemo.h"
#include "controls/designmulticheck.h"
#include "controls/designscrollbar.h"
#include "controls/designstatictext.h"
#include "design/designdialog.h"
#include "output/resourceimport.h"
#include "resbuild.h"
#include "tv/views/dialog.h"

#include <map>
#include <vector>

namespace {

void copyExtras(TExtras& to, const script::TCommon& c)
{
    for (std::size_t i = 0; i < to.strings.size(); ++i) to.strings[i] = c.extras[i];
}

// Only a Pascal script keeps the version bits in the dialog's default options.
bool isPascal(const script::TScript& script) { return (script.dialog.common.defOptions & 0x3000) != 0; }

// A Pascal script has a view's options exactly as the design had them
// (version bits included, which a constructor would add back).
void carryOptions(TOptionsRecord& rec, const script::TCommon& c, bool pascal)
{
    if (pascal) rec = ConvertedOptionsRecord(c.options, c.eventMask, c.defOptions, c.defEventMask);
}

// The names of record Rec (of whichever kind has them) from the script's.
template <class Record>
void carryNames(Record& rec, const script::TRecord& r, bool pascal)
{
    const script::TCommon& c = r.common;
    if constexpr (requires { rec.Options; }) carryOptions(rec.Options, c, pascal);
    if constexpr (requires { rec.TypeName; }) rec.TypeName.set(r.typeName.text);
    if constexpr (requires { rec.VarName; }) rec.VarName.set(c.varName.text);
    if constexpr (requires { rec.HelpCtxName; }) rec.HelpCtxName.set(c.helpCtxName.text);
    if constexpr (requires { rec.FieldName; }) rec.FieldName.set(c.fieldName.text);
}

// The validator's names: its type and, of a lookup validator, the string
// collection; a filter's set as the script writes it.
template <class Validator>
bool carryValidator(TValidator* v, const script::TValidatorRecord& r)
{
    auto* validator = dynamic_cast<Validator*>(v);
    if (!validator) return false;
    validator->Rec.TypeName.set(r.typeName.text);
    if constexpr (requires { validator->Rec.CollectionName; }) validator->Rec.CollectionName.set(r.collectionName.text);
    if constexpr (requires { validator->Rec.CharsText; }) validator->Rec.CharsText.set(r.charsText);
    return true;
}

template <class Control>
bool carry(TView* v, const script::TControl& c, bool pascal)
{
    auto* control = dynamic_cast<Control*>(v);
    if (!control) return false;
    if constexpr (requires { control->Attr; }) {
        carryNames(control->Attr.Rec, c, pascal);
        copyExtras(control->Attr.Extras, c.common);
    } else {
        carryNames(control->Rec, c, pascal);
        if constexpr (requires { control->Extras; }) copyExtras(control->Extras, c.common);
    }
    return true;
}

void carryControl(TView* v, const script::TControl& c, bool pascal)
{
    // What a Turbo Vision constructor gives the view is not always what the
    // design had: the script's grow mode counts.
    v->growMode = c.common.growMode;
    if (auto* button = dynamic_cast<TDesignButton*>(v)) {
        carry<TDesignButton>(v, c, pascal);
        const auto& data = *c.as<script::TButtonData>();
        button->Rec.CommandName.set(data.commandName.text);
        button->command = TDesignButton::DesignTimeCommand(data.commandName.text);
        return;
    }
    if (auto* memo = dynamic_cast<TDesignMemo*>(v)) {
        carry<TDesignMemo>(v, c, pascal);
        memo->Rec.LengthFieldName.set(c.common.fieldName.text);
        memo->Rec.TextFieldName.set(c.as<script::TMemoData>()->textFieldName.text);
        return;
    }
    if (auto* line = dynamic_cast<TDesignInputLine*>(v)) {
        carry<TDesignInputLine>(v, c, pascal);
        const script::TValidatorRecord& r = c.as<script::TInputLineData>()->validator;
        carryValidator<TDesignPictureValidator>(line->getValidator(), r) ||
            carryValidator<TDesignRangeValidator>(line->getValidator(), r) ||
            carryValidator<TDesignFilterValidator>(line->getValidator(), r) ||
            carryValidator<TDesignLookupValidator>(line->getValidator(), r);
        return;
    }
    if (auto* text = dynamic_cast<TDesignStaticText*>(v)) {
        carry<TDesignStaticText>(v, c, pascal);
        // A static text's colour is the dialog's, which only an application
        // can tell; the script has it.
        text->attr = c.as<script::TStaticTextData>()->attr;
        text->Rec.Attribute = text->attr;
        return;
    }
    if (auto* label = dynamic_cast<TDesignLabel*>(v)) {
        carry<TDesignLabel>(v, c, pascal);
        // A label keeps its options in the view (selectable while designing).
        label->options = static_cast<ushort>(c.common.options | ofSelectable);
        return;
    }
    carry<TDesignInputLong>(v, c, pascal) || carry<TDesignListBox>(v, c, pascal) || carry<TDesignScrollBar>(v, c, pascal) ||
        carry<TDesignMultiCheckBoxes>(v, c, pascal) || carry<TDesignCheckBoxes>(v, c, pascal) || carry<TDesignRadioButtons>(v, c, pascal);
}

void carryDialog(TDesignDialog& design, const script::TDialogRecord& d, bool pascal)
{
    TDialogAttrBlock& b = design.Attr.Block;
    carryOptions(b.Options, d.common, pascal);
    b.ClassName.set(d.className().text);
    b.DataRecName.set(d.dataRecName().text);
    b.FunctionName.set(d.functionName.text);
    b.ResourceKey.set(d.resourceKey.text);
    b.HelpCtxName.set(d.common.helpCtxName.text);
    copyExtras(design.Attr.Extras, d.common);
}

} // namespace

TDesignDialog* DesignFromScript(const script::TScript& script)
{
    std::vector<TView*> views;
    // Pascal objects whatever the script's language: a design holds options
    // with the version bits and text lines ending with CR, as they do.
    TDialog* dialog = resource::BuildDialog(script, resource::TLanguage::pascal, &views);
    std::map<const TView*, TView*> made;
    TDesignDialog* design = ImportResourceDialog(*dialog, &made);
    const bool pascal = isPascal(script);
    carryDialog(*design, script.dialog, pascal);
    for (std::size_t i = 0; i < views.size() && i < script.controls.size(); ++i) {
        auto it = made.find(views[i]);
        if (it != made.end()) carryControl(it->second, script.controls[i], pascal);
    }
    TObject::destroy(dialog);
    return design;
}
