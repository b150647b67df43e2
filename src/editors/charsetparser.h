// Set definitions: a set of the 256 characters written in Pascal set syntax,
// for example ['0'..'9', 'A'..'Z'] or [#1..#31, ^A]. The brackets are
// optional on input; items are characters in single quotes (the quote itself
// as four quotes), "^" and a letter (its control code), or "#" and a decimal
// or "$" hexadecimal number up to 255; "a..b" is a range; items are separated
// by commas.
#pragma once
#include "tv/validators/charset.h"

#include <string>
#include <string_view>

// Where and why a set definition did not parse. Position is the index (from
// 1) of the character after the one at which the first error was found.
struct TCharSetError {
    std::string message;
    int position = 0;
};

// True when Text is a valid set definition; Set is then replaced by the set it
// names. False otherwise: Set stays as it was and Error (when given) gets the
// first error's message (at most 40 characters) and position. Only the first
// 255 characters of Text are read.
bool ParseCharSet(std::string_view text, TCharSet& set, TCharSetError* error = nullptr);

// The set written as a set definition that ParseCharSet reads back: runs of
// two or more characters as ranges, "^A".."^Z" for the codes 1 to 26, "#n"
// for 0, 27 to 31 and 127 to 255, the quote as "''''", other characters
// between quotes. The text is cut at 100 characters.
std::string CharSetText(const TCharSet& set);
