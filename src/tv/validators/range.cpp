/*
 * Accepts whole numbers in min..max on top of the character filter: the filter limits keystrokes
 * to digits and signs, and isValid then reads the full text with parseNumber and checks the
 * limits. transfer moves the value as a binary 32-bit integer between the text and a data record.
 */
#include "tv/validators/range.h"

#include <cstdint>
#include <cstring>

#include "tv/stream/stream.h"

TCharSet TRangeValidator::validCharsFor(int32 aMin)
{
    TCharSet set('0', '9');
    set += '+';
    // The set admits a sign in any position; parseNumber accepts one only at the start.
    if (aMin < 0)
        set += '-';
    return set;
}

TRangeValidator::TRangeValidator(int32 aMin, int32 aMax)
    : TFilterValidator(validCharsFor(aMin)), min(aMin), max(aMax)
{
}

TRangeValidator::TRangeValidator(TStream& s) : TFilterValidator(s)
{
    min = s.readLong();
    max = s.readLong();
}

void TRangeValidator::error()
{
    validatorMessage("Value not in the range " + std::to_string(min) + " to " + std::to_string(max));
}

bool TRangeValidator::parseNumber(const std::string& s, int32& value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // An empty string or a lone sign is not a number.
    if (i == s.size())
        return false;
    std::int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        v = v * 10 + (s[i] - '0');
        // The limit is 2147483648, the magnitude of INT32_MIN, so that value passes before
        // negation; longer digit runs stop here before the int64 could overflow.
        if (v > std::int64_t(INT32_MAX) + 1)
            return false;
    }
    if (negative)
        v = -v;
    // Rejects +2147483648, which passed the magnitude check.
    if (v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int32>(v);
    return true;
}

bool TRangeValidator::isValid(const std::string& s)
{
    int32 value = 0;
    return TFilterValidator::isValid(s) && parseNumber(s, value) && value >= min && value <= max;
}

ushort TRangeValidator::transfer(std::string& s, void* buffer, TVTransfer flag)
{
    if ((options & voTransfer) == 0)
        return 0;
    int32 value = 0;
    switch (flag) {
    case vtGetData:
        // Text that is not a number is stored as 0.
        if (!parseNumber(s, value))
            value = 0;
        // memcpy copies the bytes, so the buffer need not be aligned for int32; a null buffer
        // still gets the size returned.
        if (buffer)
            std::memcpy(buffer, &value, sizeof value);
        break;
    case vtSetData:
        if (buffer) {
            std::memcpy(&value, buffer, sizeof value);
            // The text is rewritten in plain decimal, for example 42 becomes "42".
            s = std::to_string(value);
        }
        break;
    case vtDataSize:
        break;
    }
    // All three flags return 4 once voTransfer is set.
    return sizeof(int32);
}

void TRangeValidator::store(TStream& s) const
{
    TFilterValidator::store(s);
    s.writeLong(min);
    s.writeLong(max);
}

TStreamable* TRangeValidator::load(TStream& s)
{
    return new TRangeValidator(s);
}
