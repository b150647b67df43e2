/*
 * Parses a Pascal-style 16-bit word from text: an optional sign, an optional '$' choosing base 16,
 * then at least one digit of that base, with every other character rejected.
 */
#include "common/valword.h"

namespace {

int digitValue(char c, int base)
{
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (base == 16 && c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    else if (base == 16 && c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    return d;
}

} // namespace

bool ValWord(std::string_view text, ushort& value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == text.size()) return false;
    // Accumulate with a ceiling so long digit strings cannot overflow.
    long magnitude = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0) return false;
        magnitude = magnitude * base + d;
        // The check runs after each digit, so before it the value is at most 0xFFFF * 16 + 15 =
        // 1048575, which never overflows long.
        if (magnitude > 0xFFFF) return false;
    }
    // "-0" and "-$0" are accepted as 0; any other negative number fails.
    if (negative && magnitude != 0) return false;
    value = static_cast<ushort>(magnitude);
    return true;
}
