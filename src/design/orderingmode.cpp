// Ordering mode: the user sets the tab order by clicking the controls in the
// order wanted. The tab order is the Z-order, back to front, so each control
// clicked goes directly in front of the one placed before it.
#include "design/designdialog.h"

#include "common/commands.h"
#include "controls/designbutton.h"
#include "design/designbackground.h"
#include "design/modemenubar.h"
#include "tv/views/frame.h"
#include "designstate/designchange.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/dialogs/msgbox.h"

namespace {
// Only these commands stay enabled while the mode is on. New push buttons
// carry cmOtherCommand, so they do not look disabled.
void disableAllButOrdering()
{
    TCommandSet all;
    for (int c = 0; c < 256; ++c) all.enableCmd(c);
    TView::disableCommands(all);
    TCommandSet kept;
    for (ushort c : {cmHelp, cmOK, cmCancel, cmOtherCommand, cmOrder}) kept.enableCmd(c);
    TView::enableCommands(kept);
}
} // namespace

void TDesignDialog::orderingEvent(TEvent& event)
{
    if (event.what == evCommand && event.message.command == cmOrder) {
        if (OrderingMode)
            leaveOrdering();
        else
            enterOrdering();
        clearEvent(event);
        return;
    }
    if (!OrderingMode) return;
    if (event.what == evMouseDown)
        orderingMouseDown(event);
    else if (event.what == evKeyDown)
        orderingKeyDown(event);
}

void TDesignDialog::enterOrdering()
{
    if (Controls().empty()) return;
    if (messageBox("Entering ordering mode, F8 to exit", mfInformation | mfOKCancel) != cmOK) return;
    OrderingMode = true;
    helpCtx = hcOrderingMode;
    if (ToolboxWindow) ToolboxWindow->hide();
    SelectionList.ClearSelection();
    // A damaged design may lack its background: the frame, at the back, then
    // takes its part.
    Ordering.LastPlaced = Background && Background->owner == this ? static_cast<TView*>(Background)
                                                                  : static_cast<TView*>(frame);
    // The first control in tab order takes the focus.
    FocusControl(Controls().back());
    RedrawControls();
    TView::getCommands(Ordering.SavedCommands);
    disableAllButOrdering();
    UseEmptyMenuBar(true);
}

void TDesignDialog::leaveOrdering()
{
    TView::setCommands(Ordering.SavedCommands);
    if (messageBox("Exiting Ordering Mode", mfInformation | mfOKCancel) != cmOK) {
        disableAllButOrdering();
        return;
    }
    OrderingMode = false;
    helpCtx = 1;
    Ordering.LastPlaced = nullptr;
    if (ToolboxShown && ToolboxWindow && owner && ToolboxWindow->owner == owner) {
        TGroup* desk = owner;
        desk->lock();
        desk->remove(ToolboxWindow);
        desk->insertBefore(ToolboxWindow, this);
        ToolboxWindow->show();
        select();
        desk->unlock();
    }
    UseEmptyMenuBar(false);
}

void TDesignDialog::placeNext(TView* c)
{
    lock();
    remove(c);
    insertBefore(c, Ordering.LastPlaced);
    Ordering.LastPlaced = c;
    FocusControl(c);
    redraw();
    unlock();
}

void TDesignDialog::orderingMouseDown(TEvent& event)
{
    TView* hit = HitControl(event.mouse.where);
    if (hit && hit != Ordering.LastPlaced) {
        placeNext(hit);
        DesignChanged();
    }
    clearEvent(event);
}

void TDesignDialog::orderingKeyDown(TEvent& event)
{
    TView* c = FocusedControl();
    const ushort key = event.keyDown.keyCode;
    if (key == kbTab || key == kbShiftTab) {
        if (TView* to = c ? TabNeighbour(c, key == kbTab) : nullptr) FocusControl(to);
        RedrawControls();
        clearEvent(event);
    } else if (key == kbEnter && c && c != Ordering.LastPlaced) {
        // Unlike a click, Enter does not mark the design modified.
        placeNext(c);
        clearEvent(event);
    }
}
