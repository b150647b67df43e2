/*
 * Shows the mouse position as text whenever Update sees the mouse move. Over its owner the point
 * is in owner coordinates with palette entry 1; elsewhere it is in desktop coordinates with entry
 * 2. In try or ordering mode the indicator hides instead.
 */
#include "design/positionindicator.h"

#include "designstate/designstate.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/eventqueue.h"

#include <cstdio>

TPositionIndicator::TPositionIndicator(const TRect& bounds) : TView(bounds) { growMode = gfGrowAll; }

TPalette& TPositionIndicator::getPalette() const
{
    static TPalette palette("\x08\x07", 2);
    return palette;
}

void TPositionIndicator::sizeLimits(TPoint& min, TPoint& max)
{
    TView::sizeLimits(min, max);
    // Eleven cells hold " X:nn Y:nn " with two-digit coordinates.
    min = {11, 1};
}

void TPositionIndicator::draw()
{
    TPoint p = owner ? owner->makeLocal(TEventQueue::mouseWhere) : TPoint();
    uchar color = 1;
    if (!owner || !owner->getExtent().contains(p)) {
        p = TProgram::deskTop ? TProgram::deskTop->makeLocal(TEventQueue::mouseWhere) : TEventQueue::mouseWhere;
        color = 2;
    }
    char text[64];
    std::snprintf(text, sizeof text, " X:%2d Y:%2d ", p.x, p.y);
    TDrawBuffer b;
    uchar attr = static_cast<uchar>(getColor(color));
    b.moveChar(0, ' ', attr, static_cast<ushort>(size.x));
    b.moveStr(0, text, attr);
    writeLine(0, 0, size.x, 1, b);
}

void TPositionIndicator::Update()
{
    if (TryMode || OrderingMode) {
        hide();
        // A value the mouse never takes makes the first Update after the mode ends see a change,
        // so it shows and draws the indicator again.
        LastPos.x = -99;
        return;
    }
    if (TEventQueue::mouseWhere != LastPos) {
        LastPos = TEventQueue::mouseWhere;
        show();
        drawView();
    }
}
