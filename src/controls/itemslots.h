// The item slots of a cluster: 16 item texts, where an empty slot stands for
// a nil one. The items of the cluster are the slots before the first empty
// one; texts after it stay stored but are not shown or written.
#pragma once
#include "tv/base/types.h"

#include <array>
#include <string>

class TCluster;
class TStream;

const int maxClusterItems = 16;
using TItemSlots = std::array<std::string, maxClusterItems>;

// The number of slots before the first empty one (0 to 16). When there is
// none, slot 1 becomes a single blank and the result is 1.
int CountItems(TItemSlots& items);

// Rebuilds the view's strings from the counted items, in slot order, and
// sizes it: as many rows as Columns columns of the items need, and Width
// columns, or when Width is 0 the widest item of each column (the "~" marks
// not counted) summed, plus 6 for every column asked for.
void ApplyItems(TItemSlots& items, int32 columns, int32 width, TCluster& view);

// The view's strings become copies of the first N slots, in slot order; its
// focused item is one of them.
void SetClusterStrings(TCluster& view, const TItemSlots& items, int n);

// The width ApplyItems gives N items in Rows rows and Columns columns when
// no width is set.
int ComputedClusterWidth(const TItemSlots& items, int n, int rows, int32 columns);

// The 16 slots as stream strings (an empty string for an empty slot).
void ReadItems(TStream& s, TItemSlots& items);
void WriteItems(TStream& s, const TItemSlots& items);
// The 16 slots as fixed short strings, 25 bytes each (older design files).
void ReadShortItems(TStream& s, TItemSlots& items);
