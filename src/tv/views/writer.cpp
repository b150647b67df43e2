/*
 * Carries one row segment of cells from a view up through its chain of owner groups to the screen.
 * writeRow clips the segment to the view and hands it to through, which clips it to the owner's
 * clip rectangle and calls occlude. occlude walks the sibling views in front of the child,
 * dropping the covered parts of the segment, and shade marks the parts that lie under a sibling's
 * shadow. Each surviving piece reaches emit, which copies it into the group's buffer and then
 * repeats the climb from that group. base and baseX travel with every piece, so a cell is always
 * found as base[x - baseX].
 */
#include "tv/views/writer.h"

#include "tv/views/group.h"
#include "tv/views/screen.h"

#include <algorithm>

namespace {
// The source cell for column x is base[x - baseX], e.g. with baseX 10, column 12 is base[2]; a
// shadowed cell keeps its character and only its attribute becomes shadowAttr.
inline TScreenCell cellAt(const TScreenCell* base, int baseX, int x, bool shadowed)
{
    TScreenCell c = base[x - baseX];
    if (shadowed) c.attr = TView::shadowAttr;
    return c;
}
// The view behind s in g, or null after the back-most one.
inline TView* behind(TGroup* g, TView* s) { return s == g->last ? nullptr : s->next; }
} // namespace

void TViewWriter::writeRow(TView* v, int x, int y, int count, const TScreenCell* cells)
{
    // Rows outside the view and empty counts write nothing; columns are cut to 0..size.x, and a
    // view that is not exposed writes nothing.
    if (y < 0 || y >= v->size.y || count <= 0) return;
    int x1 = std::max(x, 0), x2 = std::min(x + count, v->size.x);
    if (x1 >= x2 || !v->exposed()) return;
    // A view with no owner goes straight to the screen at its origin.
    if (!v->owner) {
        toScreen(y + v->origin.y, x1 + v->origin.x, x2 + v->origin.x, cells, x + v->origin.x, false);
        return;
    }
    through(v->owner, v, y + v->origin.y, x1 + v->origin.x, x2 + v->origin.x, cells, x + v->origin.x, false);
}

void TViewWriter::through(TGroup* g, TView* child, int y, int x1, int x2, const TScreenCell* base, int baseX,
                          bool shadowed)
{
    // y, x1 and x2 are already in g's coordinates, the same ones as its clip rectangle.
    if (y < g->clip.a.y || y >= g->clip.b.y) return;
    x1 = std::max(x1, g->clip.a.x);
    x2 = std::min(x2, g->clip.b.x);
    if (x1 >= x2) return;
    occlude(g, g->first(), child, y, x1, x2, base, baseX, shadowed);
}

// Walks the views in front of `child` (from s on); each covering view cuts the
// segment, each shadow darkens its part.
void TViewWriter::occlude(TGroup* g, TView* s, TView* child, int y, int x1, int x2, const TScreenCell* base,
                          int baseX, bool shadowed)
{
    // Siblings are visited from the front-most one back to child; hidden ones cannot cover
    // anything.
    for (; s && s != child; s = behind(g, s)) {
        if (!(s->state & sfVisible)) continue;
        int sx1 = s->origin.x, sx2 = sx1 + s->size.x;
        int sy1 = s->origin.y, sy2 = sy1 + s->size.y;
        if (y >= sy1 && y < sy2 && x1 < sx2 && x2 > sx1) {
            // The parts beside the view may still lie under its shadow.
            if (x1 < sx1) shade(g, s, child, y, x1, sx1, base, baseX, shadowed);
            if (x2 > sx2) shade(g, s, child, y, sx2, x2, base, baseX, shadowed);
            return;
        }
        // A sibling that misses the segment may still cast its shadow over it.
        if (s->state & sfShadow) {
            shade(g, s, child, y, x1, x2, base, baseX, shadowed);
            return;
        }
    }
    // The walk ran past the back-most view without meeting child, so child is not in g and nothing
    // is written.
    if (s != child) return;
    emit(g, y, x1, x2, base, baseX, shadowed);
}

// Darkens the part of the segment under s's shadow, then goes on behind s.
void TViewWriter::shade(TGroup* g, TView* s, TView* child, int y, int x1, int x2, const TScreenCell* base,
                        int baseX, bool shadowed)
{
    TView* next = behind(g, s);
    int sx1 = s->origin.x, sx2 = sx1 + s->size.x;
    int sy1 = s->origin.y, sy2 = sy1 + s->size.y;
    // The shadow covers rows sy1+shadowSize.y up to sy2+shadowSize.y; on rows the view itself
    // occupies, it lies only to its right. With shadowSize (2,1) and the view at x 10..20, y 5..8,
    // row 6 is shaded in columns 20..22 and row 8 in 12..22. A piece already shadowed is not
    // shaded again.
    if ((s->state & sfShadow) && !shadowed && y >= sy1 + TView::shadowSize.y && y < sy2 + TView::shadowSize.y) {
        int hx1 = sx1 + TView::shadowSize.x, hx2 = sx2 + TView::shadowSize.x;
        if (y < sy2) hx1 = std::max(hx1, sx2);
        if (x1 < hx2 && x2 > hx1) {
            int a = std::max(x1, hx1), b = std::min(x2, hx2);
            // The segment is split into up to three pieces, each still checked against the views
            // behind s; only the middle one is marked shadowed.
            if (x1 < a) occlude(g, next, child, y, x1, a, base, baseX, false);
            occlude(g, next, child, y, a, b, base, baseX, true);
            if (b < x2) occlude(g, next, child, y, b, x2, base, baseX, false);
            return;
        }
    }
    occlude(g, next, child, y, x1, x2, base, baseX, shadowed);
}

void TViewWriter::emit(TGroup* g, int y, int x1, int x2, const TScreenCell* base, int baseX, bool shadowed)
{
    // A buffered group keeps its copy of the row (size.x cells wide) even while it is locked; a
    // locked group stops the climb.
    if (g->buffer) {
        TScreenCell* row = g->buffer + static_cast<size_t>(y) * g->size.x;
        for (int x = x1; x < x2; ++x) row[x] = cellAt(base, baseX, x, shadowed);
    }
    if (g->lockFlag) return;
    if (g->owner) {
        through(g->owner, g, y + g->origin.y, x1 + g->origin.x, x2 + g->origin.x, base, baseX + g->origin.x,
                shadowed);
    } else if (g->state & sfExposed) {
        toScreen(y + g->origin.y, x1 + g->origin.x, x2 + g->origin.x, base, baseX + g->origin.x, shadowed);
    }
}

void TViewWriter::toScreen(int y, int x1, int x2, const TScreenCell* base, int baseX, bool shadowed)
{
    // The last clip is to the screen's bounds.
    if (y < 0 || y >= TScreen::screenHeight) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, TScreen::screenWidth);
    TScreenCell* row = TScreen::line(y);
    for (int x = x1; x < x2; ++x) row[x] = cellAt(base, baseX, x, shadowed);
}
