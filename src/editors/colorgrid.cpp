/*
 * Draws a grid of colour cells and turns mouse drags and arrow keys into a chosen colour,
 * broadcasting each choice to the owning dialog with the colour number packed into the event's
 * info pointer. A cmColorAttrSet broadcast moves the mark without broadcasting back.
 * WithForeground and WithBackground are the attribute edits those choices lead to in the sample.
 */
#include "editors/colorselect.h"

#include "tv/controls/ctrltoarrow.h"
#include "tv/views/group.h"

#include <cstdint>

namespace {
const char block = '\xDB', mark = '\x08';
const uchar gridBackground = 0x70;
const int cellWidth = 3, cellsPerRow = 4;

// Packs a small number into a pointer-sized info value; the receivers cast it back to an integer.
void* asInfo(unsigned n) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(n)); }
} // namespace

uchar WithForeground(uchar attr, unsigned color) { return static_cast<uchar>((attr & 0xF0) | (color & 0x0F)); }
uchar WithBackground(uchar attr, unsigned color)
{
    // Keeps blink and foreground (mask 0x8F) and puts the low three bits of the colour in bits 4
    // to 6: attr 0x8F with colour 9 gives 0x9F, because 9 is cut to 1.
    return static_cast<uchar>(((color << 4) & 0x70) | (attr & 0x8F));
}

TColorGrid::TColorGrid(const TRect& bounds, uchar aKind) : TView(bounds), kind(aKind)
{
    options |= ofSelectable | ofFirstClick | ofFramed;
    eventMask |= evBroadcast;
}

void TColorGrid::draw()
{
    TDrawBuffer b;
    for (int r = 0; r < size.y; ++r) {
        b.moveChar(0, ' ', gridBackground, static_cast<ushort>(size.x));
        if (r < cellsPerRow)
            for (int c = 0; c < cellsPerRow; ++c) {
                const unsigned colorHere = static_cast<unsigned>(cellsPerRow * r + c);
                const ushort x = static_cast<ushort>(c * cellWidth);
                // Each cell is three block characters whose attribute is the colour number itself,
                // so the cell shows that colour as foreground on black.
                b.moveChar(x, block, static_cast<uchar>(colorHere), cellWidth);
                if (colorHere == color) {
                    b.putChar(static_cast<ushort>(x + 1), mark);
                    // Black on black would hide the mark.
                    if (colorHere == 0) b.putAttribute(static_cast<ushort>(x + 1), gridBackground);
                }
            }
        writeLine(0, r, size.x, 1, b);
    }
}

unsigned TColorGrid::Left(unsigned c, unsigned max) { return c == 0 ? max : c - 1; }
unsigned TColorGrid::Right(unsigned c, unsigned max) { return c >= max ? 0 : c + 1; }
// With max 15, Up from 1 gives 12 (the bottom of column 0) and Up from 0 gives 15, so the columns
// are linked into one loop.
unsigned TColorGrid::Up(unsigned c, unsigned max)
{
    if (c >= 4) return c - 4;
    if (c == 0) return max;
    return c + max - 4;
}
// With max 15, Down from 12 gives 1 and Down from 15 gives 0; with max 7, Down from 4 gives 1.
unsigned TColorGrid::Down(unsigned c, unsigned max)
{
    if (c + 3 < max) return c + 4;
    if (c == max) return 0;
    return c + 4 - max;
}

void TColorGrid::choose(unsigned c)
{
    color = static_cast<uchar>(c);
    // Every choice is broadcast, even of the colour already held, so that the sample repaints.
    message(owner, evBroadcast, kind == foregroundGrid ? cmColorForeChosen : cmColorBackChosen, asInfo(color));
    drawView();
}

void TColorGrid::handleEvent(TEvent& event)
{
    TView::handleEvent(event);
    const unsigned max = maxColor();
    switch (event.what) {
    case evMouseDown: {
        const uchar before = color;
        // While the button is held, each move picks the cell under the mouse; outside the view or
        // past the last colour, the colour from before the press comes back.
        do {
            unsigned c = before;
            if (mouseInView(event.mouse.where)) {
                const TPoint p = makeLocal(event.mouse.where);
                c = static_cast<unsigned>(p.x / cellWidth + cellsPerRow * p.y);
                if (c > max) c = before;
            }
            if (c != color) choose(c);
        } while (mouseEvent(event, evMouseMove));
        // After release the final colour is broadcast once more, even when it did not change.
        choose(color);
        clearEvent(event);
        break;
    }
    case evKeyDown: {
        unsigned c;
        switch (ctrlToArrow(event.keyDown.keyCode)) {
        case kbLeft: c = Left(color, max); break;
        case kbRight: c = Right(color, max); break;
        case kbUp: c = Up(color, max); break;
        case kbDown: c = Down(color, max); break;
        // Keys other than the arrows (after the Ctrl-letter mapping) leave the event uncleared for
        // other views.
        default: return;
        }
        choose(c);
        clearEvent(event);
        break;
    }
    case evBroadcast:
        if (event.message.command == cmColorAttrSet) {
            const auto attr = static_cast<uchar>(reinterpret_cast<std::uintptr_t>(event.message.infoPtr));
            // Sets only this grid's part of the attribute without calling choose, so no broadcast
            // goes back to the sample.
            color = static_cast<uchar>(kind == foregroundGrid ? ForegroundOf(attr) : BackgroundOf(attr));
            drawView();
        }
        break;
    default:
        break;
    }
}
