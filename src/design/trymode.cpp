#include "design/trymode.h"

#include "common/commands.h"
#include "common/recentre.h"
#include "design/designbackground.h"
#include "design/designdialog.h"
#include "design/modemenubar.h"
#include "designstate/designchange.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"

namespace {
// The first control in tab order that can take the focus now; null when none can.
TView* firstSelectable(const TDesignDialog& d)
{
    const std::vector<TView*> controls = d.Controls();
    for (auto v = controls.rbegin(); v != controls.rend(); ++v)
        if ((*v)->options & ofSelectable) return *v;
    return nullptr;
}

// The Tools window goes back directly in front of the design.
void showToolboxBeside(TDesignDialog* d)
{
    if (!ToolboxShown || !ToolboxWindow || !d->owner || ToolboxWindow->owner != d->owner) return;
    d->owner->remove(ToolboxWindow);
    d->owner->insertBefore(ToolboxWindow, d);
    ToolboxWindow->show();
    d->select();
}
} // namespace

void RunTry(TDesignDialog* d)
{
    if (!d || !d->owner || TryMode || OrderingMode) return;
    TGroup* desk = d->owner;
    TView* focused = d->FocusedControl();
    // A try changes nothing of the design: the dialog may be moved, resized
    // or zoomed while it runs, and goes back where it was.
    TRect bounds = d->getBounds();
    const bool wasModified = Modified;
    TCommandSet commands;
    TView::getCommands(commands);

    desk->lock();
    if (d->Background) d->Background->hide();
    if (ToolboxWindow) ToolboxWindow->hide();
    d->flags = d->Attr.Block.WindowFlags;
    TryMode = true;
    d->helpCtx = hcTryMode;
    message(d, evBroadcast, cmBeginTry, nullptr);
    Recentre(d);
    for (TView* v : d->Controls()) Recentre(v);
    SelectionList.ClearSelection();
    d->setCurrent(firstSelectable(*d), TView::normalSelect);
    d->makeFirst();
    // Selecting again gives the window commands of the try's flags.
    d->setState(sfSelected, true);
    d->redraw();
    UseEmptyMenuBar(true);
    desk->unlock();

    desk->execView(d);

    d->lock();
    UseEmptyMenuBar(false);
    TryMode = false;
    d->helpCtx = 1;
    if (d->Background) d->Background->show();
    showToolboxBeside(d);
    message(d, evBroadcast, cmEndTry, nullptr);
    if (focused && focused->owner == d) {
        d->FocusControl(focused);
        SelectionList.SelectOnly(focused);
    }
    d->flags = wfMove | wfGrow | wfZoom;
    d->locate(bounds);
    TView::setCommands(commands);
    d->setState(sfSelected, true);
    d->redraw();
    d->unlock();
    Modified = wasModified;
    // Nor is anything the try did a step to undo.
    ClearPendingChange();
}

void TDesignDialog::tryEvent(TEvent& event)
{
    SelectionList.ClearSelection();
    if (event.what == evCommand && event.message.command == cmTry) {
        endModal(cmCancel);
        clearEvent(event);
    }
}
