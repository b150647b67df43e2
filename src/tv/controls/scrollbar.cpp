/*
 * Draws a bar from its five characters and maps value to a thumb cell with getPos, and a dragged
 * cell back to a value. Every change goes through setParams, which clamps, redraws, and calls
 * scrollDraw to broadcast cmScrollBarChanged only when the value moved. Clicks on arrows or page
 * areas repeat on auto events, thumb drags preview the thumb and set the value on release, the
 * wheel moves three arrow steps, and keys map to parts by orientation.
 */
#include "tv/controls/scrollbar.h"

#include "tv/controls/ctrltoarrow.h"
#include "tv/views/window.h"

#include <cstring>

namespace {
const TScrollChars vChars = {'\x1E', '\x1F', '\xB1', '\xFE', '\xB2'};
const TScrollChars hChars = {'\x11', '\x10', '\xB1', '\xFE', '\xB2'};

// (a * b + c / 2) / c without overflow of int.
int scaled(int a, int b, int c) { return static_cast<int>((static_cast<long long>(a) * b + c / 2) / c); }
} // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds)
{
    eventMask |= evMouseWheel;
    // A width of 1 makes it vertical; the grow modes keep each kind attached to the owner's right
    // or bottom edge as the owner resizes.
    if (size.x == 1) {
        growMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
        std::memcpy(chars, vChars, sizeof(chars));
    } else {
        growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
        std::memcpy(chars, hChars, sizeof(chars));
    }
}

TPalette& TScrollBar::getPalette() const
{
    static TPalette palette("\x04\x05\x05", 3);
    return palette;
}

void TScrollBar::draw() { drawPos(getPos()); }

void TScrollBar::drawPos(int pos)
{
    int s = getSize() - 1;
    TDrawBuffer b;
    b.moveChar(0, chars[0], static_cast<uchar>(getColor(2)), 1);
    // With an empty range there is no thumb; the whole interior uses chars[4].
    if (maxVal == minVal)
        b.moveChar(1, chars[4], static_cast<uchar>(getColor(1)), static_cast<ushort>(s - 1));
    else {
        b.moveChar(1, chars[2], static_cast<uchar>(getColor(1)), static_cast<ushort>(s - 1));
        // The thumb is written over the page fill at its cell.
        b.moveChar(static_cast<ushort>(pos), chars[3], static_cast<uchar>(getColor(3)), 1);
    }
    b.moveChar(static_cast<ushort>(s), chars[1], static_cast<uchar>(getColor(2)), 1);
    // A vertical bar has one cell a row; a horizontal one (of any height,
    // from a damaged file) the same line on each row.
    if (size.x == 1)
        writeBuf(0, 0, 1, size.y, b);
    else
        writeLine(0, 0, size.x, size.y, b);
}

int TScrollBar::getPos()
{
    int r = maxVal - minVal;
    if (r == 0) return 1;
    // Thumb cells run from 1 to size - 2. With size 12, range 0..100 and value 50: scaled(50, 9,
    // 100) = 5, plus 1 gives cell 6.
    return scaled(value - minVal, getSize() - 3, r) + 1;
}

int TScrollBar::getSize()
{
    int s = size.x == 1 ? size.y : size.x;
    // The floor of 3 keeps size - 3 from going negative.
    return s < 3 ? 3 : s;
}

int TScrollBar::getPartCode(TPoint mouse, const TRect& extent, int p, int s)
{
    if (!extent.contains(mouse)) return -1;
    int mark = size.x == 1 ? mouse.y : mouse.x;
    if (mark == p) return sbIndicator;
    int part;
    // Cell 0 is the first arrow, cells before the thumb page back, cells up to s page forward, and
    // s is the last arrow. Vertical bars add 4 to get the matching vertical code.
    if (mark < 1)
        part = sbLeftArrow;
    else if (mark < p)
        part = sbPageLeft;
    else if (mark < s)
        part = sbPageRight;
    else
        part = sbRightArrow;
    if (size.x == 1) part += 4;
    return part;
}

