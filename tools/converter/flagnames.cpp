/*
 * Spells flag words as Turbo Vision bit names for a given language. FlagNames looks up the word's
 * table and walks it in order, taking each mask whose bits are all set and clearing them, so
 * multi-bit names placed first take precedence over the single bits they contain; whatever remains
 * is appended in hexadecimal with the word's digit count. The syntax supplies the joining
 * operator, the hex prefix and whether gfFixed may be named.
 */
#include "flagnames.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace converter {

const TFlagSyntax cppFlags = {" | ", "0x", true};
// Pascal Turbo Vision has no name for the fixed-size grow bit.
const TFlagSyntax pascalFlags = {" or ", "$", false};

namespace {
using TBitNames = std::vector<std::pair<unsigned, const char*>>;

// zero is the text written for a word with no bits set; digits is the minimum width of leftover
// bits in hexadecimal.
struct TWordNames {
    TBitNames names;
    const char* zero;
    int digits;
};

const TWordNames& wordNames(TFlagWord word)
{
    // ofCentered (0x300) comes first, so options 0x301 gives "ofCentered | ofSelectable" rather
    // than naming the two centre bits separately.
    static const TWordNames options = {{{0x300, "ofCentered"}, {0x001, "ofSelectable"}, {0x002, "ofTopSelect"},
                                        {0x004, "ofFirstClick"}, {0x008, "ofFramed"}, {0x010, "ofPreProcess"},
                                        {0x020, "ofPostProcess"}, {0x040, "ofBuffered"}, {0x080, "ofTileable"},
                                        {0x100, "ofCenterX"}, {0x200, "ofCenterY"}, {0x400, "ofValidate"}},
                                       "0", 4};
    static const TWordNames events = {{{0x001, "evMouseDown"}, {0x002, "evMouseUp"}, {0x004, "evMouseMove"},
                                       {0x008, "evMouseAuto"}, {0x010, "evKeyDown"}, {0x100, "evCommand"},
                                       {0x200, "evBroadcast"}},
                                      "0", 4};
    // gfGrowAll comes first, so 0x0F yields one name rather than four.
    static const TWordNames grow = {{{0x0F, "gfGrowAll"}, {0x01, "gfGrowLoX"}, {0x02, "gfGrowLoY"},
                                     {0x04, "gfGrowHiX"}, {0x08, "gfGrowHiY"}, {0x10, "gfGrowRel"}, {0x20, "gfFixed"}},
                                    "0", 2};
    static const TWordNames window = {{{0x01, "wfMove"}, {0x02, "wfGrow"}, {0x04, "wfClose"}, {0x08, "wfZoom"}}, "0", 2};
    static const TWordNames button = {{{0x01, "bfDefault"}, {0x02, "bfLeftJust"}, {0x04, "bfBroadcast"},
                                       {0x08, "bfGrabFocus"}},
                                      "bfNormal", 2};
    static const TWordNames inputLong = {{{0x01, "ilHex"}, {0x02, "ilBlankEqZero"}, {0x04, "ilDisplayHex"}}, "0", 4};
    switch (word) {
    case TFlagWord::options: return options;
    case TFlagWord::eventMask: return events;
    case TFlagWord::growMode: return grow;
    case TFlagWord::windowFlags: return window;
    case TFlagWord::buttonFlags: return button;
    case TFlagWord::inputLongFlags: return inputLong;
    }
    // Reached only for a value outside the enumerators; it falls back to the options table.
    return options;
}
} // namespace

std::string HexNumber(unsigned value, int digits, const TFlagSyntax& syntax)
{
    char buf[16];
    // Uppercase, padded with zeros to at least Digits: 0x1E with 4 digits gives "001E", then
    // "0x001E" or "$001E".
    std::snprintf(buf, sizeof buf, "%0*X", digits, value);
    return syntax.hexPrefix + std::string(buf);
}

std::string FlagNames(TFlagWord word, unsigned bits, const TFlagSyntax& syntax)
{
    const TWordNames& w = wordNames(word);
    // The zero text carries no prefix, so button flags 0 give "bfNormal" and every other word
    // gives "0".
    if (bits == 0) return w.zero;
    std::string out;
    for (const auto& [mask, name] : w.names) {
        // When the language cannot name gfFixed, bit 0x20 is left set and ends up in hex: grow
        // mode 0x21 with pascalFlags gives "gfGrowLoX or $20".
        if ((bits & mask) != mask || (word == TFlagWord::growMode && mask == 0x20 && !syntax.gfFixed)) continue;
        if (!out.empty()) out += syntax.join;
        out += name;
        // Clearing the matched bits keeps later single-bit entries from naming them again and
        // leaves only unnamed bits for the hex tail.
        bits &= ~mask;
    }
    // For example options 0x801 in C++ gives "ofSelectable | 0x0800".
    if (bits) {
        if (!out.empty()) out += syntax.join;
        out += HexNumber(bits, w.digits, syntax);
    }
    return out;
}

std::string MultiFlagsName(std::uint16_t flags, const TFlagSyntax& syntax)
{
    switch (flags) {
    case 0x0101: return "cfOneBit";
    case 0x0203: return "cfTwoBits";
    case 0x040F: return "cfFourBits";
    case 0x08FF: return "cfEightBits";
    // Any other layout gives four hex digits.
    default: return HexNumber(flags, 4, syntax);
    }
}

std::string PaletteName(int palette)
{
    switch (palette) {
    case 0: return "dpBlueDialog";
    case 1: return "dpCyanDialog";
    // Every value other than 0 and 1 maps to the gray palette.
    default: return "dpGrayDialog";
    }
}

} // namespace converter
