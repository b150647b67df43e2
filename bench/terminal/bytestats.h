// Sorts terminal output bytes by what they do, to show where the bytes of a
// screen update go, and prints them readably.
#pragma once
#include <string>

struct ByteStats {
    unsigned long long asciiText = 0;   // printable ASCII characters
    unsigned long long utf8Text = 0;    // bytes of multi-byte UTF-8 characters
    unsigned long long utf8Chars = 0;   // how many such characters
    unsigned long long cursorMoves = 0; // bytes of ESC [ .. H, ESC [ .. C and CR
    unsigned long long cursorMoveCount = 0;
    unsigned long long attributes = 0; // bytes of ESC [ .. m
    unsigned long long attributeCount = 0;
    unsigned long long repeats = 0; // bytes of ESC [ n b
    unsigned long long other = 0;   // any other control sequence or byte

    void add(const std::string& bytes);
    unsigned long long total() const { return asciiText + utf8Text + cursorMoves + attributes + repeats + other; }
};

// `bytes` with control characters and non-ASCII bytes written as escapes
// (\e, \r, \xNN), wrapped at about `width` columns.
std::string escapeBytes(const std::string& bytes, int width);
