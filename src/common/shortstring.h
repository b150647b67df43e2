// TShortString<N>: a length-prefixed string with room for N characters, laid
// out as in the designer's packed records (N + 1 bytes).
#pragma once
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

template <unsigned N>
struct TShortString {
    unsigned char length = 0;
    char text[N] = {};

    std::string get() const { return std::string(text, std::min<unsigned>(length, N)); }
    // Longer values are cut to N characters.
    void set(std::string_view s)
    {
        length = static_cast<unsigned char>(std::min<size_t>(s.size(), N));
        std::memcpy(text, s.data(), length);
        std::memset(text + length, 0, N - length);
    }
    bool empty() const { return length == 0; }
    // A length beyond the room (from a damaged file) is cut to N.
    void fixLength()
    {
        if (length > N) length = static_cast<unsigned char>(N);
    }
};
static_assert(sizeof(TShortString<80>) == 81);
static_assert(sizeof(TShortString<25>) == 26);
