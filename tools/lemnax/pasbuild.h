// The statements that build a dialog from its model, shared by both source
// types: the dialog's own settings and every control in tab order, with its
// label, history, validator and scroll bars. Controls without a variable of
// their own are built in the variable Control; settings are written only
// where they differ from what the control's constructor gives. Bounds go
// through the variable R, as the constructors take them by reference.
#pragma once
#include "converter/namecheck.h"
#include "pasnames.h"
#include "script/scriptmodel.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lemnax {

class TDialogBuilder {
public:
    TDialogBuilder(const script::TScript& script, TSourceType type);

    // Statements on the dialog: in type 1 through its variable (Dlg^.),
    // in type 2 on the object itself.
    std::string dialogSettings();
    // Statements that build and insert the controls.
    std::string controls();
    // The "var" lines of the statements; call after controls(). Type 1 also
    // declares the dialog's and the named controls' variables.
    std::string locals() const;

    // The units the statements need besides Objects, Views and Dialogs, in
    // the order a uses clause names them.
    std::vector<std::string> units() const;
    bool usesInputLong() const { return inputLong_; }
    bool usesColoredText() const { return coloredText_; }
    // The named controls: variable name and pointer type, in tab order.
    const std::vector<std::pair<std::string, std::string>>& namedControls() const { return named_; }
    // Help contexts and commands by name, each once, in order of use; Turbo
    // Vision's own cmOK ... cmDefault and hcNoContext left out.
    const std::vector<converter::TNamedNumber>& names() const { return names_.list(); }
    // The string collections lookup validators name, each once.
    const std::vector<std::string>& collections() const { return collections_; }
    // Pointer types of the program's own that the code names (a type name
    // that is not the kind's), each once.
    const std::vector<std::string>& ownTypes() const { return ownTypes_; }

    // Two blanks per level.
    static std::string indent(int level = 1) { return std::string(static_cast<std::size_t>(level) * 2, ' '); }

private:
    const script::TScript& script_;
    TSourceType type_;
    std::string dlg_; // "Dlg^." or "" (type 2)
    bool resizable_;
    std::vector<std::pair<std::string, std::string>> named_;
    converter::TNamedNumbers names_{true};
    std::vector<std::string> collections_;
    std::vector<std::string> ownTypes_;
    bool control_ = false, view_ = false, vScrollBar_ = false, hScrollBar_ = false, validator_ = false;
    bool drivers_ = false, validate_ = false, editors_ = false, inputLong_ = false, coloredText_ = false;

    std::string helpCtx(const script::TCommon& c);
    // The pointer type to build a record or validator of, noting types of the program's own.
    std::string pointer(const script::TRecord& r);
    std::string pointer(const script::TValidatorRecord& v);
    static void once(std::vector<std::string>& list, const std::string& name);
    std::string bounds(const script::TBounds& b) const;
    // Settings of a view that differ from its constructor's; Target is the
    // view's prefix ("Control^.", "Dlg^." or "").
    std::string settings(const std::string& target, const script::TRecord& r);
    std::string construct(const script::TControl& c, std::string& before);
    std::string items(const std::vector<std::string>& items);
    std::string validatorExpression(const script::TValidatorRecord& v, std::string& before);
    std::string ownedScrollBar(const script::TRecord& bar, const char* var);
    // A label or history: inserted at once, or through the variable View
    // when it has settings.
    std::string linkedView(const script::TRecord& r, const std::string& arguments);
};

} // namespace lemnax
