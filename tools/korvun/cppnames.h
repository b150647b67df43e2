// The names of a script as C++ sees them: which classes the type names stand
// for, which variable names are defaults, and the check that every name the
// generated code uses is a C++ identifier that clashes with nothing.
#pragma once
#include "converter/converter.h"
#include "script/scriptmodel.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvun {

// Type 1: the dialog-building function; type 2: a dialog class of its own.
enum class TSourceType { function, dialogClass };

bool IsCppIdentifier(std::string_view s);
bool IsCppKeyword(std::string_view s);

// Empty, "control" or "Control": the control gets no variable of its own.
bool IsDefaultVarName(const std::string& name);

// The class a record is built of: its type name, or the kind's Turbo Vision
// class when the type name is empty or either language's default for the
// kind ("PButton" or "TButton", any case: "TMultiCheckboxes" means
// TMultiCheckBoxes).
std::string CppClass(const script::TRecord& record);
std::string CppValidatorClass(const script::TValidatorRecord& validator);

// The lookup validator's collection: "0" for "Nil" (any case) or an empty name.
std::string CollectionExpression(const script::TValidatorRecord& validator);

// The first name the generated code cannot use, as the fault to report; none
// when all names are good.
std::optional<converter::TSourceFault> CheckNames(const script::TScript& script, TSourceType type);

} // namespace korvun
