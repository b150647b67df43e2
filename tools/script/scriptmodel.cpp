/*
 * Answers questions about a script model once it has been read: each kind's class name and words,
 * which controls carry data and of what type and size, the fields of the data record in order,
 * every name with its role and the designer's field that holds it, which controls are labelled,
 * the disabled items of a cluster and the number of views a dialog holds. The kind table is
 * indexed by the kind code, so its rows follow TKind's order. DataFields and NameUses return
 * pointers into the script, so the script must outlive their results.
 */
#include "scriptmodel.h"

namespace script {

namespace {
// One row of the kind table: the class name a head line must carry and the words that messages
// use.
struct TKindInfo {
    const char* className;
    const char* words;
};
// Indexed by the kind code, so the rows must stay in TKind's order: row 4 is the input line
// because TKind::inputLine is 4.
const TKindInfo kinds[kindCount] = {
    {"TDialog", "dialog"},
    {"TButton", "push button"},
    {"TStaticText", "static text"},
    {"TColoredText", "coloured text"},
    {"TInputLine", "input line"},
    {"TLabel", "label"},
    {"THistory", "history"},
    {"TInputLong", "long-integer input line"},
    {"TCheckBoxes", "check boxes"},
    {"TRadioButtons", "radio buttons"},
    {"TMultiCheckBoxes", "multi-state check boxes"},
    {"TListBox", "list box"},
    {"TMemo", "memo"},
    {"TScrollBar", "scroll bar"},
};

const TKindInfo& info(TKind kind)
{
    const int i = static_cast<int>(kind);
    // A code outside 0..13 falls back to row 0, the dialog, so lookups stay inside the table.
    return kinds[i >= 0 && i < kindCount ? i : 0];
}

// A text for messages: at most 20 characters, control characters shown as "?".
std::string shortText(const std::string& s)
{
    std::string out;
    // Bytes below 32, such as CR line ends or the centring character 3, become "?"; the unsigned
    // cast keeps bytes 128 and up, which are negative as char, from counting as control
    // characters.
    for (char c : s.substr(0, 20)) out += static_cast<unsigned char>(c) < 32 ? '?' : c;
    // Example: a 25-character text gives its first 20 characters then "...", the whole in double
    // quotes.
    if (s.size() > 20) out += "...";
    return "\"" + out + "\"";
}
} // namespace

const char* KindClassName(TKind kind) { return info(kind).className; }
const char* KindWords(TKind kind) { return info(kind).words; }

const TClusterData* TControl::cluster() const
{
    // Multi-state check boxes are a variant alternative of their own, so as<TClusterData>() alone
    // would not find them; they are tried first and returned through their TClusterData base.
    if (const auto* m = as<TMultiCheckBoxesData>()) return m;
    return as<TClusterData>();
}

const THistoryRecord* TControl::history() const
{
    // &*l->history is the address of the value inside the optional, valid as long as the control
    // is.
    if (const auto* l = as<TInputLineData>()) return l->history ? &*l->history : nullptr;
    if (const auto* l = as<TInputLongData>()) return l->history ? &*l->history : nullptr;
    return nullptr;
}

bool TControl::carriesData() const
{
    // Buttons, texts, labels and stand-alone scroll bars return false and get no field in
    // DataFields.
    switch (kind) {
    case TKind::inputLine:
    case TKind::inputLong:
    case TKind::checkBoxes:
    case TKind::radioButtons:
    case TKind::multiCheckBoxes:
    case TKind::listBox:
    case TKind::memo: return true;
    default: return false;
    }
}

std::string ControlWords(const TControl& c)
{
    std::string words = KindWords(c.kind);
    if (const auto* b = c.as<TButtonData>()) return words + " " + shortText(b->text);
    if (const auto* l = c.as<TLabelData>()) return words + " " + shortText(l->text);
    if (const auto* t = c.as<TStaticTextData>()) return words + " " + shortText(t->text);
    // Clusters are named by their first item; front() needs at least one, which the model's
    // 1-to-16 item rule gives.
    if (const auto* k = c.cluster()) return words + " " + shortText(k->items.front());
    return words;
}

std::vector<TDataField> DataFields(const TScript& script)
{
    std::vector<TDataField> fields;
    for (const TControl& c : script.controls) {
        // Controls without data are skipped, so the fields follow the tab order of the
        // data-carrying controls only.
        if (!c.carriesData()) continue;
        TDataField f;
        f.name = &c.common.fieldName;
        f.control = &c;
        switch (c.kind) {
        case TKind::inputLine: {
            const auto& l = *c.as<TInputLineData>();
            // An input line transfers a 32-bit number instead of its text only under a range
            // validator with transferLong; then its size is 4 bytes, otherwise maxLen characters.
            const bool numbers = l.validator.kind == TValidatorKind::range && l.validator.transferLong;
            f.type = numbers ? TDataType::longInt : TDataType::text;
            f.size = numbers ? 4 : l.maxLen;
            break;
        }
        case TKind::inputLong: f.type = TDataType::longInt; f.size = 4; break;
        case TKind::checkBoxes:
        case TKind::radioButtons: f.type = TDataType::word; f.size = 2; break;
        case TKind::multiCheckBoxes: f.type = TDataType::multiState; f.size = 4; break;
        // Size stays 0 here; the listBox type alone describes Turbo Vision's list-box record.
        case TKind::listBox: f.type = TDataType::listBox; break;
        case TKind::memo: {
            // A memo yields two fields: the length is pushed here under common.fieldName, then f
            // is reused for the text under textFieldName with bufferSize bytes and pushed at the
            // end of the loop.
            f.type = TDataType::memoLength;
            f.size = 2;
            fields.push_back(f);
            const auto& m = *c.as<TMemoData>();
            f.name = &m.textFieldName;
            f.type = TDataType::memoText;
            f.size = static_cast<int>(m.bufferSize);
            break;
        }
        default: break;
        }
        fields.push_back(f);
    }
    return fields;
}

std::string RoleLabel(TNameRole role, bool pascal)
{
    switch (role) {
    case TNameRole::dialogClass:
    // Both class roles share one label; in Pascal mode that field holds a pointer type, hence
    // "Pointer Name".
    case TNameRole::typeName: return pascal ? "Pointer Name" : "Class Name";
    case TNameRole::functionName: return "Dialog Function Name";
    case TNameRole::dataRecord: return "Data Record Name";
    case TNameRole::resourceKey: return "Resource Key String";
    case TNameRole::varName: return "Variable Name";
    case TNameRole::fieldName: return "Field Name";
    case TNameRole::helpCtxName: return "Help Context";
    case TNameRole::commandName: return "Command";
    case TNameRole::collectionName: return "String Collection Pointer Name";
    }
    // Reached only for a value outside the enum, since the switch names every role.
    return {};
}

std::vector<TNameUse> NameUses(const TScript& script, bool pascal)
{
    std::vector<TNameUse> uses;
    // Each use stores the name's address, so uses point into the script; a non-empty field
    // overrides the role's label, as the memo's two field names need.
    auto add = [&](const TName& name, TNameRole role, const TRecord& record, const std::string& owner,
                   std::string field = {}) {
        uses.push_back({&name, role, field.empty() ? RoleLabel(role, pascal) : std::move(field), &record, owner});
    };
    const TDialogRecord& d = script.dialog;
    const std::string dialog = "the dialog";
    add(d.typeName, TNameRole::dialogClass, d, dialog);
    add(d.functionName, TNameRole::functionName, d, dialog);
    add(d.common.fieldName, TNameRole::dataRecord, d, dialog);
    add(d.resourceKey, TNameRole::resourceKey, d, dialog);
    add(d.common.helpCtxName, TNameRole::helpCtxName, d, dialog);
    add(d.common.varName, TNameRole::varName, d, dialog);

    for (const TControl& c : script.controls) {
        const std::string owner = ControlWords(c);
        add(c.typeName, TNameRole::typeName, c, owner);
        // A label contributes only its type name.
        if (c.kind == TKind::label) continue;
        add(c.common.varName, TNameRole::varName, c, owner);
        // Static and coloured texts list no help-context name.
        if (c.kind != TKind::staticText && c.kind != TKind::coloredText)
            add(c.common.helpCtxName, TNameRole::helpCtxName, c, owner);
        if (const auto* b = c.as<TButtonData>()) add(b->commandName, TNameRole::commandName, c, owner);
        if (const auto* m = c.as<TMemoData>()) {
            add(c.common.fieldName, TNameRole::fieldName, c, owner, "Field Name1 (Text Length)");
            add(m->textFieldName, TNameRole::fieldName, c, owner, "Field Name2 (Text)");
        } else if (c.carriesData()) {
            add(c.common.fieldName, TNameRole::fieldName, c, owner);
        }
        if (const auto* l = c.as<TInputLineData>()) {
            if (l->validator.kind != TValidatorKind::none) {
                // Only input lines hold validators here; a lookup validator also names its string
                // collection.
                add(l->validator.typeName, TNameRole::typeName, c, owner + "'s validator");
                if (l->validator.kind == TValidatorKind::lookup)
                    add(l->validator.collectionName, TNameRole::collectionName, c, owner + "'s validator");
            }
        }
        // Histories and owned scroll bars are records of their own, so their uses point at those
        // records rather than at the control.
        if (const THistoryRecord* h = c.history()) add(h->typeName, TNameRole::typeName, *h, owner + "'s history");
        if (const auto* lb = c.as<TListBoxData>())
            if (lb->scrollBar) add(lb->scrollBar->typeName, TNameRole::typeName, *lb->scrollBar, owner + "'s scroll bar");
        if (const auto* m = c.as<TMemoData>()) {
            if (m->vScrollBar) add(m->vScrollBar->typeName, TNameRole::typeName, *m->vScrollBar, owner + "'s scroll bar");
            if (m->hScrollBar) add(m->hScrollBar->typeName, TNameRole::typeName, *m->hScrollBar, owner + "'s scroll bar");
        }
    }
    return uses;
}

const char* ValidatorClassName(TValidatorKind kind)
{
    switch (kind) {
    case TValidatorKind::picture: return "TPXPictureValidator";
    case TValidatorKind::range: return "TRangeValidator";
    case TValidatorKind::filter: return "TFilterValidator";
    case TValidatorKind::lookup: return "TStringLookupValidator";
    default: return "TValidator";
    }
}

std::vector<bool> LabelledControls(const TScript& script)
{
    std::vector<bool> labelled(script.controls.size(), false);
    for (const TControl& c : script.controls)
        if (const auto* l = c.as<TLabelData>(); l && l->link < labelled.size()) labelled[l->link] = true;
    return labelled;
}

std::uint32_t DisabledItems(const TClusterData& cluster)
{
    // all has one bit per item; the 32 test avoids shifting a 32-bit 1 by 32 or more. Example: 3
    // items give 0b111; a mask of -1 leaves nothing disabled, a mask of 0b101 gives 0b010, the
    // second item.
    const std::uint32_t all = cluster.items.size() >= 32 ? 0xFFFFFFFFu : (1u << cluster.items.size()) - 1;
    return ~static_cast<std::uint32_t>(cluster.mask) & all;
}

std::size_t ViewCount(const TScript& script)
{
    std::size_t n = 0;
    for (const TControl& c : script.controls) {
        // Every control counts one view, labels included since they are controls of their own; a
        // history adds one more.
        n += 1 + (c.history() ? 1 : 0);
        if (const auto* l = c.as<TListBoxData>(); l && l->scrollBar) ++n;
        // A memo may own both scroll bars, each a view of its own.
        if (const auto* m = c.as<TMemoData>()) n += (m->vScrollBar ? 1 : 0) + (m->hScrollBar ? 1 : 0);
    }
    return n;
}

} // namespace script