void TScrollBar::handleEvent(TEvent& event)
{
    TView::handleEvent(event);
    switch (event.what) {
    case evMouseDown: {
        message(owner, evBroadcast, cmScrollBarClicked, this);
        TRect extent = getExtent();
        // The extent is grown by one cell, so a mouse just outside the bar still counts.
        extent.grow(1, 1);
        int p = getPos();
        int s = getSize() - 1;
        int clickPart = getPartCode(makeLocal(event.mouse.where), extent, p, s);
        // Each repeat applies the step only while the mouse stays on the part first clicked; p is
        // refreshed so the page areas follow the moving thumb.
        if (clickPart != sbIndicator) {
            do {
                if (getPartCode(makeLocal(event.mouse.where), extent, p, s) == clickPart)
                    setValue(value + scrollStep(clickPart));
                p = getPos();
            } while (mouseEvent(event, evMouseAuto));
        } else {
            // While dragging, only the thumb is redrawn, at the mouse cell clamped to 1..s-1;
            // outside the extent it snaps back to the current position and the value stays
            // unchanged.
            bool tracking = false;
            do {
                TPoint mouse = makeLocal(event.mouse.where);
                tracking = extent.contains(mouse);
                int i;
                if (tracking) {
                    i = size.x == 1 ? mouse.y : mouse.x;
                    if (i <= 0) i = 1;
                    if (i >= s) i = s - 1;
                } else
                    i = getPos();
                if (i != p) {
                    drawPos(i);
                    p = i;
                }
            } while (mouseEvent(event, evMouseMove));
            // On release inside, the cell maps back to a value. With size 12, s becomes 9; cell 6
            // in 0..100 gives scaled(5, 100, 9) = 56. The s > 2 test avoids dividing by zero.
            if (tracking && s > 2) {
                s -= 2;
                setValue(scaled(p - 1, maxVal - minVal, s) + minVal);
            }
        }
        clearEvent(event);
        break;
    }
    case evMouseWheel: {
        // Wheel up gives a negative step, up or left; each notch moves three arrow steps.
        int part = (event.mouse.wheel & mwUp) ? sbLeftArrow : sbRightArrow;
        if (size.x == 1) part += 4;
        setValue(value + 3 * scrollStep(part));
        clearEvent(event);
        break;
    }
    case evKeyDown:
        if (state & sfVisible) {
            int clickPart = sbIndicator;
            int i = value;
            ushort key = ctrlToArrow(event.keyDown.keyCode);
            // A height of 1 means horizontal, so it takes left, right and home-style keys; any
            // other key returns without clearing the event.
            if (size.y == 1) {
                switch (key) {
                case kbLeft: clickPart = sbLeftArrow; break;
                case kbRight: clickPart = sbRightArrow; break;
                case kbCtrlLeft: clickPart = sbPageLeft; break;
                case kbCtrlRight: clickPart = sbPageRight; break;
                case kbHome: i = minVal; break;
                case kbEnd: i = maxVal; break;
                default: return;
                }
            } else {
                switch (key) {
                case kbUp: clickPart = sbUpArrow; break;
                case kbDown: clickPart = sbDownArrow; break;
                case kbPgUp: clickPart = sbPageUp; break;
                case kbPgDn: clickPart = sbPageDown; break;
                case kbCtrlPgUp: i = minVal; break;
                case kbCtrlPgDn: i = maxVal; break;
                default: return;
                }
            }
            message(owner, evBroadcast, cmScrollBarClicked, this);
            // Home and End style keys set i directly; setValue clamps the other results.
            if (clickPart != sbIndicator) i = value + scrollStep(clickPart);
            setValue(i);
            clearEvent(event);
        }
        break;
    default:
        break;
    }
}

void TScrollBar::scrollDraw() { message(owner, evBroadcast, cmScrollBarChanged, this); }

int TScrollBar::scrollStep(int part)
{
    // The part code's bit of value 2 chooses pgStep over arStep, and its bit of value 1 makes the
    // step positive.
    int step = (part & 2) ? pgStep : arStep;
    return (part & 1) ? step : -step;
}

void TScrollBar::setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep)
{
    // A max below min is raised to min, and the value is clamped into the range.
    if (aMax < aMin) aMax = aMin;
    if (aValue < aMin) aValue = aMin;
    if (aValue > aMax) aValue = aMax;
    int sValue = value;
    if (sValue != aValue || minVal != aMin || maxVal != aMax) {
        value = aValue;
        minVal = aMin;
        maxVal = aMax;
        drawView();
        // Changing only the range redraws the bar without notifying the owner.
        if (sValue != aValue) scrollDraw();
    }
    pgStep = aPgStep;
    arStep = aArStep;
}

void TScrollBar::setRange(int aMin, int aMax) { setParams(value, aMin, aMax, pgStep, arStep); }

void TScrollBar::setStep(int aPgStep, int aArStep) { setParams(value, minVal, maxVal, aPgStep, aArStep); }

void TScrollBar::setValue(int aValue) { setParams(aValue, minVal, maxVal, pgStep, arStep); }

TScrollBar* standardScrollBar(TWindow* w, ushort aOptions)
{
    TRect r = w->getExtent();
    // A horizontal bar sits on the bottom row inset 2 from each side; a vertical bar sits in the
    // right column inset 1 from the top and bottom.
    if (!(aOptions & sbVertical))
        r = TRect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
    else
        r = TRect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1);
    auto* s = new TScrollBar(r);
    w->insert(s);
    if (aOptions & sbHandleKeyboard) s->options |= ofPostProcess;
    return s;
}
