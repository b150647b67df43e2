// TSelectionList: the selected design controls, in selection order. It does
// not own them. The first member is the one that takes the focus when the
// focused member leaves the list. Callers redraw the design dialog after a
// change.
#pragma once
#include <cstddef>
#include <unordered_set>
#include <vector>

class TView;

class TSelectionList {
public:
    int Count() const { return static_cast<int>(items.size()); }
    TView* At(int i) const { return items[static_cast<std::size_t>(i)]; }
    // The first member, or null.
    TView* First() const { return items.empty() ? nullptr : items.front(); }
    bool IsSelected(const TView* v) const;
    // Adds v at the end unless it is null or already there.
    void Insert(TView* v);
    // Adds v as the first member unless it is null or already there.
    void InsertFront(TView* v);
    // Removes v (nothing when it is not a member).
    void Remove(const TView* v);
    void Delete(const TView* v) { Remove(v); }
    // Removes the first member.
    void DeleteFirst();
    void Clear()
    {
        items.clear();
        members.clear();
    }
    void ClearSelection() { Clear(); }
    // Makes v the only member (none when v is null). False, and nothing
    // changed, when v already is the only member.
    bool SelectOnly(TView* v);
    // Moves every member by (dx, dy) with TView::moveTo. Members whose owner
    // is locked only take their new bounds: the caller redraws the owner
    // once afterwards instead of each move drawing on its own.
    void MoveBy(int dx, int dy);

private:
    std::vector<TView*> items;
    // The same views, for a membership test that does not depend on the
    // number of members (every selected control asks while it draws).
    std::unordered_set<const TView*> members;
};

extern TSelectionList SelectionList;
