/*
 * Generates the C++ statements that build a dialog from a parsed script. TDialogBuilder turns the
 * dialog record and each control into constructor expressions and insert calls, plus settings
 * statements written only where a value differs from the constructor's default. While it
 * generates, it records side facts: the classes used (classes_), help-context and command names
 * with their numbers (names_), the named variables (named_), and flags for the helper locals
 * control, vScrollBar, hScrollBar, validator and r. locals() reads those flags, so it gives the
 * full list only after controls() has run.
 */
#include "cppbuild.h"

#include "cppliteral.h"

#include <cstdint>

namespace korvun {

using namespace script;

namespace {
// Option bits in versionBits are left out when options are compared with their defaults, so they
// never produce statements.
const std::uint16_t versionBits = 0x3000;
const std::uint8_t gfFixed = 0x20, growHiXY = 0x04 | 0x08;

// The grow mode the kind's constructor gives.
std::uint8_t defaultGrowMode(const TRecord& r)
{
    // settings writes growMode only when it differs from the value returned here.
    switch (r.kind) {
    case TKind::staticText:
    case TKind::coloredText:
    case TKind::label: return gfFixed;
    case TKind::memo: return growHiXY;
    case TKind::scrollBar:
        // Vertical: gfGrowLoX | gfGrowHiX | gfGrowHiY; horizontal: gfGrowLoY | gfGrowHiX | gfGrowHiY.
        return r.common.bounds.width() == 1 ? 0x0D : 0x0E;
    default: return 0;
    }
}

// For example, bounds (2, 3, 20, 4) give "TRect(2, 3, 20, 4)".
std::string rect(const TBounds& b)
{
    return "TRect(" + std::to_string(b.ax) + ", " + std::to_string(b.ay) + ", " + std::to_string(b.bx) + ", " +
           std::to_string(b.by) + ")";
}

// A 32-bit number as a C++ expression of type int (the lowest one has no literal).
std::string int32Literal(std::int32_t v)
{
    if (v == INT32_MIN) return "(-2147483647 - 1)";
    return std::to_string(v);
}

// The changed bits of a flag word: "|= added" and "&= ~removed" statements.
std::string flagChanges(const std::string& target, unsigned added, unsigned removed, std::string (*names)(std::uint16_t))
{
    // Bits in added become a "|=" statement and bits in removed an "&= ~" statement. A names
    // string containing a blank is bracketed so that ~ applies to the whole expression. A zero
    // mask produces nothing.
    std::string out;
    if (added) out += TDialogBuilder::indent() + target + " |= " + names(static_cast<std::uint16_t>(added)) + ";\n";
    if (removed) {
        std::string n = names(static_cast<std::uint16_t>(removed));
        if (n.find(' ') != std::string::npos) n = "(" + n + ")";
        out += TDialogBuilder::indent() + target + " &= ~" + n + ";\n";
    }
    return out;
}

} // namespace

TDialogBuilder::TDialogBuilder(const TScript& script, TSourceType type)
    : script_(script), type_(type), dlg_(script.dialog.common.varName.text),
      resizable_((script.dialog.windowFlags & (0x02 | 0x08)) != 0)
{
    // TRect and TDialog are needed by the generated code whatever controls it has.
    classes_.insert("TRect");
    classes_.insert("TDialog");
}

std::string TDialogBuilder::helpCtx(const TCommon& c)
{
    // A symbolic context is registered in names_ and written by name. Otherwise the number is
    // written, and zero gives an empty string, so settings writes no helpCtx statement.
    if (!c.helpCtxName.empty() && c.helpCtxName.text != "hcNoContext") {
        names_.add(c.helpCtxName.text, c.helpCtx);
        return c.helpCtxName.text;
    }
    return c.helpCtx ? std::to_string(c.helpCtx) : std::string();
}

std::string TDialogBuilder::settings(const std::string& ptr, const TRecord& r)
{
    const TCommon& c = r.common;
    std::string out;
    // XOR finds the bits that differ from the defaults: those set in the record are added, and
    // those set only in the defaults are removed. For example, options 0x05 against defaults 0x03
    // differ in 0x06, so 0x04 is added and 0x02 removed.
    const unsigned optionsChanged = (c.options ^ c.defOptions) & ~versionBits;
    out += flagChanges(ptr + "->options", optionsChanged & c.options, optionsChanged & c.defOptions, OptionNames);
    const unsigned eventsChanged = c.eventMask ^ c.defEventMask;
    out += flagChanges(ptr + "->eventMask", eventsChanged & c.eventMask, eventsChanged & c.defEventMask, EventNames);
    if (const std::string h = helpCtx(c); !h.empty()) out += indent() + ptr + "->helpCtx = " + h + ";\n";
    // Sizes change only in a dialog that can grow or zoom.
    if (resizable_ && c.growMode != defaultGrowMode(r))
        out += indent() + ptr + "->growMode = " + GrowModeNames(c.growMode) + ";\n";
    return out;
}

std::string TDialogBuilder::dialogSettings()
{
    const TDialogRecord& d = script_.dialog;
    std::string out;
    // Only a palette other than 2 and window flags other than the default produce statements.
    if (d.palette != 2) out += indent() + dlg_ + "->palette = " + PaletteName(d.palette) + ";\n";
    const std::uint8_t defaultFlags = 0x01 | 0x04; // wfMove | wfClose
    if (d.windowFlags != defaultFlags) out += indent() + dlg_ + "->flags = " + WindowFlagNames(d.windowFlags) + ";\n";
    out += settings(dlg_, d);
    return out;
}

std::string TDialogBuilder::items(const std::vector<std::string>& items)
{
    std::string out;
    // Builds a nested chain with one ')' per item: items A and B give "new TSItem(A, new TSItem(B,
    // 0))" spread over lines. No items give just " 0".
    for (const std::string& item : items) out += "\n" + indent(2) + "new TSItem(" + CppString(item) + ",";
    out += " 0" + std::string(items.size(), ')');
    classes_.insert("TSItem");
    return out;
}

std::string TDialogBuilder::validatorExpression(const TValidatorRecord& v, std::string& before)
{
    const std::string cls = CppValidatorClass(v);
    switch (v.kind) {
    case TValidatorKind::picture:
        classes_.insert("TPXPictureValidator");
        return "new " + cls + "(" + CppString(v.picture) + ", " + (v.autoFill ? "True" : "False") + ")";
    case TValidatorKind::range: {
        classes_.insert("TRangeValidator");
        const std::string e = "new " + cls + "(" + int32Literal(v.min) + ", " + int32Literal(v.max) + ")";
        // Without transferLong, the expression goes straight into the input line's constructor.
        if (!v.transferLong) return e;
        // The input line transfers a 32-bit number instead of its text.
        validator_ = true;
        classes_.insert("TValidator");
        // These statements go into before, so they are written ahead of the constructor that uses
        // the validator variable.
        before += indent() + "validator = " + e + ";\n";
        before += indent() + "validator->options |= voTransfer;\n";
        return "validator";
    }
    case TValidatorKind::filter: {
        classes_.insert("TFilterValidator");
        std::string chars;
        // The filter string holds every code from 1 to 255 that hasChar accepts; code 0 is never
        // included.
        for (unsigned ch = 1; ch < 256; ++ch)
            if (v.hasChar(ch)) chars += static_cast<char>(ch);
        return "new " + cls + "(" + CppString(chars) + ")";
    }
    case TValidatorKind::lookup:
        classes_.insert("TStringLookupValidator");
        return "new " + cls + "(" + CollectionExpression(v) + ")";
    default: return {};
    }
}

std::string TDialogBuilder::construct(const TControl& c, std::string& before)
{
    const std::string cls = CppClass(c);
    const std::string r = rect(c.common.bounds);
    switch (c.kind) {
    case TKind::button: {
        const auto& b = *c.as<TButtonData>();
        // The command name is used when present, otherwise the number.
        const std::string command = b.commandName.empty() ? std::to_string(b.command) : b.commandName.text;
        names_.add(b.commandName.text, b.command);
        return "new " + cls + "(" + r + ", " + CppString(b.text) + ", " + command + ", " + ButtonFlagNames(b.flags) + ")";
    }
    case TKind::staticText: return "new " + cls + "(" + r + ", " + CppString(c.as<TStaticTextData>()->text) + ")";
    case TKind::coloredText: {
        const auto& t = *c.as<TStaticTextData>();
        return "new " + cls + "(" + r + ", " + CppString(t.text) + ", " + Hex(t.attr, 2) + ")";
    }
    case TKind::inputLine: {
        const auto& l = *c.as<TInputLineData>();
        // The classic constructor's limit counts the terminating zero.
        std::string e = "new " + cls + "(" + r + ", " + std::to_string(l.maxLen + 1);
        if (l.validator.kind != TValidatorKind::none) e += ", " + validatorExpression(l.validator, before);
        return e + ")";
    }
    case TKind::inputLong: {
        const auto& l = *c.as<TInputLongData>();
        return "new " + cls + "(" + r + ", " + std::to_string(l.maxLen) + ", " + int32Literal(l.lowerLimit) + ", " +
               int32Literal(l.upperLimit) + ", " + InputLongFlagNames(l.flags) + ")";
    }
    case TKind::checkBoxes:
    case TKind::radioButtons: return "new " + cls + "(" + r + "," + items(c.cluster()->items) + ")";
    case TKind::multiCheckBoxes: {
        // Its constructor takes the bounds by non-const reference.
        const auto& m = *c.as<TMultiCheckBoxesData>();
        rect_ = true;
        // r is assigned just before the constructor, and locals() declares it once because rect_
        // is set.
        before += indent() + "r = " + r + ";\n";
        return "new " + cls + "(r," + items(m.items) + ",\n" + indent(2) + std::to_string(m.selRange) + ", " +
               MultiFlagsName(m.flags) + ", " + CppString(m.states) + ")";
    }
    case TKind::listBox: {
        const auto& l = *c.as<TListBoxData>();
        // The scroll bar is created, set up and inserted before the list box that receives its
        // pointer.
        if (l.scrollBar) before += ownedScrollBar(*l.scrollBar, "vScrollBar");
        return "new " + cls + "(" + r + ", " + std::to_string(l.columns) + ", " + (l.scrollBar ? "vScrollBar" : "0") + ")";
    }
    case TKind::memo: {
        const auto& m = *c.as<TMemoData>();
        if (m.vScrollBar) before += ownedScrollBar(*m.vScrollBar, "vScrollBar");
        if (m.hScrollBar) before += ownedScrollBar(*m.hScrollBar, "hScrollBar");
        // The constructor takes the horizontal bar first, the reverse of the order in which the
        // bars were inserted.
        return "new " + cls + "(" + r + ", " + (m.hScrollBar ? "hScrollBar" : "0") + ", " +
               (m.vScrollBar ? "vScrollBar" : "0") + ", 0, " + std::to_string(m.bufferSize) + ")";
    }
    case TKind::scrollBar: return "new " + cls + "(" + r + ")";
    default: return {};
    }
}

std::string TDialogBuilder::ownedScrollBar(const TRecord& bar, const char* var)
{
    (std::string(var) == "vScrollBar" ? vScrollBar_ : hScrollBar_) = true;
    classes_.insert("TScrollBar");
    return indent() + var + " = new " + CppClass(bar) + "(" + rect(bar.common.bounds) + ");\n" +
           settings(var, bar) + indent() + dlg_ + "->insert(" + var + ");\n";
}

std::string TDialogBuilder::linkedView(const TRecord& r, const std::string& arguments)
{
    classes_.insert(KindClassName(r.kind));
    const std::string cls = CppClass(r);
    const std::string e = "new " + cls + "(" + rect(r.common.bounds) + ", " + arguments + ")";
    // Settings need a variable of its own; the link stays in `control`.
    const std::string set = settings("view", r);
    // With no settings, the view is inserted directly and needs no variable.
    if (set.empty()) return indent() + dlg_ + "->insert(" + e + ");\n";
    std::string inner;
    // Each settings line gets one more level of indent to sit inside the block. The loop relies on
    // set ending with '\n', which every statement from settings does.
    for (std::size_t p = 0, n; p < set.size(); p = n + 1) {
        n = set.find('\n', p);
        inner += indent() + set.substr(p, n - p + 1);
    }
    return indent() + "{\n" + indent(2) + cls + "* view = " + e + ";\n" + inner + indent(2) + dlg_ + "->insert(view);\n" +
           indent() + "}\n";
}

std::string TDialogBuilder::controls()
{
    const std::vector<TControl>& cs = script_.controls;
    const std::vector<bool> labelled = LabelledControls(script_);
    // pointer[i] holds the expression that refers to control i once it is inserted, for any label
    // linked to it. It stays empty for controls inserted directly.
    std::vector<std::string> pointer(cs.size());

    std::string out;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const TControl& c = cs[i];
        const std::string cls = CppClass(c);
        classes_.insert(KindClassName(c.kind));
        // A blank line before each control; its labels follow it directly.
        if (c.kind != TKind::label) out += "\n";
        if (const auto* l = c.as<TLabelData>()) {
            // The linked control must already have been handled. When its pointer is "control", it
            // is valid only because the label comes before the next unnamed control reuses that
            // variable.
            out += linkedView(c, CppString(l->text) + ", " + pointer[l->link]);
            continue;
        }
        const bool named = !IsDefaultVarName(c.common.varName.text);
        const std::string ptr = named ? c.common.varName.text : "control";
        std::string before;
        const std::string e = construct(c, before);
        const THistoryRecord* h = c.history();
        std::string set = settings(ptr, c);
        if (const TClusterData* k = c.cluster()) {
            // Disabled items are switched off after construction. An unnamed control is cast back
            // from TView* so that setButtonState can be called on its class.
            if (const unsigned off = DisabledItems(*k)) {
                const std::string target = named ? ptr : "((" + cls + "*)control)";
                set += indent() + target + "->setButtonState(" + Hex(off) + ", False);\n";
            }
        }
        out += before;
        // A control with no name, settings, label or history takes the short path and is inserted
        // straight from its expression.
        if (!named && set.empty() && !labelled[i] && !h) {
            out += indent() + dlg_ + "->insert(" + e + ");\n";
            continue;
        }
        if (named) {
            named_.emplace_back(cls, ptr);
            // For function output, the named variable is declared here; otherwise the name is
            // assigned without a declaration.
            out += indent() + (type_ == TSourceType::function ? cls + "* " : std::string()) + ptr + " = " + e + ";\n";
        } else {
            control_ = true;
            classes_.insert("TView");
            // Every unnamed control that needs a pointer shares the one TView* variable control.
            out += indent() + "control = " + e + ";\n";
        }
        out += set + indent() + dlg_ + "->insert(" + ptr + ");\n";
        pointer[i] = ptr;
        // The history view is inserted after its control, with the control pointer cast to its
        // class when it sits in control.
        if (h)
            out += linkedView(*h, (named ? ptr : "(" + cls + "*)control") + ", " + std::to_string(h->historyId));
    }
    return out;
}

std::string TDialogBuilder::locals() const
{
    std::string out;
    // A local is declared only if generation used it, so this must run after controls().
    if (control_) out += indent() + "TView* control;\n";
    if (vScrollBar_) out += indent() + "TScrollBar* vScrollBar;\n";
    if (hScrollBar_) out += indent() + "TScrollBar* hScrollBar;\n";
    if (validator_) out += indent() + "TValidator* validator;\n";
    if (rect_) out += indent() + "TRect r;\n";
    return out;
}

} // namespace korvun
