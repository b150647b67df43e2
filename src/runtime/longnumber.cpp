/*
 * Converts between int32 values and the decimal or "$"-prefixed hex text that TInputLong shows and
 * accepts. Hex text is read as a 32-bit pattern and negated as unsigned, while decimal text is
 * built in a 64-bit accumulator and checked against the int32 range.
 */
#include "runtime/longnumber.h"

#include <cstdio>

std::string HexForm(int32 n)
{
    // Negating as unsigned gives the magnitude even for the lowest int32: -2147483648 becomes
    // 0x80000000, shown as "-$80000000".
    uint32 magnitude = n < 0 ? 0u - static_cast<uint32>(n) : static_cast<uint32>(n);
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08X", magnitude);
    std::string s(digits);
    while (s.size() > 1 && s[0] == '0') s.erase(0, 1);
    return (n < 0 ? "-$" : "$") + s;
}

bool ParseLong(const std::string& text, int32& value)
{
    size_t p = 0;
    while (p < text.size() && text[p] == ' ') ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    if (p >= text.size()) return false;
    if (text[p] == '$') {
        ++p;
        if (p >= text.size()) return false;
        unsigned long long v = 0;
        for (; p < text.size(); ++p) {
            char c = text[p];
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else
                return false;
            v = v * 16 + static_cast<unsigned>(d);
            // The check after each digit rejects a ninth significant digit: "$100000000" fails.
            if (v > 0xFFFFFFFFull) return false;
        }
        uint32 bits = static_cast<uint32>(v);
        // The sign applies to the bit pattern: "-$1" gives 0xFFFFFFFF, which is -1, and
        // "-$FFFFFFFF" gives 1.
        value = static_cast<int32>(negative ? 0u - bits : bits);
        return true;
    }
    long long v = 0;
    for (; p < text.size(); ++p) {
        char c = text[p];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Stopping above 2147483648 keeps the accumulator small while still letting "-2147483648"
        // through; the range check below rejects the positive form.
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v < -2147483648LL || v > 2147483647LL) return false;
    value = static_cast<int32>(v);
    return true;
}
