#include "designstate/selection.h"

#include "tv/views/view.h"

#include <algorithm>

TSelectionList SelectionList;

bool TSelectionList::IsSelected(const TView* v) const { return std::find(items.begin(), items.end(), v) != items.end(); }

void TSelectionList::Insert(TView* v)
{
    if (v && !IsSelected(v)) items.push_back(v);
}

void TSelectionList::InsertFront(TView* v)
{
    if (v && !IsSelected(v)) items.insert(items.begin(), v);
}

void TSelectionList::Remove(const TView* v) { items.erase(std::remove(items.begin(), items.end(), v), items.end()); }

void TSelectionList::DeleteFirst()
{
    if (!items.empty()) items.erase(items.begin());
}

bool TSelectionList::SelectOnly(TView* v)
{
    if (items.size() == 1 && items.front() == v) return false;
    items.clear();
    if (v) items.push_back(v);
    return true;
}

void TSelectionList::MoveBy(int dx, int dy)
{
    for (TView* v : items) v->moveTo(v->origin.x + dx, v->origin.y + dy);
}
