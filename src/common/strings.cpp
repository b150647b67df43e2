/*
 * Pascal-style string helpers over std::string_view and std::string, which count positions from 1
 * and handle only ASCII letters. The two small character rules in the anonymous namespace, upCase
 * and isBlank, are shared by the trimming, upper-casing and comparing functions below.
 */
#include "common/strings.h"

namespace {

char upCase(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

bool isBlank(char c)
{
    // The cast to unsigned keeps bytes 128..255 from being blanks; as a signed char they would be
    // negative and so count as 32 or less.
    return static_cast<unsigned char>(c) <= 32;
}

const char hexDigits[] = "0123456789ABCDEF";

} // namespace

std::string TrimBlanks(std::string_view s)
{
    std::size_t first = 0;
    std::size_t last = s.size();
    while (first < last && isBlank(s[first]))
        ++first;
    while (last > first && isBlank(s[last - 1]))
        --last;
    return std::string(s.substr(first, last - first));
}

std::string StripTildes(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '~')
            out += c;
    return out;
}

void UpperCaseStr(std::string& s)
{
    for (char& c : s)
        c = upCase(c);
}

bool SameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upCase(a[i]) != upCase(b[i]))
            return false;
    return true;
}

int PosFrom(std::string_view sub, std::string_view s, int start)
{
    if (sub.empty())
        return 0;
    if (start < 1)
        start = 1;
    if (static_cast<std::size_t>(start) > s.size())
        return 0;
    // Start is 1-based, so the search begins at index start - 1; e.g. PosFrom("b", "abcb", 3)
    // searches from index 2, finds index 3 and returns 4.
    const std::size_t at = s.find(sub, static_cast<std::size_t>(start - 1));
    return at == std::string_view::npos ? 0 : static_cast<int>(at + 1);
}

std::string HexByte(std::uint8_t b)
{
    // The high nibble comes first: 0xA5 indexes 'A' then '5', giving "A5".
    return {hexDigits[b >> 4], hexDigits[b & 0x0F]};
}

std::string HexWord(std::uint16_t w)
{
    return HexByte(static_cast<std::uint8_t>(w >> 8)) + HexByte(static_cast<std::uint8_t>(w & 0xFF));
}
