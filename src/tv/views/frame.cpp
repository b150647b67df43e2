/*
 * Draws a window's border and turns mouse presses on it into window actions. draw() builds each
 * row in a TDrawBuffer. frameLine lays down the edge characters, and boxLines and addBoxLines
 * overlay the boxes around the owner's framed sub-views. The top row then gets the window number,
 * title and icons, and the bottom row the resize mark. Line style and colours follow sfDragging
 * and sfActive, and setState redraws when either changes; handleEvent sends presses on the top row
 * or bottom-right corner to close, zoom, move or resize.
 */
#include "tv/views/frame.h"

#include "tv/views/group.h"
#include "tv/views/window.h"

#include <algorithm>
#include <vector>

namespace {
// Corner, line and side characters of the single (passive) and double (active) frame.
const uchar single[9] = {0xDA, 0xC4, 0xBF, 0xB3, ' ', 0xB3, 0xC0, 0xC4, 0xD9};
const uchar dbl[9] = {0xC9, 0xCD, 0xBB, 0xBA, ' ', 0xBA, 0xC8, 0xCD, 0xBC};
const char closeIcon[] = "[~\xFE~]";
const char zoomIcon[] = "[~\x18~]";
const char unZoomIcon[] = "[~\x12~]";
const char dragIcon[] = "~\xC4\xD9~";

// row selects three consecutive entries of a nine-entry table: left end, fill and right end. The
// fill is written across the whole width first and the ends over it, so a width of 1 keeps only
// the left end and the right end needs width > 1.
void frameLine(TDrawBuffer& b, int width, const uchar* chars, int row, uchar attr)
{
    const uchar* c = chars + row * 3;
    b.moveChar(0, static_cast<char>(c[1]), attr, static_cast<ushort>(width));
    b.putChar(0, static_cast<char>(c[0]));
    if (width > 1) b.putChar(static_cast<ushort>(width - 1), static_cast<char>(c[2]));
}

// The lines a cell of a box joins: up, down, left, right.
enum : uchar { lineUp = 1, lineDown = 2, lineLeft = 4, lineRight = 8 };

// Single-line box characters by the lines they join.
uchar boxChar(uchar lines)
{
    static const uchar chars[16] = {' ',  0xB3, 0xB3, 0xB3, 0xC4, 0xD9, 0xBF, 0xB4,
                                    0xC4, 0xC0, 0xDA, 0xC3, 0xC4, 0xC1, 0xC2, 0xC5};
    // The index is the OR of the lineUp, lineDown, lineLeft and lineRight bits, so each of the 16
    // combinations has one entry; masking with 15 keeps higher bits from reaching past the table.
    return chars[lines & 15];
}

// The lines that the boxes around the owner's ofFramed sub-views draw in one
// row of the frame: each box runs one cell outside its view.
std::vector<uchar> boxLines(const TGroup* owner, const TView* frame, int row, int width)
{
    // One mask per column, all zero for an owner with no sub-views or a negative width. Example: a
    // view with bounds (5,3)-(15,8) has its box at columns 4 to 15 and rows 2 to 8. Row 2 gets
    // lineDown|lineRight at 4, lineDown|lineLeft at 15 and lineLeft|lineRight at 5 to 14, and rows
    // 3 to 7 get lineUp|lineDown at 4 and 15.
    std::vector<uchar> lines(static_cast<std::size_t>(std::max(width, 0)), 0);
    if (!owner || !owner->last) return lines;
    auto mark = [&](int x, uchar l) {
        if (x >= 0 && x < width) lines[static_cast<std::size_t>(x)] |= l;
    };
    // The ring is walked once, from first() through last; masks of overlapping boxes are ORed
    // together, and mark drops columns outside the row.
    for (TView* v = owner->last->next;; v = v->next) {
        if (v != frame && (v->options & ofFramed) && (v->state & sfVisible)) {
            const TRect r = v->getBounds();
            const int left = r.a.x - 1, right = r.b.x, top = r.a.y - 1, bottom = r.b.y;
            if (row == top || row == bottom) {
                const uchar side = row == top ? lineDown : lineUp;
                mark(left, side | lineRight);
                mark(right, side | lineLeft);
                for (int x = left + 1; x < right; ++x) mark(x, lineLeft | lineRight);
            } else if (row > top && row < bottom) {
                mark(left, lineUp | lineDown);
                mark(right, lineUp | lineDown);
            }
        }
        if (v == owner->last) break;
    }
    return lines;
}

// Puts the boxes' lines into a frame row: single lines inside, a junction
// where a line meets the frame's own edge.
void addBoxLines(TDrawBuffer& b, const std::vector<uchar>& lines, bool active, bool topOrBottom, bool top)
{
    const int width = static_cast<int>(lines.size());
    for (int x = 0; x < width; ++x) {
        const uchar l = lines[static_cast<std::size_t>(x)];
        if (!l) continue;
        // On the top and bottom rows the edge columns keep the frame's corners.
        const bool edge = x == 0 || x == width - 1;
        if (topOrBottom) {
            // A box's side meeting the top or bottom line.
            if (!edge && (l & (top ? lineDown : lineUp)))
                b.putChar(static_cast<ushort>(x), static_cast<char>(top ? (active ? 0xD1 : 0xC2) : (active ? 0xCF : 0xC1)));
        } else if (edge) {
            // On a middle row only a box line running inward from a side gets a junction; other
            // marks at the sides leave the frame's side as drawn.
            if (x == 0 && (l & lineRight)) b.putChar(0, static_cast<char>(active ? 0xC7 : 0xC3));
            if (x == width - 1 && (l & lineLeft))
                b.putChar(static_cast<ushort>(x), static_cast<char>(active ? 0xB6 : 0xB4));
        } else {
            b.putChar(static_cast<ushort>(x), static_cast<char>(boxChar(l)));
        }
    }
}
} // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds)
{
    growMode = gfGrowHiX | gfGrowHiY;
    eventMask |= evBroadcast;
}

