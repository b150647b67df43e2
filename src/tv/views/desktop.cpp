/*
 * The desktop group creates its background through the factory held by TDeskInit, cycles windows
 * on cmNext and cmPrev, and arranges the views that are both tileable and visible by cascading or
 * tiling them. Both arrangers first count the qualifying views, then reposition them between lock
 * and unlock.
 */
#include "tv/views/desktop.h"

#include "tv/views/background.h"

#include <cmath>

char TDeskTop::defaultBkgrnd = '\xB0';

TDeskTop::TDeskTop(const TRect& bounds) : TDeskInit(&TDeskTop::initBackground), TGroup(bounds)
{
    growMode = gfGrowHiX | gfGrowHiY;
    // A null factory, or a factory that returns null, leaves background null and inserts nothing.
    if (createBackground && (background = createBackground(getExtent())) != nullptr) insert(background);
}

void TDeskTop::shutDown()
{
    background = nullptr;
    TGroup::shutDown();
}

TBackground* TDeskTop::initBackground(TRect r) { return new TBackground(r, defaultBkgrnd); }

void TDeskTop::handleEvent(TEvent& event)
{
    TGroup::handleEvent(event);
    // Commands not handled below return without clearing, so other views still see them.
    if (event.what != evCommand) return;
    switch (event.message.command) {
    case cmNext:
        if (valid(cmReleasedFocus)) selectNext(false);
        break;
    case cmPrev:
        // The current view moves behind every view except the background.
        if (valid(cmReleasedFocus) && current) current->putInFrontOf(background);
        break;
    default:
        return;
    }
    clearEvent(event);
}

namespace {
bool isTileable(TView* p) { return (p->options & ofTileable) && (p->state & sfVisible); }
} // namespace

void TDeskTop::cascade(const TRect& r)
{
    int n = 0;
    TView* lastView = nullptr;
    forEach([&](TView* p) {
        if (isTileable(p)) {
            ++n;
            lastView = p;
        }
    });
    if (n == 0) return;
    TPoint min, max;
    lastView->sizeLimits(min, max);
    // Each view is offset by one cell more than the previous, so the last view's minimum size must
    // fit in r shrunk by n; for an 80-wide r and 3 views, min.x may be at most 77.
    if (min.x > r.b.x - r.a.x - n || min.y > r.b.y - r.a.y - n) {
        tileError();
        return;
    }
    // The first view visited gets offset n-1 and the last gets 0; every rectangle shares the
    // corner r.b.
    --n;
    lock();
    forEach([&](TView* p) {
        if (isTileable(p) && n >= 0) {
            TRect nr(r.a.x + n, r.a.y + n, r.b.x, r.b.y);
            p->locate(nr);
            --n;
        }
    });
    unlock();
}

void TDeskTop::tile(const TRect& r)
{
    int n = 0;
    forEach([&](TView* p) {
        if (isTileable(p)) ++n;
    });
    if (n == 0) return;
    // cols is the rounded-up square root and rows = ceil(n / cols): for n = 5, cols 3 and rows 2.
    int cols = static_cast<int>(std::sqrt(static_cast<double>(n)));
    if (cols * cols < n) ++cols;
    int rows = (n + cols - 1) / cols;
    int w = (r.b.x - r.a.x) / cols, h = (r.b.y - r.a.y) / rows;
    if (w < TPoint(minWinSizeX, 0).x || h < minWinSizeY) {
        tileError();
        return;
    }
    int i = 0;
    lock();
    forEach([&](TView* p) {
        if (!isTileable(p)) return;
        int c = i % cols, rr = i / cols;
        // Views fill row by row; the last column and row extend to r.b and take the remainder of
        // the integer division.
        TRect nr(r.a.x + c * w, r.a.y + rr * h, c == cols - 1 ? r.b.x : r.a.x + (c + 1) * w,
                 rr == rows - 1 ? r.b.y : r.a.y + (rr + 1) * h);
        p->locate(nr);
        ++i;
    });
    unlock();
}

void TDeskTop::tileError() {}
