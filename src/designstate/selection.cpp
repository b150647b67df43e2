/*
 * Keeps the selection twice, in a vector for order and in a hash set for membership. Each insert
 * and removal changes the set first and touches the vector only when the set changed, so both
 * always hold the same views.
 */
#include "designstate/selection.h"

#include "tv/views/group.h"

#include <algorithm>

TSelectionList SelectionList;

bool TSelectionList::IsSelected(const TView* v) const { return members.count(v) != 0; }

void TSelectionList::Insert(TView* v)
{
    if (v && members.insert(v).second) items.push_back(v);
}

void TSelectionList::InsertFront(TView* v)
{
    if (v && members.insert(v).second) items.insert(items.begin(), v);
}

void TSelectionList::Remove(const TView* v)
{
    // The find always succeeds, since the set held v.
    if (members.erase(v)) items.erase(std::find(items.begin(), items.end(), v));
}

void TSelectionList::DeleteFirst()
{
    if (!items.empty()) Remove(items.front());
}

bool TSelectionList::SelectOnly(TView* v)
{
    if (items.size() == 1 && items.front() == v) return false;
    Clear();
    Insert(v);
    return true;
}

void TSelectionList::MoveBy(int dx, int dy)
{
    for (TView* v : items) {
        if (v->owner && v->owner->lockFlag) {
            TRect r = v->getBounds();
            r.move(dx, dy);
            v->setBounds(r);
        } else {
            v->moveTo(v->origin.x + dx, v->origin.y + dy);
        }
    }
}