TPalette& TFrame::getPalette() const
{
    static TPalette palette("\x01\x01\x02\x02\x03", 5);
    return palette;
}

void TFrame::draw()
{
    auto* win = dynamic_cast<TWindow*>(owner);
    uchar flags = win ? win->flags : 0;
    ushort cFrame, cTitle;
    const uchar* chars;
    if (state & sfDragging) {
        cFrame = 0x0505;
        cTitle = 0x0005;
        chars = single;
    } else if (!(state & sfActive)) {
        cFrame = 0x0101;
        cTitle = 0x0002;
        chars = single;
    } else {
        cFrame = 0x0503;
        cTitle = 0x0004;
        chars = dbl;
    }
    // Each byte of the pairs above is a palette index that getColor maps on its own; frameLine and
    // moveBuf use only the low byte, while moveCStr gets both.
    cFrame = getColor(cFrame);
    cTitle = getColor(cTitle);
    int width = size.x;
    // Room left for the title: width 40 with close or zoom and window number 3 gives 40 - 10 - 6 -
    // 4 = 20 columns.
    int l = width - 10;
    if (flags & (wfClose | wfZoom)) l -= 6;
    const bool active = chars == dbl;
    TDrawBuffer b;
    frameLine(b, width, chars, 0, static_cast<uchar>(cFrame));
    addBoxLines(b, boxLines(owner, this, 0, width), active, true, true);
    if (win && win->number != wnNoNumber && win->number < 10) {
        l -= 4;
        // The number sits at width - 7 beside the zoom icon, else at width - 3; with width 40 that
        // is column 33 or 37.
        int i = (flags & wfZoom) ? 7 : 3;
        if (width - i >= 0) b.putChar(static_cast<ushort>(width - i), static_cast<char>('0' + win->number));
    }
    if (win) {
        const char* title = win->getTitle(static_cast<short>(l));
        if (title && *title) {
            int len = std::max(0, std::min(static_cast<int>(std::char_traits<char>::length(title)), width - 10));
            // Centred with a blank on each side: width 40 and a 12-character title give i = 14,
            // with blanks at 13 and 26. len is held to width - 10, and when i drops below 1 the
            // title is left out.
            int i = (width - len) >> 1;
            if (i >= 1) {
                b.putChar(static_cast<ushort>(i - 1), ' ');
                b.moveBuf(static_cast<ushort>(i), title, static_cast<uchar>(cTitle), static_cast<ushort>(len));
                b.putChar(static_cast<ushort>(i + len), ' ');
            }
        }
    }
    if (state & sfActive) {
        if (flags & wfClose) b.moveCStr(2, closeIcon, cFrame);
        if ((flags & wfZoom) && width >= 5) {
            TPoint minSize, maxSize;
            owner->sizeLimits(minSize, maxSize);
            // The un-zoom icon shows while the window's size equals the largest size its
            // sizeLimits allow.
            b.moveCStr(static_cast<ushort>(width - 5), owner->size == maxSize ? unZoomIcon : zoomIcon, cFrame);
        }
    }
    writeLine(0, 0, size.x, 1, b);
    for (int i = 1; i <= size.y - 2; ++i) {
        frameLine(b, width, chars, 1, static_cast<uchar>(cFrame));
        addBoxLines(b, boxLines(owner, this, i, width), active, false, false);
        writeLine(0, i, size.x, 1, b);
    }
    frameLine(b, width, chars, 2, static_cast<uchar>(cFrame));
    addBoxLines(b, boxLines(owner, this, size.y - 1, width), active, true, false);
    if ((state & sfActive) && (flags & wfGrow) && width >= 2) b.moveCStr(static_cast<ushort>(width - 2), dragIcon, cFrame);
    // With a height of 1 the bottom row would land on row 0, so it is written only when size.y >
    // 1.
    if (size.y > 1) writeLine(0, size.y - 1, size.x, 1, b);
}

