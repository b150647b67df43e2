// Dropping a control carried from the Tools window: it lands with its bottom
// right cell under the mouse and, while the button is held, is sized by the
// drag that follows.
#include "design/designdialog.h"

#include "designstate/designchange.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/views/eventqueue.h"

#include <algorithm>

void TDesignDialog::toolDropped(TEvent& event)
{
    TView* control = DraggedControl;
    const TPoint mouse = TEventQueue::mouseWhere;
    if (!control || !mouseInView(mouse)) return;
    if (ToolboxWindow && (ToolboxWindow->state & sfVisible) && ToolboxWindow->mouseInView(mouse)) return;

    DragFlag = false;
    Editing.Anchor = makeLocal(mouse);
    if (FloatingWindow && FloatingWindow->owner) FloatingWindow->owner->remove(FloatingWindow);
    if (control->owner) control->owner->remove(control);
    // The floating window closes itself afterwards; the control is ours now.
    DraggedControl = nullptr;
    control->options |= ofSelectable;
    control->moveTo(std::max(1, Editing.Anchor.x - control->size.x + 1),
                    std::max(1, Editing.Anchor.y - control->size.y + 1));
    insert(control);
    Editing.Hit = control;
    FocusControl(control);
    SelectionList.SelectOnly(control);
    Editing.ResizeMode = true;
    Editing.MovedFlag = true;
    Editing.MoveEnabled = true;
    select();
    Editing.LeftButton = true;
    RedrawControls();
    DesignChanged();
    (void)event;
}
