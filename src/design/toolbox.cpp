/*
 * Runs the Tools window and the carrying of a new control from it. A press on a sample makes the
 * control with NewToolControl and puts it in a TToolDragWindow on the desktop. The control and
 * that window are recorded in the shared DraggedControl, FloatingWindow and DragFlag. A press in
 * the drag window broadcasts cmToolDropped and closes it, while a key, closing the Tools window or
 * CancelToolCarry ends the carry without a drop. Mouse-up events, and held-button events over the
 * design dialog, are passed to that dialog so that a drop can go on into sizing.
 */
#include "design/toolbox.h"

#include "common/commands.h"
#include "common/language.h"
#include "common/messages.h"
#include "design/designdialog.h"
#include "design/toolsamples.h"
#include "designstate/designstate.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/frame.h"

TToolbox::TToolbox(const TRect& bounds) : TWindowInit(&TDialog::initFrame), TDialog(bounds, "Tools")
{
    flags = wfMove;
    // Unselectable, so a click here does not take the focus from the design dialog.
    options &= ~ofSelectable;
    helpCtx = hcToolsWindow;
    InsertToolSamples(*this);
}

void TToolbox::sizeLimits(TPoint& min, TPoint& max)
{
    TDialog::sizeLimits(min, max);
    min.x = 11;
}

int TToolbox::sampleAt(TPoint mouse)
{
    // From the front; the frame, at the back, is not counted.
    int index = 0;
    for (TView* v = first(); v; v = v->next) {
        if (v != frame) {
            if (v->mouseInView(mouse)) return index;
            ++index;
        }
        // The child list is circular, so the walk stops after the back view instead of wrapping to
        // the front again.
        if (v == last) break;
    }
    return -1;
}

void TToolbox::pickUp(int toolIndex, TPoint mouse)
{
    TDeskTop* desk = TProgram::deskTop;
    TView* control = NewToolControl(toolIndex, CurrentDesign);
    if (!control || !desk) return;
    // The carried control stays unselectable until toolDropped gives the option back.
    control->options &= ~ofSelectable;
    auto* window = new TToolDragWindow(control->getBounds());
    window->insert(control);
    control->setState(sfActive, true);
    const TPoint at = desk->makeLocal(mouse);
    window->moveTo(at.x, at.y);
    desk->insert(window);
    DraggedControl = control;
    FloatingWindow = window;
    DragFlag = true;
    Modified = true;
}

void TToolbox::handleEvent(TEvent& event)
{
    TDeskTop* desk = TProgram::deskTop;
    switch (event.what) {
    case evMouseDown:
        if (desk && owner == desk && desk->first() != this && CurrentDesign && CurrentDesign->owner == desk) {
            // The design dialog and then this window come to the front.
            desk->lock();
            desk->remove(CurrentDesign);
            desk->remove(this);
            desk->insert(CurrentDesign);
            desk->insert(this);
            desk->unlock();
        }
        // Only one carry at a time, and only with memory to spare; a press on neither a sample nor
        // the title line is swallowed.
        if (!DragFlag && MemoryOK()) {
            const int index = sampleAt(event.mouse.where);
            if (index >= 0) {
                pickUp(index, event.mouse.where);
                clearEvent(event);
            } else if (makeLocal(event.mouse.where).y == 0) {
                // The title line moves the window; the design keeps the focus.
                select();
                TDialog::handleEvent(event);
                if (CurrentDesign) CurrentDesign->select();
                return;
            } else {
                clearEvent(event);
            }
        }
        break;
    case evKeyDown:
        // While carrying, any key discards the carried control instead of placing it.
        if (DragFlag) CancelToolCarry();
        break;
    case evCommand:
        if (event.message.command == cmClose) {
            hide();
            CancelToolCarry();
            ToolboxShown = false;
            clearEvent(event);
        }
        break;
    case evBroadcast:
        if (event.message.command == cmLanguageChanged) {
            title = TargetLanguagePascal ? "Pas" : "C++";
            if (frame) frame->drawView();
        }
        break;
    default:
        break;
    }
    // The release of a drop, and the held button over the design dialog,
    // belong to the design dialog.
    if (CurrentDesign && (event.what == evMouseUp ||
                          (event.what == evMouseAuto && CurrentDesign->mouseInView(event.mouse.where)))) {
        CurrentDesign->handleEvent(event);
        return;
    }
    TDialog::handleEvent(event);
}

TToolDragWindow::TToolDragWindow(const TRect& bounds) : TWindowInit(&TDialog::initFrame), TDialog(bounds, "")
{
    options &= ~ofSelectable;
}

void TToolDragWindow::shutDown()
{
    // Only the window that is the current carry clears the shared pointers; any other window
    // leaves them alone.
    if (FloatingWindow == this) {
        FloatingWindow = nullptr;
        DraggedControl = nullptr;
    }
    TDialog::shutDown();
}

void TToolDragWindow::sizeLimits(TPoint& min, TPoint& max)
{
    TDialog::sizeLimits(min, max);
    min = {1, 1};
}

void TToolDragWindow::handleEvent(TEvent& event)
{
    if (event.what == evMouseDown) {
        // Sent to the owner, the desktop, so that the design dialog can take the control out of
        // this window before close disposes of it.
        message(owner, evBroadcast, cmToolDropped, nullptr);
        DragFlag = false;
        clearEvent(event);
        close();
        return;
    }
    TDialog::handleEvent(event);
}

void CancelToolCarry()
{
    DragFlag = false;
    // destroy shuts the window down, and shutDown clears the shared pointers; the resets after it
    // cover the case with no window.
    if (FloatingWindow) TObject::destroy(FloatingWindow);
    FloatingWindow = nullptr;
    DraggedControl = nullptr;
}
