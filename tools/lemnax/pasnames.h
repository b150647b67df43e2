// The names of a script as Pascal sees them: the pointer types the type
// names stand for, which variable names are defaults, and the check that
// every name the generated code uses is a Pascal identifier that clashes with
// nothing. Pascal ignores case, so names that differ only in case clash.
#pragma once
#include "converter/converter.h"
#include "script/scriptmodel.h"

#include <optional>
#include <string>
#include <string_view>

namespace lemnax {

// Type 1: the dialog-building function; type 2: a unit with a dialog type of its own.
enum class TSourceType { function, dialogType };

bool IsPascalIdentifier(std::string_view s);
// Reserved words of Turbo Pascal, Borland Pascal and Free Pascal's modes, any case.
bool IsPascalKeyword(std::string_view s);

// The pointer type a record is built of: its type name, or the kind's Turbo
// Vision pointer type when the type name is empty or either language's
// default for the kind ("PButton" or "TButton", any case).
std::string PascalPointer(const script::TRecord& record);
std::string PascalValidatorPointer(const script::TValidatorRecord& validator);
// The kind's own pointer type ("PInputLine"), for type casts.
std::string KindPointer(script::TKind kind);
// The object type of a pointer type: "PFindDialog" gives "TFindDialog".
std::string ObjectType(const std::string& pointer);

// The lookup validator's collection: "nil" for "Nil" (any case) or an empty name.
std::string CollectionExpression(const script::TValidatorRecord& validator);
// Does the validator name a collection the code must declare or find?
bool NamesCollection(const script::TValidatorRecord& validator);

// The unit name type 2 takes from its output file ("DIALOG" of
// "/dir/DIALOG.PAS"); Free Pascal finds a unit by that name.
std::string UnitName(const std::string& outputName);

// The first name the generated code cannot use, as the fault to report; none
// when all names are good. Type 2 also checks the unit name the output file
// gives; that fault names the output file (without its directory, which may
// be the designer's private one).
std::optional<converter::TSourceFault> CheckNames(const script::TScript& script, TSourceType type,
                                                  const std::string& outputName);

} // namespace lemnax
