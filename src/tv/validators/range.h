// TRangeValidator: accepts whole numbers from min to max. While typing only
// digits and signs are let through ("-" only when min is negative).
#pragma once
#include "tv/validators/filter.h"

class TRangeValidator : public TFilterValidator {
public:
    TRangeValidator(int32 aMin, int32 aMax);

    int32 min;
    int32 max;

    // "Value not in the range <min> to <max>".
    void error() override;
    // s holds only valid characters, reads as a number (an optional sign and
    // at least one digit) and lies in min..max.
    bool isValid(const std::string& s) override;
    // With voTransfer the input line's data is the number as a 32-bit integer:
    // vtDataSize gives 4, vtGetData writes the number read from s (0 when s
    // is not a number), vtSetData sets s to the number in the buffer.
    // Without voTransfer nothing is transferred and 0 is returned.
    ushort transfer(std::string& s, void* buffer, TVTransfer flag) override;

    // The characters the range validator lets through for given limits.
    static TCharSet validCharsFor(int32 aMin);
    // Reads s as a number: an optional "+" or "-", then at least one digit.
    // False when s is not such a number or does not fit 32 bits.
    static bool parseNumber(const std::string& s, int32& value);

    // Record: TFilterValidator's, then min and max (32-bit each).
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

protected:
    explicit TRangeValidator(TStream& s);
};
