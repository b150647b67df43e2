// Editing with the keyboard on the design surface: arrows move the
// selection, Tab and Shift-Tab walk the controls in tab order.
#include "design/designdialog.h"

#include "designstate/designchange.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"


namespace {
// The move of an arrow key, recognised by its scan code alone.
bool arrowMove(uchar scanCode, TPoint& d)
{
    switch (scanCode) {
    case 0x4D: d = {1, 0}; return true;  // Right
    case 0x4B: d = {-1, 0}; return true; // Left
    case 0x48: d = {0, -1}; return true; // Up
    case 0x50: d = {0, 1}; return true;  // Down
    case 0x74: d = {4, 0}; return true;  // Ctrl-Right
    case 0x73: d = {-4, 0}; return true; // Ctrl-Left
    default: return false;
    }
}
} // namespace

void TDesignDialog::keyDown(TEvent& event)
{
    TView* c = FocusedControl();
    if (!c) return;
    TPoint d;
    if (arrowMove(event.keyDown.charScan.scanCode, d)) {
        // Only the focused control's new origin is checked: it must stay in
        // the interior.
        const TPoint to = c->origin + d;
        const TRect interior(1, 1, size.x - 1, size.y - 1);
        if (interior.contains(to)) {
            SelectionList.InsertFront(c);
            lock();
            SelectionList.MoveBy(d.x, d.y);
            redraw();
            unlock();
            DesignChanged(TChangeKind::keyMove);
        }
        clearEvent(event);
        return;
    }
    if (event.keyDown.keyCode != kbTab && event.keyDown.keyCode != kbShiftTab) return;
    TView* to = TabNeighbour(c, event.keyDown.keyCode == kbTab);
    if (!to) return;
    FocusControl(to);
    SelectionList.SelectOnly(to);
    RedrawControls();
    clearEvent(event);
}
