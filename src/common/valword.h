// Conversion of a number written in Pascal source into a 16-bit word, as the
// Pascal run time's Val does for a Word variable.
#pragma once
#include "tv/base/types.h"

#include <string_view>

// Text: an optional "+" or "-", then decimal digits or "$" and hexadecimal
// digits (either case); nothing else, not even blanks. The value must lie in
// 0..65535: anything outside (a negative number, "$10000", 70000) is a range
// error and, like malformed text, gives false with Value unchanged.
bool ValWord(std::string_view text, ushort& value);
