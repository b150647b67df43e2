// TViewWriter: carries one row of cells written by a view out through its
// owners: clipped by each owner, hidden where views in front cover it,
// darkened under their shadows, stored in buffered groups and finally put
// into the screen buffer.
#pragma once
#include "tv/platform/backend.h"

class TView;
class TGroup;

class TViewWriter {
public:
    // `cells[i]` is the cell for local column x + i of row y of `view`.
    static void writeRow(TView* view, int x, int y, int count, const TScreenCell* cells);

private:
    static void through(TGroup* g, TView* child, int y, int x1, int x2, const TScreenCell* base, int baseX,
                        bool shadowed);
    static void occlude(TGroup* g, TView* s, TView* child, int y, int x1, int x2, const TScreenCell* base,
                        int baseX, bool shadowed);
    static void shade(TGroup* g, TView* s, TView* child, int y, int x1, int x2, const TScreenCell* base, int baseX,
                      bool shadowed);
    static void emit(TGroup* g, int y, int x1, int x2, const TScreenCell* base, int baseX, bool shadowed);
    static void toScreen(int y, int x1, int x2, const TScreenCell* base, int baseX, bool shadowed);
};
