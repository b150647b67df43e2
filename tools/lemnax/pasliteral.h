// How values are spelled in the generated Pascal: string constants that hold
// any byte, character sets, and numbers Borland Pascal and Free Pascal both
// take.
#pragma once
#include "script/scriptmodel.h"

#include <cstdint>
#include <string>

namespace lemnax {

// A string constant: printable ASCII between single quotes (a quote
// doubled), every other byte as #n (a CR, the line break of a static text,
// is #13). The empty string is ''. A constant longer than about 50 columns is
// cut into parts joined by "+" on lines of their own, each starting with
// Continuation, so that no line grows past what Borland Pascal reads.
std::string PascalString(const std::string& bytes, const std::string& continuation);

// The set of characters of a filter validator: "['0'..'9', 'A'..'F']",
// runs of two or more as ranges, wrapped like PascalString.
std::string PascalCharSet(const script::TValidatorRecord& validator, const std::string& continuation);

// A 32-bit number as a constant of type LongInt (the lowest one has no literal).
std::string LongIntLiteral(std::int32_t value);

} // namespace lemnax
