/*
 * Turns the 16 item slots into a cluster's strings and size, and moves the slots to and from a
 * stream. ApplyItems counts the leading non-empty slots (CountItems may write a blank into the
 * first slot), copies them into the view with SetClusterStrings, and grows the view to the given
 * width or a computed one.
 */
#include "controls/itemslots.h"

#include "controls/recordfields.h"
#include "tv/controls/cluster.h"
#include "tv/stream/stream.h"
#include "tv/views/drawbuffer.h"

#include <algorithm>

int CountItems(TItemSlots& items)
{
    int n = 0;
    while (n < maxClusterItems && !items[static_cast<std::size_t>(n)].empty()) ++n;
    // An all-empty set gets one blank item written into the caller's first slot, so the cluster is
    // never empty.
    if (n == 0) {
        items[0] = " ";
        n = 1;
    }
    return n;
}

// Example: items "~A~b", "Cd", "Efg" with n = 3, rows = 2, columns = 2. The column widths are 2
// and 3, and 5 + 12 = 17.
int ComputedClusterWidth(const TItemSlots& items, int n, int rows, int32 columns)
{
    int width = 0;
    for (int first = 0; first < n; first += rows) {
        int widest = 0;
        for (int i = first; i < std::min(n, first + rows); ++i)
            widest = std::max(widest, cstrlen(items[static_cast<std::size_t>(i)]));
        width += widest;
    }
    return width + 6 * columns;
}

void SetClusterStrings(TCluster& view, const TItemSlots& items, int n)
{
    TStringCollection& strings = view.items();
    strings.freeAll();
    strings.setLimit(n);
    for (int i = 0; i < n; ++i)
        strings.atInsert(i, TStringCollection::newStr(items[static_cast<std::size_t>(i)].c_str()));
    // The focused item is clamped to 0..n-1, so it stays on one of the new strings.
    view.sel = std::clamp(view.sel, 0, std::max(n - 1, 0));
}

void ApplyItems(TItemSlots& items, int32 columns, int32 width, TCluster& view)
{
    // The dialog keeps Columns within 1 to 9; anything else comes from a
    // damaged file.
    columns = std::clamp<int32>(columns, 1, 9);
    const int n = CountItems(items);
    // Rounds up: n = 5 with 2 columns gives 3 rows.
    const int rows = (n + columns - 1) / columns;
    SetClusterStrings(view, items, n);
    view.growTo(width != 0 ? width : ComputedClusterWidth(items, n, rows, columns), rows);
}

void ReadItems(TStream& s, TItemSlots& items)
{
    // All 16 slots are read and written, so each record has a fixed number of strings.
    for (auto& item : items) item = s.readStr();
}

void WriteItems(TStream& s, const TItemSlots& items)
{
    for (const auto& item : items) s.writeStr(item);
}

void ReadShortItems(TStream& s, TItemSlots& items)
{
    for (auto& item : items) {
        TShortName text;
        s.read(&text, sizeof text);
        text.fixLength();
        item = text.get();
    }
}
