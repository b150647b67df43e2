/*
 * A line of maxViewWidth screen cells that the writers fill; every writer clips at the buffer's
 * end and silently drops cells beyond it. moveCStr reads "~" markup, and cstrlen gives the width
 * it shows.
 */
#include "tv/views/drawbuffer.h"

void TDrawBuffer::moveChar(ushort indent, char c, uchar attr, ushort count)
{
    // Writing stops at maxViewWidth, so any part of count beyond the buffer is dropped.
    for (int i = indent; i < indent + count && i < maxViewWidth; ++i) {
        if (c) data[i].ch = static_cast<uchar>(c);
        if (attr) data[i].attr = attr;
    }
}

ushort TDrawBuffer::moveStr(ushort indent, std::string_view str, uchar attr)
{
    return moveStr(indent, str, attr, maxViewWidth, 0);
}

ushort TDrawBuffer::moveStr(ushort indent, std::string_view str, uchar attr, ushort maxWidth, ushort offset)
{
    ushort n = 0;
    // With "hello", offset 2 and maxWidth 2, the writer puts "ll" and returns 2.
    for (size_t i = offset; i < str.size() && n < maxWidth && indent + n < maxViewWidth; ++i, ++n) {
        data[indent + n].ch = static_cast<uchar>(str[i]);
        if (attr) data[indent + n].attr = attr;
    }
    return n;
}

ushort TDrawBuffer::moveCStr(ushort indent, std::string_view str, ushort attrs)
{
    // With attrs 0x1F70, "~F~ile" writes F in 0x1F and "ile" in 0x70. Unlike the other writers,
    // this one always sets the attribute, even when it is 0.
    uchar attr[2] = {static_cast<uchar>(attrs & 0xFF), static_cast<uchar>(attrs >> 8)};
    int which = 0;
    ushort n = 0;
    for (char c : str) {
        if (c == '~') {
            which ^= 1;
            continue;
        }
        if (indent + n >= maxViewWidth) break;
        data[indent + n].ch = static_cast<uchar>(c);
        data[indent + n].attr = attr[which];
        ++n;
    }
    return n;
}

void TDrawBuffer::moveBuf(ushort indent, const void* source, uchar attr, ushort count)
{
    const uchar* s = static_cast<const uchar*>(source);
    // source must hold at least count bytes.
    for (int i = 0; i < count && indent + i < maxViewWidth; ++i) {
        data[indent + i].ch = s[i];
        if (attr) data[indent + i].attr = attr;
    }
}

void TDrawBuffer::putAttribute(ushort indent, uchar attr)
{
    // An index past the buffer is ignored.
    if (indent < maxViewWidth) data[indent].attr = attr;
}

void TDrawBuffer::putChar(ushort indent, char c)
{
    if (indent < maxViewWidth) data[indent].ch = static_cast<uchar>(c);
}

// Counts every character except "~": "~F~ile" gives 4, the cell count moveCStr writes when nothing
// is clipped.
int cstrlen(std::string_view s)
{
    int n = 0;
    for (char c : s)
        if (c != '~') ++n;
    return n;
}
