#include "designstate/selection.h"

#include <algorithm>

TSelectionList SelectionList;

bool TSelectionList::IsSelected(const TView* v) const { return std::find(items.begin(), items.end(), v) != items.end(); }

void TSelectionList::Insert(TView* v)
{
    if (v && !IsSelected(v)) items.push_back(v);
}

void TSelectionList::Remove(const TView* v) { items.erase(std::remove(items.begin(), items.end(), v), items.end()); }

void TSelectionList::SelectOnly(TView* v)
{
    items.clear();
    if (v) items.push_back(v);
}