void TFrame::dragWindow(TEvent& event, uchar mode)
{
    // The window may be dragged anywhere within its owner's extent, held to its own size limits.
    TRect limits = owner->owner->getExtent();
    TPoint min, max;
    owner->sizeLimits(min, max);
    owner->dragView(event, owner->dragMode | mode, limits, min, max);
    clearEvent(event);
}

void TFrame::handleEvent(TEvent& event)
{
    TView::handleEvent(event);
    auto* win = dynamic_cast<TWindow*>(owner);
    // Only a mouse-down on a frame whose owner is a TWindow is handled here.
    if (!win || event.what != evMouseDown) return;
    TPoint mouse = makeLocal(event.mouse.where);
    if (mouse.y == 0) {
        // Columns 2 to 4 of the top row are where draw puts the close icon.
        if ((win->flags & wfClose) && (state & sfActive) && mouse.x >= 2 && mouse.x <= 4) {
            // The close icon acts when the button is released over it.
            while (mouseEvent(event, evMouseMove)) mouse = makeLocal(event.mouse.where);
            mouse = makeLocal(event.mouse.where);
            // A release away from columns 2 to 4 still consumes the press but posts no cmClose.
            if (mouse.y == 0 && mouse.x >= 2 && mouse.x <= 4) postMessage(this, evCommand, cmClose, owner);
            clearEvent(event);
        } else if ((win->flags & wfZoom) && (state & sfActive) &&
                   ((mouse.x >= size.x - 5 && mouse.x <= size.x - 3) || (event.mouse.eventFlags & meDoubleClick))) {
            // Reached for a press on the zoom icon columns (width - 5 to width - 3) or a
            // double-click elsewhere on the top row; the command reaches the window through the
            // event queue.
            postMessage(this, evCommand, cmZoom, owner);
            clearEvent(event);
        } else if (win->flags & wfMove) {
            dragWindow(event, dmDragMove);
        }
    } else if ((state & sfActive) && mouse.x >= size.x - 2 && mouse.y >= size.y - 1) {
        if (win->flags & wfGrow) dragWindow(event, dmDragGrow);
    }
}

void TFrame::setState(ushort aState, bool enable)
{
    TView::setState(aState, enable);
    // The frame's style depends on both states, so either change redraws it.
    if (aState & (sfActive | sfDragging)) drawView();
}
