// How values are spelled in the generated C++: string literals that hold any
// byte, and flag words as sums of the classic constant names.
#pragma once
#include <cstdint>
#include <string>

namespace korvun {

// A string literal: the bytes as they are where they are printable ASCII; a
// double quote, a backslash and a "?" (no trigraphs) escaped; a CR (line
// break of a static text) as \n; any other byte as a three-digit octal escape.
std::string CppString(const std::string& bytes);

// Flag words as the names of their bits joined by " | "; bits without a
// name in hexadecimal; Zero when no bit is set.
std::string OptionNames(std::uint16_t bits);      // ofSelectable | ofCentered ...
std::string EventNames(std::uint16_t bits);       // evMouseDown | evKeyDown ...
std::string GrowModeNames(std::uint8_t bits);     // gfGrowHiX | gfGrowHiY ...
std::string WindowFlagNames(std::uint8_t bits);   // wfMove | wfClose ...
std::string ButtonFlagNames(std::uint8_t bits);   // bfNormal, bfDefault | bfGrabFocus ...
std::string InputLongFlagNames(std::uint16_t bits); // ilHex | ilBlankEqZero ...
// cfOneBit ... for the four layouts, else the number in hexadecimal.
std::string MultiFlagsName(std::uint16_t flags);
std::string PaletteName(int palette); // dpBlueDialog ...

// "0x1E"
std::string Hex(unsigned value, int digits = 0);

} // namespace korvun
