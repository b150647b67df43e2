// Names in generated code, the same rules for Pascal and C++.
#pragma once
#include <string>
#include <string_view>

namespace converter {

// ASCII letters, digits and underscores, not starting with a digit.
bool IsIdentifier(std::string_view s);

// The text in ASCII lower case, for languages that ignore case.
std::string LowerCase(std::string_view s);
bool SameIgnoringCase(std::string_view a, std::string_view b);

} // namespace converter
