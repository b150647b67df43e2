// String helpers in the style of the Pascal run time: 1-based positions,
// ASCII-only upper-casing, control characters counted as blanks.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// S without the leading and trailing characters whose codes are 32 or less.
std::string TrimBlanks(std::string_view s);
// S with every '~' removed (a label text without its hot-key marks).
std::string StripTildes(std::string_view s);
// Upper-cases S in place, character by character: only 'a'..'z' change.
void UpperCaseStr(std::string& s);
// Equal length and equal characters after upper-casing both.
bool SameText(std::string_view a, std::string_view b);
// 1-based position of the first Sub in S at or after index Start (Start
// below 1 counts as 1); 0 when there is none or Sub is empty.
int PosFrom(std::string_view sub, std::string_view s, int start);
// Two upper-case hexadecimal digits.
std::string HexByte(std::uint8_t b);
// Four upper-case hexadecimal digits, high byte first.
std::string HexWord(std::uint16_t w);
