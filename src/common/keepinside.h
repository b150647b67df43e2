// Placing a view inside an area of the screen.
#pragma once

class TView;
class TRect;

// Moves V so that it lies inside Area (in its owner's coordinates) on each
// axis where it fits; on an axis where it does not, V starts at Area's left
// or top edge so that its title and first fields show. With Shrink, a V
// larger than Area is made smaller to fit, as far as its size limits allow.
// True when V's bounds changed.
bool KeepInside(TView* v, const TRect& area, bool shrink);
