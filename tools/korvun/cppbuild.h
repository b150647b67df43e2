// The statements that build a dialog from its model, shared by both source
// types: the dialog's own settings and every control in tab order, with its
// label, history, validator and scroll bars. Controls without a variable of
// their own are built in the variable `control`; settings are written only
// where they differ from what the control's constructor gives.
#pragma once
#include "converter/namecheck.h"
#include "cppnames.h"
#include "script/scriptmodel.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace korvun {

class TDialogBuilder {
public:
    TDialogBuilder(const script::TScript& script, TSourceType type);

    // Statements on the dialog (in the variable named by the script, "dlg").
    std::string dialogSettings();
    // Statements that build and insert the controls.
    std::string controls();
    // Declarations of the variables those statements use; call after controls().
    std::string locals() const;

    // The classic classes used, for the Uses_ macros (the kinds' Turbo Vision
    // classes, also where a type name names a class of the programmer's).
    const std::set<std::string>& usedClasses() const { return classes_; }
    // The named controls: class and variable name, in tab order.
    const std::vector<std::pair<std::string, std::string>>& namedControls() const { return named_; }
    // Help contexts and commands by name, each once, in order of use;
    // Turbo Vision's own cmOK ... cmDefault and hcNoContext left out.
    const std::vector<converter::TNamedNumber>& names() const { return names_.list(); }
    bool usesInputLong() const { return classes_.count("TInputLong") != 0; }
    bool usesColoredText() const { return classes_.count("TColoredText") != 0; }

    // "    " per level.
    static std::string indent(int level = 1) { return std::string(static_cast<std::size_t>(level) * 4, ' '); }

private:
    const script::TScript& script_;
    TSourceType type_;
    std::string dlg_; // the dialog's variable
    bool resizable_;
    std::set<std::string> classes_;
    std::vector<std::pair<std::string, std::string>> named_;
    converter::TNamedNumbers names_{false};
    bool control_ = false, vScrollBar_ = false, hScrollBar_ = false, validator_ = false, rect_ = false;

    std::string helpCtx(const script::TCommon& c);
    // Settings of a view that differ from its constructor's.
    std::string settings(const std::string& ptr, const script::TRecord& r);
    std::string construct(const script::TControl& c, std::string& before);
    std::string items(const std::vector<std::string>& items);
    std::string validatorExpression(const script::TValidatorRecord& v, std::string& before);
    std::string ownedScrollBar(const script::TRecord& bar, const char* var);
    // A label or history: inserted at once, or through a variable of its own
    // when it has settings.
    std::string linkedView(const script::TRecord& r, const std::string& arguments);
};

} // namespace korvun
