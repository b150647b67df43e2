// Selecting by rectangle: a press on empty space inside the design dialog
// and a drag sweep a rectangle, shown in attribute 0x08 over a copy of the
// dialog's picture; the controls lying wholly inside it are selected.
#include "design/designdialog.h"

#include "designstate/selection.h"
#include "tv/views/eventqueue.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {
const uchar bandAttr = 0x08;
}

void TDesignDialog::SelectByRectangle(TEvent& event)
{
    const TPoint s = makeLocal(event.mouse.where);
    const TRect interior(1, 1, size.x - 1, size.y - 1);
    if (!interior.contains(s)) return;
    const std::size_t cells = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    std::unique_ptr<TScreenCell[]> copy(new (std::nothrow) TScreenCell[cells]);
    if (!copy || !(options & ofBuffered) || !buffer) return;

    lock();
    int x1, x2, y1, y2;
    do {
        const TPoint c = makeLocal(event.mouse.where);
        std::copy(buffer, buffer + cells, copy.get());
        x1 = std::max(1, std::min(s.x, c.x));
        x2 = std::min(size.x - 2, std::max(s.x, c.x));
        y1 = std::max(1, std::min(s.y, c.y));
        y2 = std::min(size.y - 2, std::max(s.y, c.y));
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) copy[static_cast<std::size_t>(y * size.x + x)].attr = bandAttr;
        writeBuf(0, 0, size.x, size.y, copy.get());
    } while (mouseEvent(event, evMouseMove));

    const bool shift = (TEventQueue::shiftState & (kbShift | kbCtrlShift)) != 0;
    const TRect band(x1, y1, x2 + 1, y2 + 1);
    bool first = true;
    for (TView* v : Controls()) {
        const TRect r = v->getBounds();
        if (r.a.x < band.a.x || r.a.y < band.a.y || r.b.x > band.b.x || r.b.y > band.b.y) continue;
        if (first && !shift) {
            FocusControl(v);
            SelectionList.SelectOnly(v);
        } else {
            SelectionList.Insert(v);
        }
        first = false;
    }
    unlock();
    RedrawControls();
}
