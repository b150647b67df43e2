/*
 * Builds the Pascal statements of a dialog from the script model: the dialog's own settings, then
 * each control in tab order with its validator, scroll bars, label and history. While it writes,
 * the builder records the local variables, units, own pointer types, collections, named controls
 * and names the statements need, so locals and units are meaningful only after dialogSettings and
 * controls have run.
 */
#include "pasbuild.h"

#include "converter/flagnames.h"
#include "converter/identifiers.h"
#include "pasliteral.h"

#include <cstdint>

namespace lemnax {

using namespace script;
using converter::FlagNames;
using converter::pascalFlags;
using converter::TFlagWord;

namespace {
// These option bits are masked out before options are compared, so they never give rise to a
// statement.
const std::uint16_t versionBits = 0x3000;

// The grow mode the kind's constructor gives in Pascal Turbo Vision (there
// static texts and labels do not fix their size; our TColoredText does).
std::uint8_t defaultGrowMode(const TRecord& r)
{
    switch (r.kind) {
    case TKind::coloredText: return 0x20;
    case TKind::memo: return 0x04 | 0x08;
    case TKind::scrollBar:
        // Vertical: gfGrowLoX + gfGrowHiX + gfGrowHiY; horizontal: gfGrowLoY + gfGrowHiX + gfGrowHiY.
        return r.common.bounds.width() == 1 ? 0x0D : 0x0E;
    default: return 0;
    }
}

// The changed bits of a flag word: "or added" and "and not removed" statements.
std::string flagChanges(const std::string& target, const char* field, unsigned added, unsigned removed, TFlagWord word)
{
    const std::string lhs = target + field;
    std::string out;
    if (added) out += TDialogBuilder::indent() + lhs + " := " + lhs + " or " + FlagNames(word, added, pascalFlags) + ";\n";
    if (removed) {
        std::string n = FlagNames(word, removed, pascalFlags);
        // In Pascal "not" and "and" bind tighter than "or", so two removed names become "X := X
        // and not (a or b)"; a single name has no space and stays bare.
        if (n.find(' ') != std::string::npos) n = "(" + n + ")";
        out += TDialogBuilder::indent() + lhs + " := " + lhs + " and not " + n + ";\n";
    }
    return out;
}

} // namespace

// dlg_ prefixes every statement on the dialog: its variable with "^." in type 1, nothing in type
// 2, where the object's own methods are called directly. resizable_ is true when either of two
// window flag bits is set and decides whether grow modes are written at all.
TDialogBuilder::TDialogBuilder(const TScript& script, TSourceType type)
    : script_(script), type_(type), dlg_(type == TSourceType::function ? script.dialog.common.varName.text + "^." : ""),
      resizable_((script.dialog.windowFlags & (0x02 | 0x08)) != 0)
{
}

// Pascal names ignore case, so a name already in the list in any spelling is not added again; the
// first spelling and the order of first use are kept.
void TDialogBuilder::once(std::vector<std::string>& list, const std::string& name)
{
    for (const std::string& n : list)
        if (converter::SameIgnoringCase(n, name)) return;
    list.push_back(name);
}

std::string TDialogBuilder::pointer(const TRecord& r)
{
    // Only a pointer type other than the kind's default is recorded as one of the program's own
    // types.
    const std::string p = PascalPointer(r);
    if (!converter::SameIgnoringCase(p, KindPointer(r.kind))) once(ownTypes_, p);
    return p;
}

std::string TDialogBuilder::pointer(const TValidatorRecord& v)
{
    const std::string p = PascalValidatorPointer(v);
    // The default validator pointer is the class name with its first letter replaced by "P", so
    // "TXxx" gives "PXxx".
    if (!converter::SameIgnoringCase(p, std::string("P") + (ValidatorClassName(v.kind) + 1))) once(ownTypes_, p);
    return p;
}

std::string TDialogBuilder::helpCtx(const TCommon& c)
{
    // A named help context that is not standard is registered and written by name; otherwise the
    // number is written, or nothing at all when it is zero, so no statement follows.
    if (!c.helpCtxName.empty() && !names_.isStandard(c.helpCtxName.text)) {
        names_.add(c.helpCtxName.text, c.helpCtx);
        return c.helpCtxName.text;
    }
    return c.helpCtx ? std::to_string(c.helpCtx) : std::string();
}

std::string TDialogBuilder::bounds(const TBounds& b) const
{
    return indent() + "R.Assign(" + std::to_string(b.ax) + ", " + std::to_string(b.ay) + ", " + std::to_string(b.bx) +
           ", " + std::to_string(b.by) + ");\n";
}

std::string TDialogBuilder::settings(const std::string& target, const TRecord& r)
{
    const TCommon& c = r.common;
    std::string out;
    // Changed bits are actual XOR default; bits only in the actual word are added, bits only in
    // the default removed. Options 0x05 with default 0x03 change 0x06: 0x04 added, 0x02 removed.
    const unsigned optionsChanged = (c.options ^ c.defOptions) & ~versionBits;
    out += flagChanges(target, "Options", optionsChanged & c.options, optionsChanged & c.defOptions, TFlagWord::options);
    if (const unsigned eventsChanged = c.eventMask ^ c.defEventMask) {
        drivers_ = true;
        out += flagChanges(target, "EventMask", eventsChanged & c.eventMask, eventsChanged & c.defEventMask,
                           TFlagWord::eventMask);
    }
    if (const std::string h = helpCtx(c); !h.empty()) out += indent() + target + "HelpCtx := " + h + ";\n";
    // Sizes change only in a dialog that can grow or zoom.
    if (resizable_ && c.growMode != defaultGrowMode(r))
        out += indent() + target + "GrowMode := " + FlagNames(TFlagWord::growMode, c.growMode, pascalFlags) + ";\n";
    return out;
}

std::string TDialogBuilder::dialogSettings()
{
    const TDialogRecord& d = script_.dialog;
    std::string out;
    if (d.palette != 2) out += indent() + dlg_ + "Palette := " + converter::PaletteName(d.palette) + ";\n";
    const std::uint8_t defaultFlags = 0x01 | 0x04; // wfMove + wfClose
    if (d.windowFlags != defaultFlags)
        out += indent() + dlg_ + "Flags := " + FlagNames(TFlagWord::windowFlags, d.windowFlags, pascalFlags) + ";\n";
    out += settings(dlg_, d);
    return out;
}

std::string TDialogBuilder::items(const std::vector<std::string>& items)
{
    std::string out;
    // Each item opens a NewSItem call whose last argument is the rest of the list; the chain ends
    // in nil and one closing parenthesis per item, so two items end in " nil))" and no items give
    // " nil".
    for (const std::string& item : items) out += "\n" + indent(2) + "NewSItem(" + PascalString(item, indent(3)) + ",";
    return out + " nil" + std::string(items.size(), ')');
}

std::string TDialogBuilder::validatorExpression(const TValidatorRecord& v, std::string& before)
{
    validate_ = true;
    const std::string type = pointer(v);
    switch (v.kind) {
    case TValidatorKind::picture:
        return "New(" + type + ", Init(" + PascalString(v.picture, indent(2)) + ", " + (v.autoFill ? "True" : "False") +
               "))";
    case TValidatorKind::range: {
        const std::string e = "New(" + type + ", Init(" + LongIntLiteral(v.min) + ", " + LongIntLiteral(v.max) + "))";
        // Only a range validator that transfers a LongInt needs a variable, since voTransfer must
        // be set before SetValidator gets it; the statements go into before, which controls()
        // writes ahead of the control's R.Assign.
        if (!v.transferLong) return e;
        // The input line transfers a LongInt instead of its text.
        validator_ = true;
        before += indent() + "Validator := " + e + ";\n";
        before += indent() + "Validator^.Options := Validator^.Options or voTransfer;\n";
        return "Validator";
    }
    case TValidatorKind::filter: return "New(" + type + ", Init(" + PascalCharSet(v, indent(2)) + "))";
    case TValidatorKind::lookup:
        if (NamesCollection(v)) once(collections_, v.collectionName.text);
        return "New(" + type + ", Init(" + CollectionExpression(v) + "))";
    default: return {};
    }
}

std::string TDialogBuilder::construct(const TControl& c, std::string& before)
{
    const std::string type = pointer(c);
    switch (c.kind) {
    case TKind::button: {
        const auto& b = *c.as<TButtonData>();
        const std::string command = b.commandName.empty() ? std::to_string(b.command) : b.commandName.text;
        names_.add(b.commandName.text, b.command);
        return "New(" + type + ", Init(R, " + PascalString(b.text, indent(2)) + ", " + command + ", " +
               FlagNames(TFlagWord::buttonFlags, b.flags, pascalFlags) + "))";
    }
    case TKind::staticText:
        return "New(" + type + ", Init(R, " + PascalString(c.as<TStaticTextData>()->text, indent(2)) + "))";
    case TKind::coloredText: {
        // Colored text, long input lines and memos set the flags that make units() list
        // TalvexColor, TalvexLong and Editors.
        coloredText_ = true;
        const auto& t = *c.as<TStaticTextData>();
        return "New(" + type + ", Init(R, " + PascalString(t.text, indent(2)) + ", " +
               converter::HexNumber(t.attr, 2, pascalFlags) + "))";
    }
    case TKind::inputLine: return "New(" + type + ", Init(R, " + std::to_string(c.as<TInputLineData>()->maxLen) + "))";
    case TKind::inputLong: {
        inputLong_ = true;
        const auto& l = *c.as<TInputLongData>();
        return "New(" + type + ", Init(R, " + std::to_string(l.maxLen) + ", " + LongIntLiteral(l.lowerLimit) + ", " +
               LongIntLiteral(l.upperLimit) + ", " + FlagNames(TFlagWord::inputLongFlags, l.flags, pascalFlags) + "))";
    }
    case TKind::checkBoxes:
    case TKind::radioButtons: return "New(" + type + ", Init(R," + items(c.cluster()->items) + "))";
    case TKind::multiCheckBoxes: {
        const auto& m = *c.as<TMultiCheckBoxesData>();
        return "New(" + type + ", Init(R," + items(m.items) + ",\n" + indent(2) + std::to_string(m.selRange) + ", " +
               converter::MultiFlagsName(m.flags, pascalFlags) + ", " + PascalString(m.states, indent(2)) + "))";
    }
    case TKind::listBox: {
        const auto& l = *c.as<TListBoxData>();
        // A list box's scroll bar is built and inserted through before, ahead of the list box, and
        // handed to it in VScrollBar; without one the list box gets nil.
        if (l.scrollBar) before += ownedScrollBar(*l.scrollBar, "VScrollBar");
        return "New(" + type + ", Init(R, " + std::to_string(l.columns) + ", " + (l.scrollBar ? "VScrollBar" : "nil") +
               "))";
    }
    case TKind::memo: {
        // A memo's constructor takes the horizontal bar before the vertical one, then nil for the
        // indicator and the buffer size.
        editors_ = true;
        const auto& m = *c.as<TMemoData>();
        if (m.vScrollBar) before += ownedScrollBar(*m.vScrollBar, "VScrollBar");
        if (m.hScrollBar) before += ownedScrollBar(*m.hScrollBar, "HScrollBar");
        return "New(" + type + ", Init(R, " + (m.hScrollBar ? "HScrollBar" : "nil") + ", " +
               (m.vScrollBar ? "VScrollBar" : "nil") + ", nil, " + std::to_string(m.bufferSize) + "))";
    }
    case TKind::scrollBar: return "New(" + type + ", Init(R))";
    default: return {};
    }
}

std::string TDialogBuilder::ownedScrollBar(const TRecord& bar, const char* var)
{
    (std::string(var) == "VScrollBar" ? vScrollBar_ : hScrollBar_) = true;
    // The bar gets its own bounds, settings and Insert before its owner is constructed, so it is
    // already in the dialog when the owner is inserted.
    return bounds(bar.common.bounds) + indent() + var + " := New(" + pointer(bar) + ", Init(R));\n" +
           settings(std::string(var) + "^.", bar) + indent() + dlg_ + "Insert(" + var + ");\n";
}

std::string TDialogBuilder::linkedView(const TRecord& r, const std::string& arguments)
{
    const std::string e = "New(" + pointer(r) + ", Init(R, " + arguments + "))";
    // Settings need a variable of its own; the link stays in its variable.
    const std::string set = settings("View^.", r);
    if (set.empty()) return bounds(r.common.bounds) + indent() + dlg_ + "Insert(" + e + ");\n";
    view_ = true;
    return bounds(r.common.bounds) + indent() + "View := " + e + ";\n" + set + indent() + dlg_ + "Insert(View);\n";
}

std::string TDialogBuilder::controls()
{
    const std::vector<TControl>& cs = script_.controls;
    // linkVar is filled as controls get a variable and read by the labels that follow them; a
    // control marked in labelled always takes the path that stores its variable.
    const std::vector<bool> labelled = LabelledControls(script_);
    std::vector<std::string> linkVar(cs.size()); // the variable that holds each control

    std::string out;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const TControl& c = cs[i];
        // A blank line before each control; its labels follow it directly.
        if (c.kind != TKind::label) out += "\n";
        if (const auto* l = c.as<TLabelData>()) {
            out += linkedView(c, PascalString(l->text, indent(2)) + ", " + linkVar[l->link]);
            continue;
        }
        const std::string& varName = c.common.varName.text;
        // A name equal to "Control" in any case counts as unnamed and shares the one Control
        // variable.
        const bool named = !varName.empty() && !converter::SameIgnoringCase(varName, "Control");
        const std::string var = named ? varName : "Control";
        // Methods of the kind reached through an unnamed control's PView.
        const std::string as = named ? var : KindPointer(c.kind) + "(Control)";
        std::string before;
        const std::string e = construct(c, before);
        const THistoryRecord* h = c.history();
        std::string set = settings(var + "^.", c);
        if (const auto* l = c.as<TInputLineData>(); l && l->validator.kind != TValidatorKind::none) {
            const std::string v = validatorExpression(l->validator, before);
            // A long validator goes on a line of its own.
            const std::string call = as + "^.SetValidator(";
            // A validator expression that already spans lines is never wrapped; others move to
            // their own line when the call would pass 72 characters.
            const bool wrap = call.size() + v.size() > 72 && v.find('\n') == std::string::npos;
            set = indent() + call + (wrap ? "\n" + indent(2) : "") + v + ");\n" + set;
        }
        if (const TClusterData* k = c.cluster()) {
            // All disabled items are switched off with one SetButtonState call, the mask written
            // as eight hex digits; an unnamed cluster is reached through PCluster.
            if (const unsigned off = DisabledItems(*k)) {
                const std::string target = named ? var : "PCluster(Control)";
                set += indent() + target + "^.SetButtonState(" + converter::HexNumber(off, 8, pascalFlags) + ", False);\n";
            }
        }
        out += before + bounds(c.common.bounds);
        // With no name, settings, label or history the control needs no variable and goes straight
        // into Insert; its linkVar entry stays empty.
        if (!named && set.empty() && !labelled[i] && !h) {
            out += indent() + dlg_ + "Insert(" + e + ");\n";
            continue;
        }
        if (named)
            named_.emplace_back(var, pointer(c));
        else
            control_ = true;
        out += indent() + var + " := " + e + ";\n" + set + indent() + dlg_ + "Insert(" + var + ");\n";
        linkVar[i] = var;
        if (h) out += linkedView(*h, (named ? var : "PInputLine(Control)") + ", " + std::to_string(h->historyId));
    }
    return out;
}

