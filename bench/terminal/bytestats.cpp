/*
 * Sorts bytes sent to a terminal into ASCII text, UTF-8 characters, cursor moves, SGR attribute
 * changes, repeats and other bytes. ByteStats::add adds byte counts, and for some kinds occurrence
 * counts, across any number of calls. escapeBytes turns such bytes into printable text for a dump.
 */
#include "bytestats.h"

#include <cstdio>

void ByteStats::add(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Only ESC followed by '[' starts a CSI here; a lone ESC, or ESC before any other byte, is
        // counted one byte at a time as other.
        if (c == 0x1b && i + 1 < s.size() && s[i + 1] == '[') {
            // CSI: parameters and intermediates up to a final byte 0x40-0x7E.
            std::size_t j = i + 2;
            while (j < s.size() && !(s[j] >= 0x40 && s[j] <= 0x7E)) ++j;
            const char final = j < s.size() ? s[j] : '\0';
            // Without a final byte the sequence runs to the end of the string, so len then covers
            // all the rest.
            const std::size_t len = (j < s.size() ? j + 1 : j) - i;
            if (final == 'H' || final == 'C') {
                cursorMoves += len;
                ++cursorMoveCount;
            } else if (final == 'm') {
                attributes += len;
                ++attributeCount;
            } else if (final == 'b') {
                repeats += len;
            } else {
                other += len;
            }
            i += len;
        } else if (c == '\r') {
            ++cursorMoves;
            ++cursorMoveCount;
            ++i;
        } else if (c >= 0x20 && c < 0x7F) {
            ++asciiText;
            ++i;
        } else if (c >= 0xC0) {
            // The lead byte gives the length, e.g. 0xE2 starts a 3-byte character; a character cut
            // off at the end counts only its remaining bytes, and stray continuation bytes
            // 0x80-0xBF fall to other.
            std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            if (i + len > s.size()) len = s.size() - i;
            utf8Text += len;
            ++utf8Chars;
            i += len;
        } else {
            ++other;
            ++i;
        }
    }
}

std::string escapeBytes(const std::string& bytes, int width)
{
    std::string out, line;
    for (unsigned char c : bytes) {
        char piece[8];
        if (c == 0x1b)
            std::snprintf(piece, sizeof piece, "\\e");
        else if (c == '\r')
            std::snprintf(piece, sizeof piece, "\\r");
        else if (c == '\\')
            std::snprintf(piece, sizeof piece, "\\\\");
        else if (c >= 0x20 && c < 0x7F)
            std::snprintf(piece, sizeof piece, "%c", c);
        else
            std::snprintf(piece, sizeof piece, "\\x%02X", c);
        // Start a new line before each escape sequence once the line is long.
        if (c == 0x1b && static_cast<int>(line.size()) >= width) {
            out += line;
            out += '\n';
            line.clear();
        }
        line += piece;
    }
    out += line;
    if (!line.empty()) out += '\n';
    return out;
}
