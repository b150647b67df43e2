/*
 * Re-inserts a centred view at its own Z-order place, which makes the insertion centre it again.
 */
#include "common/recentre.h"

#include "tv/views/group.h"

void Recentre(TView* v)
{
    if (!v || !v->owner || !(v->options & (ofCenterX | ofCenterY))) return;
    TGroup* owner = v->owner;
    // Taken before remove, while V still has its place in the owner.
    TView* behind = v->nextView();
    owner->remove(v);
    owner->insertBefore(v, behind);
}
