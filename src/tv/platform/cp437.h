// Code page 437, the character set views draw with, and its Unicode forms.
#pragma once
#include "tv/base/types.h"

#include <cstddef>
#include <string>

// Unicode code point shown for a code page 437 byte. 0x00 shows as a space,
// 0x01-0x1F and 0x7F as the classic PC glyphs.
char32_t cp437ToUnicode(uchar ch);

// Code page 437 byte of a typed Unicode character; 0 when the code page has no
// such character. Plain ASCII maps to itself.
uchar unicodeToCp437(char32_t cp);

// Writes the UTF-8 form of a code point into `out` (room for 4 bytes) and
// returns its length; invalid code points give U+FFFD.
std::size_t encodeUtf8(char32_t cp, char* out);

// Appends the UTF-8 form of a code page 437 byte.
void appendCp437Utf8(std::string& out, uchar ch);
