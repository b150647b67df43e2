/*
 * Converts between characters and 16-bit key codes, whose high byte is the scan code from the
 * tables below and whose low byte is the character. Alt codes carry no character; Ctrl-letter
 * codes carry the control character 1..26.
 */
#include "tv/base/keys.h"

#include <cctype>

namespace {
// Scan codes of the letters A..Z.
const uchar letterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                              0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
// Scan codes of the digits 0..9 on the main keyboard.
const uchar digitScan[10] = {0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};
} // namespace

uchar scanCodeOf(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    // The u < 128 test limits isalpha and toupper to ASCII, so the table index stays within 0..25;
    // anything other than a letter or digit gives 0.
    if (u < 128 && std::isalpha(u)) return letterScan[std::toupper(u) - 'A'];
    if (c >= '0' && c <= '9') return digitScan[c - '0'];
    return 0;
}

char getAltChar(ushort keyCode)
{
    // A code with a character in its low byte is not an Alt code; for Alt-A the code is 0x1E00,
    // which passes this test and maps back to 'A'.
    if ((keyCode & 0xFF) != 0) return 0;
    uchar scan = keyCode >> 8;
    for (int i = 0; i < 26; ++i)
        if (letterScan[i] == scan) return static_cast<char>('A' + i);
    // Scan codes 0x78..0x80 map in order to '1'..'9', the same range getAltCode produces.
    if (scan >= 0x78 && scan <= 0x80) return static_cast<char>('1' + (scan - 0x78));
    if (scan == 0x81) return '0';
    if (scan == 0x02) return 0; // Alt-Space is not a letter
    return 0;
}

ushort getAltCode(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 128 && std::isalpha(u)) return static_cast<ushort>(letterScan[std::toupper(u) - 'A'] << 8);
    if (c >= '1' && c <= '9') return static_cast<ushort>((0x78 + (c - '1')) << 8);
    if (c == '0') return kbAlt0;
    return 0;
}

ushort getCtrlCode(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 128 && std::isalpha(u)) {
        int i = std::toupper(u) - 'A';
        // For 'c' the index is 2, so the low byte is 3 and the high byte is 0x2E, giving 0x2E03.
        return static_cast<ushort>((letterScan[i] << 8) | (i + 1));
    }
    return 0;
}

char getCtrlChar(ushort keyCode)
{
    uchar ch = keyCode & 0xFF;
    // Only the low byte is examined, so any code whose character is 1..26 maps to a letter,
    // whatever its scan code; 3 gives 'C'.
    if (ch >= 1 && ch <= 26) return static_cast<char>('A' + ch - 1);
    return 0;
}
