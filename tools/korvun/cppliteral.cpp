/*
 * Turns values into C++ source text: CppString escapes bytes into a string literal, and the other
 * functions hand flag words, palettes and hex numbers to the shared converter with the C++
 * spelling flags.
 */
#include "cppliteral.h"

#include "converter/flagnames.h"

#include <cstdio>

namespace korvun {

std::string CppString(const std::string& bytes)
{
    std::string out = "\"";
    char prev = 0;
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (ch == '?' && prev == '?') {
            out += "\\?";
        } else if (c == 13) {
            out += "\\n";
        } else if (c < 32 || c >= 127) {
            char oct[5];
            std::snprintf(oct, sizeof oct, "\\%03o", c);
            out += oct;
        } else {
            out += ch;
        }
        // prev holds the raw byte, not its escaped form.
        prev = ch;
    }
    return out + "\"";
}

std::string Hex(unsigned value, int digits) { return converter::HexNumber(value, digits, converter::cppFlags); }

using converter::cppFlags;
using converter::FlagNames;
using converter::TFlagWord;

std::string OptionNames(std::uint16_t bits) { return FlagNames(TFlagWord::options, bits, cppFlags); }
std::string EventNames(std::uint16_t bits) { return FlagNames(TFlagWord::eventMask, bits, cppFlags); }
std::string GrowModeNames(std::uint8_t bits) { return FlagNames(TFlagWord::growMode, bits, cppFlags); }
std::string WindowFlagNames(std::uint8_t bits) { return FlagNames(TFlagWord::windowFlags, bits, cppFlags); }
std::string ButtonFlagNames(std::uint8_t bits) { return FlagNames(TFlagWord::buttonFlags, bits, cppFlags); }
std::string InputLongFlagNames(std::uint16_t bits) { return FlagNames(TFlagWord::inputLongFlags, bits, cppFlags); }
std::string MultiFlagsName(std::uint16_t flags) { return converter::MultiFlagsName(flags, cppFlags); }
std::string PaletteName(int palette) { return converter::PaletteName(palette); }

} // namespace korvun
