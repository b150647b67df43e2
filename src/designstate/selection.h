// TSelectionList: the selected design controls, in selection order. It does
// not own them.
#pragma once
#include <cstddef>
#include <vector>

class TView;

class TSelectionList {
public:
    int Count() const { return static_cast<int>(items.size()); }
    TView* At(int i) const { return items[static_cast<std::size_t>(i)]; }
    bool IsSelected(const TView* v) const;
    // Adds v unless it is already there.
    void Insert(TView* v);
    void Remove(const TView* v);
    void Clear() { items.clear(); }
    // Makes v the only member (none when v is null).
    void SelectOnly(TView* v);

private:
    std::vector<TView*> items;
};

extern TSelectionList SelectionList;
