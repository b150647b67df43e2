// Editing with the mouse on the design surface: selecting, moving and
// resizing controls, the double and the right click.
#include "design/designdialog.h"

#include "common/commands.h"
#include "design/dialogparams.h"
#include "designstate/designchange.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/views/eventqueue.h"

// Raises the design on the desktop. When the Tools window is visible on the same desktop, the
// dialog goes just behind it: removing both and inserting the dialog, then the tools, puts the
// tools in front. Nothing is reordered while the tools are already first. The lock makes the
// desktop draw once.
void TDesignDialog::bringToFront()
{
    TGroup* desk = owner;
    if (!desk) return;
    TView* tools = ToolboxWindow && ToolboxWindow->owner == desk && (ToolboxWindow->state & sfVisible)
                       ? static_cast<TView*>(ToolboxWindow)
                       : nullptr;
    if (tools) {
        // The Tools window stays in front of the dialog.
        if (desk->first() != tools) {
            desk->lock();
            desk->remove(tools);
            desk->remove(this);
            desk->insert(this);
            desk->insert(tools);
            desk->unlock();
        }
    } else if (desk->first() != this) {
        makeFirst();
    }
    if (!(state & sfSelected)) select();
}

void TDesignDialog::FocusControl(TView* v)
{
    if (v && v->owner == this && (v->options & ofSelectable)) setCurrent(v, normalSelect);
}

void TDesignDialog::RedrawControls()
{
    lock();
    redraw();
    unlock();
}

void TDesignDialog::mouseDown(TEvent& event)
{
    bringToFront();
    // An empty selection takes the focused control, so the cases below see it as selected.
    if (SelectionList.Count() == 0 && FocusedControl()) SelectionList.Insert(FocusedControl());
    Editing.LeftButton = (event.mouse.buttons & mbLeftButton) != 0;
    Editing.ResizeMode = false;
    Editing.MovedFlag = true;
    Editing.MoveEnabled = true;
    TView* hit = HitControl(event.mouse.where);
    Editing.Hit = hit;
    // A copy taken from the last event before this press.
    const bool shift = ShiftDown;

    if (hit) {
        const TPoint inHit = hit->makeLocal(event.mouse.where);
        Editing.Anchor = makeLocal(event.mouse.where);
        // A double click opens the editor. Clearing LeftButton makes the following drag and
        // release do nothing.
        if (Editing.LeftButton && (event.mouse.eventFlags & meDoubleClick)) {
            Editing.LeftButton = false;
            clearEvent(event);
            message(this, evCommand, cmEditSelected, nullptr);
            return;
        }
        if (Editing.LeftButton && SelectionList.Count() == 1) {
            FocusControl(hit);
            if (shift) {
                SelectionList.InsertFront(hit);
            } else {
                // A press on the control's bottom-right cell starts a resize: for a size of 10 by
                // 1, that is (9, 0) in the control's coordinates.
                if (inHit == hit->size - TPoint(1, 1)) Editing.ResizeMode = true;
                SelectionList.SelectOnly(hit);
            }
        } else if (Editing.LeftButton && shift) {
            if (SelectionList.IsSelected(hit)) {
                SelectionList.Remove(hit);
                // FocusControl ignores null, so removing the last selected control leaves focus
                // where it was.
                if (hit == current) FocusControl(SelectionList.First());
            } else {
                FocusControl(hit);
                SelectionList.InsertFront(hit);
            }
        } else if (Editing.LeftButton) {
            if (!SelectionList.IsSelected(hit)) {
                FocusControl(hit);
                SelectionList.SelectOnly(hit);
            } else {
                // A drag moves the whole selection; a release without one
                // leaves only this control selected (mouseUp).
                Editing.MovedFlag = false;
            }
        } else if (event.mouse.buttons & mbRightButton) {
            FocusControl(hit);
            // A right click on a member of a multiple selection keeps the whole selection for the
            // editor.
            if (!SelectionList.IsSelected(hit)) SelectionList.SelectOnly(hit);
            RedrawControls();
            clearEvent(event);
            message(this, evCommand, cmEditSelected, nullptr);
            return;
        }
        RedrawControls();
        clearEvent(event);
        return;
    }

    if (Editing.LeftButton) {
        // Turns off moving, so mouseDrag ignores this press; without Shift, the selection shrinks
        // to the focused control and is redrawn only when SelectOnly returns true.
        Editing.MoveEnabled = false;
        if (!shift && SelectionList.SelectOnly(FocusedControl())) RedrawControls();
        SelectByRectangle(event);
        // SelectByRectangle runs its own mouse loop, so whether the button is still down is read
        // from the queue.
        Editing.LeftButton = (TEventQueue::mouseButtons & mbLeftButton) != 0;
        // Not cleared: a press on the frame still moves, resizes, zooms or
        // closes the dialog.
    } else if ((event.mouse.buttons & mbRightButton) && makeLocal(event.mouse.where).y == 0) {
        clearEvent(event);
        EditDialogParameters(this);
    }
}

void TDesignDialog::mouseDrag(TEvent& event)
{
    if (!Editing.LeftButton || !Editing.MoveEnabled || !Editing.Hit) return;
    // The control went away during the drag: all editing state is reset.
    if (!hitStillHere()) {
        Editing = TEditingState{};
        return;
    }
    const TPoint p = makeLocal(event.mouse.where);
    // Moves are relative to the last position. For example, Anchor (5, 3) and mouse (7, 3) move
    // the selection by (2, 0). A resize makes the mouse cell the bottom-right cell: origin (4, 2)
    // and mouse (10, 3) give size 7 by 2.
    if (p != Editing.Anchor) {
        TView* hit = Editing.Hit;
        if (Editing.ResizeMode) {
            hit->growTo(p.x - hit->origin.x + 1, p.y - hit->origin.y + 1);
        } else {
            lock();
            SelectionList.MoveBy(p.x - Editing.Anchor.x, p.y - Editing.Anchor.y);
            redraw();
            unlock();
            // Marks the press as a drag, so mouseUp keeps the multiple selection.
            Editing.MovedFlag = true;
        }
        DesignChanged();
        Editing.Anchor = p;
    }
    clearEvent(event);
}

void TDesignDialog::mouseUp(TEvent& event)
{
    if (!Editing.LeftButton) return;
    // A click on a member of a multiple selection that moved nothing leaves only that control
    // selected.
    if (!Editing.MovedFlag && hitStillHere()) {
        FocusControl(Editing.Hit);
        SelectionList.SelectOnly(Editing.Hit);
        RedrawControls();
    }
    Editing.LeftButton = false;
    clearEvent(event);
}
