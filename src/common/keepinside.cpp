/*
 * Works out a size clipped to the area and an origin clamped into it, then moves the view only
 * when these bounds differ from its current ones.
 */
#include "common/keepinside.h"

#include "tv/views/view.h"

#include <algorithm>

bool KeepInside(TView* v, const TRect& area, bool shrink)
{
    const TRect before = v->getBounds();
    TPoint size = v->size;
    if (shrink) {
        size.x = std::min(size.x, area.b.x - area.a.x);
        size.y = std::min(size.y, area.b.y - area.a.y);
    }
    // An axis shorter than the view pins it at the low edge; otherwise the origin is clamped, e.g.
    // origin 70, length 20, area 0..80 gives 60.
    auto place = [](int origin, int length, int low, int high) {
        if (length > high - low) return low;
        return std::clamp(origin, low, high - length);
    };
    const int x = place(v->origin.x, size.x, area.a.x, area.b.x);
    const int y = place(v->origin.y, size.y, area.a.y, area.b.y);
    TRect r(x, y, x + size.x, y + size.y);
    if (r != before) v->locate(r);
    // The result is checked against the bounds after locate, not against r, since locate may not
    // apply r as given.
    return v->getBounds() != before;
}
