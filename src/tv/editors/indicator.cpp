/*
 * Draws an editor's position as one row of frame characters, a double line normally and a single
 * line while dragged, with a mark in column 0 when the text is modified; setValue and setState
 * redraw only when what is shown changes.
 */
#include "tv/editors/indicator.h"

#include <string>

namespace {
const char normalFrame = '\xCD'; // double line, as the frame of an active window
const char dragFrame = '\xC4';   // single line while the window is dragged
const char modifiedMark = '\x0F';
} // namespace

// Both vertical edges follow the owner's bottom edge, so the row stays at the bottom when the
// window is resized.
TIndicator::TIndicator(const TRect& bounds) : TView(bounds) { growMode = gfGrowLoY | gfGrowHiY; }

TPalette& TIndicator::getPalette() const
{
    static TPalette palette("\x02\x03", 2);
    return palette;
}

void TIndicator::draw()
{
    uchar color;
    char frame;
    if (!(state & sfDragging)) {
        color = static_cast<uchar>(getColor(1));
        frame = normalFrame;
    } else {
        color = static_cast<uchar>(getColor(2));
        frame = dragFrame;
    }
    TDrawBuffer b;
    b.moveChar(0, frame, color, static_cast<ushort>(size.x));
    if (modified) b.putChar(0, modifiedMark);
    std::string s = " " + std::to_string(location.y + 1) + ":" + std::to_string(location.x + 1) + " ";
    // The colon stays in column 8 while the numbers grow.
    int x = 8 - static_cast<int>(s.find(':'));
    b.moveStr(static_cast<ushort>(x < 0 ? 0 : x), s, color);
    writeBuf(0, 0, size.x, 1, b);
}

void TIndicator::setState(ushort aState, bool enable)
{
    TView::setState(aState, enable);
    if (aState == sfDragging) drawView();
}

void TIndicator::setValue(const TPoint& aLocation, bool aModified)
{
    if (location != aLocation || modified != aModified) {
        location = aLocation;
        modified = aModified;
        drawView();
    }
}
