// TDrawBuffer: one line of cells that a view fills and then writes.
#pragma once
#include "tv/platform/backend.h"

#include <string_view>

const int maxViewWidth = 256;

class TDrawBuffer {
public:
    TScreenCell data[maxViewWidth];

    // `count` copies of c in attribute attr from indent; c == 0 keeps the
    // characters, attr == 0 keeps the attributes.
    void moveChar(ushort indent, char c, uchar attr, ushort count);
    // Characters of str from indent; attr == 0 keeps the attributes. Returns the cells written.
    ushort moveStr(ushort indent, std::string_view str, uchar attr);
    // The same, skipping `offset` characters of str and writing at most maxWidth cells.
    ushort moveStr(ushort indent, std::string_view str, uchar attr, ushort maxWidth, ushort offset = 0);
    // Characters of str where "~" toggles between the low byte of attrs (normal)
    // and the high byte (highlight). Returns the cells written.
    ushort moveCStr(ushort indent, std::string_view str, ushort attrs);
    // count bytes of source as characters; attr == 0 keeps the attributes.
    void moveBuf(ushort indent, const void* source, uchar attr, ushort count);
    void putAttribute(ushort indent, uchar attr);
    void putChar(ushort indent, char c);
};

// Length of a "~"-marked string as shown (without the tildes).
int cstrlen(std::string_view s);
