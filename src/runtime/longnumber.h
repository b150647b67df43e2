// Text forms of the signed 32-bit numbers TInputLong works with.
#pragma once
#include "tv/base/types.h"

#include <string>

// "$FF" for 255, "$0" for 0, "-$1F" for -31: eight capital hex digits of the
// absolute value without leading zeros, "$" in front, "-" before that when negative.
std::string HexForm(int32 n);
// Leading blanks, an optional sign, then decimal digits or "$" and hex digits
// (at most 32 bits, two's complement: "$FFFFFFFF" is -1); nothing may follow.
// False for anything else, also a decimal value outside the 32-bit range.
bool ParseLong(const std::string& text, int32& value);