std::string TDialogBuilder::locals() const
{
    std::string out;
    // Type 1 declares the dialog's variable and the named controls here; in type 2 neither is
    // among the locals. R is always declared because every view is built from it.
    if (type_ == TSourceType::function)
        out += indent() + script_.dialog.common.varName.text + ": " + PascalPointer(script_.dialog) + ";\n";
    out += indent() + "R: TRect;\n";
    if (control_) out += indent() + "Control: PView;\n";
    if (view_) out += indent() + "View: PView;\n";
    if (vScrollBar_) out += indent() + "VScrollBar: PScrollBar;\n";
    if (hScrollBar_) out += indent() + "HScrollBar: PScrollBar;\n";
    if (validator_) out += indent() + "Validator: PValidator;\n";
    if (type_ == TSourceType::function)
        for (const auto& [var, type] : named_) out += indent() + var + ": " + type + ";\n";
    return out;
}

std::vector<std::string> TDialogBuilder::units() const
{
    std::vector<std::string> out;
    if (drivers_) out.push_back("Drivers");
    if (validate_) out.push_back("Validate");
    if (editors_) out.push_back("Editors");
    if (inputLong_) out.push_back("TalvexLong");
    if (coloredText_) out.push_back("TalvexColor");
    return out;
}

} // namespace lemnax
