#include "cppliteral.h"

#include <cstdio>
#include <utility>
#include <vector>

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
        prev = ch;
    }
    return out + "\"";
}

std::string Hex(unsigned value, int digits)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%0*X", digits, value);
    return buf;
}

namespace {
using TBitNames = std::vector<std::pair<unsigned, const char*>>;

// Names for the bits of Value, the longest (multi-bit) names first; what is
// left over in hexadecimal.
std::string bitNames(unsigned value, const TBitNames& names, const char* zero, int digits)
{
    if (value == 0) return zero;
    std::string out;
    for (const auto& [bits, name] : names) {
        if ((value & bits) != bits) continue;
        if (!out.empty()) out += " | ";
        out += name;
        value &= ~bits;
    }
    if (value) {
        if (!out.empty()) out += " | ";
        out += Hex(value, digits);
    }
    return out;
}
} // namespace

std::string OptionNames(std::uint16_t bits)
{
    static const TBitNames names = {{0x300, "ofCentered"}, {0x001, "ofSelectable"}, {0x002, "ofTopSelect"},
                                    {0x004, "ofFirstClick"}, {0x008, "ofFramed"},  {0x010, "ofPreProcess"},
                                    {0x020, "ofPostProcess"}, {0x040, "ofBuffered"}, {0x080, "ofTileable"},
                                    {0x100, "ofCenterX"},   {0x200, "ofCenterY"},  {0x400, "ofValidate"}};
    return bitNames(bits, names, "0", 4);
}

std::string EventNames(std::uint16_t bits)
{
    static const TBitNames names = {{0x001, "evMouseDown"}, {0x002, "evMouseUp"}, {0x004, "evMouseMove"},
                                    {0x008, "evMouseAuto"}, {0x010, "evKeyDown"}, {0x100, "evCommand"},
                                    {0x200, "evBroadcast"}};
    return bitNames(bits, names, "0", 4);
}

std::string GrowModeNames(std::uint8_t bits)
{
    static const TBitNames names = {{0x0F, "gfGrowAll"}, {0x01, "gfGrowLoX"}, {0x02, "gfGrowLoY"},
                                    {0x04, "gfGrowHiX"}, {0x08, "gfGrowHiY"}, {0x10, "gfGrowRel"},
                                    {0x20, "gfFixed"}};
    return bitNames(bits, names, "0", 2);
}

std::string WindowFlagNames(std::uint8_t bits)
{
    static const TBitNames names = {{0x01, "wfMove"}, {0x02, "wfGrow"}, {0x04, "wfClose"}, {0x08, "wfZoom"}};
    return bitNames(bits, names, "0", 2);
}

std::string ButtonFlagNames(std::uint8_t bits)
{
    static const TBitNames names = {{0x01, "bfDefault"}, {0x02, "bfLeftJust"}, {0x04, "bfBroadcast"},
                                    {0x08, "bfGrabFocus"}};
    return bitNames(bits, names, "bfNormal", 2);
}

std::string InputLongFlagNames(std::uint16_t bits)
{
    static const TBitNames names = {{0x01, "ilHex"}, {0x02, "ilBlankEqZero"}, {0x04, "ilDisplayHex"}};
    return bitNames(bits, names, "0", 4);
}

std::string MultiFlagsName(std::uint16_t flags)
{
    switch (flags) {
    case 0x0101: return "cfOneBit";
    case 0x0203: return "cfTwoBits";
    case 0x040F: return "cfFourBits";
    case 0x08FF: return "cfEightBits";
    default: return Hex(flags, 4);
    }
}

std::string PaletteName(int palette)
{
    switch (palette) {
    case 0: return "dpBlueDialog";
    case 1: return "dpCyanDialog";
    default: return "dpGrayDialog";
    }
}

} // namespace korvun
