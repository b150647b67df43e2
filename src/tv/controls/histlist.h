// History lists: strings remembered per history id (the entries an input
// line's THistory offers). All lists share one store of historySize bytes; an
// entry costs its length plus two bytes, and the oldest entries of any list
// are dropped when a new one does not fit.
#pragma once
#include "tv/base/types.h"

#include <string>
#include <string_view>

// Capacity of the store in bytes (1024 by default); lowering it drops the
// oldest entries at the next historyAdd.
extern ushort historySize;

// Adds str, whole, as the newest entry of list id; an equal entry of that
// list moves to the front instead. Empty strings, and strings too long for
// the store, are not kept.
void historyAdd(uchar id, std::string_view str);
// Number of entries of list id.
int historyCount(uchar id);
// Entry `index` of list id, 0 being the newest; empty when out of range.
std::string historyStr(uchar id, int index);
// Forgets every list.
void clearHistory();
// Bytes in use (for tests and diagnostics).
int historyUsed();
