/*
 * A view that paints its whole area with one pattern character in color 1 of its palette, and
 * grows with its owner on the right and bottom edges.
 */
#include "tv/views/background.h"

TBackground::TBackground(const TRect& bounds, char aPattern) : TView(bounds), pattern(aPattern)
{
    growMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::draw()
{
    TDrawBuffer b;
    b.moveChar(0, pattern, static_cast<uchar>(getColor(1)), static_cast<ushort>(size.x));
    // The single buffered line is written to every one of the size.y rows.
    writeLine(0, 0, size.x, size.y, b);
}

TPalette& TBackground::getPalette() const
{
    static TPalette palette("\x01", 1);
    return palette;
}
