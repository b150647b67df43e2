/*
 * Helpers shared by all design controls: the selection-colour test, the checks each load runs
 * last, and the view-field copy used by conversions.
 */
#include "controls/designcontrol.h"

#include "designstate/designstate.h"
#include "designstate/selection.h"

#include <algorithm>

bool ShowsSelected(const TView* v)
{
    return SelectionList.IsSelected(v) || ((v->state & sfSelected) && !TryMode);
}

void CheckLoadedControl(TView* v)
{
    v->eventMask |= evBroadcast;
    TPoint min, max;
    v->sizeLimits(min, max);
    // std::clamp needs a lower bound not above the upper; with min.x 10 and max.x 5 the size
    // becomes 10.
    v->size.x = std::clamp(v->size.x, min.x, std::max(min.x, max.x));
    v->size.y = std::clamp(v->size.y, min.y, std::max(min.y, max.y));
    v->origin.x = std::clamp(v->origin.x, -maxDesignCoordinate, maxDesignCoordinate);
    v->origin.y = std::clamp(v->origin.y, -maxDesignCoordinate, maxDesignCoordinate);
}

void CopyViewFields(TView& to, const TView& from)
{
    to.origin = from.origin;
    to.size = from.size;
    to.cursor = from.cursor;
    to.growMode = from.growMode;
    to.dragMode = from.dragMode;
    to.helpCtx = from.helpCtx;
    // A converted view starts unfocused and inactive, whatever the source's state.
    to.state = from.state & ~(sfActive | sfSelected | sfFocused | sfExposed);
    to.options = from.options;
    to.eventMask = from.eventMask;
}
