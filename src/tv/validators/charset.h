// TCharSet: a set of the 256 character codes, kept as Pascal keeps a
// "set of Char": 32 bytes, character c is bit c mod 8 of byte c div 8.
#pragma once
#include <array>

#include "tv/base/types.h"

class TCharSet {
public:
    std::array<uchar, 32> bytes{};

    TCharSet() = default;
    // The characters lo..hi (nothing when lo > hi).
    TCharSet(uchar lo, uchar hi) { addRange(lo, hi); }

    bool has(uchar c) const { return (bytes[c >> 3] >> (c & 7)) & 1; }
    bool has(char c) const { return has(static_cast<uchar>(c)); }

    TCharSet& operator+=(uchar c)
    {
        bytes[c >> 3] |= uchar(1u << (c & 7));
        return *this;
    }
    TCharSet& operator+=(char c) { return *this += static_cast<uchar>(c); }
    TCharSet& operator-=(uchar c)
    {
        bytes[c >> 3] &= uchar(~(1u << (c & 7)));
        return *this;
    }
    TCharSet& operator-=(char c) { return *this -= static_cast<uchar>(c); }
    TCharSet& addRange(uchar lo, uchar hi)
    {
        for (unsigned c = lo; c <= hi; ++c)
            *this += static_cast<uchar>(c);
        return *this;
    }

    bool operator==(const TCharSet& other) const = default;
};
