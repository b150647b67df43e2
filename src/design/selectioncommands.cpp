#include "design/selectioncommands.h"

#include "common/commands.h"
#include "design/designdialog.h"
#include "design/linkedviews.h"
#include "designstate/designchange.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/dialogs/msgbox.h"

void SelectAll(TDesignDialog* design)
{
    if (!design) return;
    design->lock();
    SelectionList.ClearSelection();
    TView* last = nullptr;
    for (TView* v : design->Controls()) {
        SelectionList.Insert(v);
        last = v;
    }
    // Focusing each in turn would end on the same control.
    design->FocusControl(last);
    design->redraw();
    design->unlock();
}

namespace {
// The views left behind keep no reference to V (a scroller of a damaged
// file may name a scroll bar that is deleted).
void dispose(TDesignDialog* design, TView* v)
{
    SelectionList.Remove(v);
    DisposeViews(design, {v});
}
} // namespace

void DeleteSelected(TDesignDialog* design)
{
    if (!design || SelectionList.Count() == 0) return;
    if (SelectionList.Count() > 1 && messageBox("Delete all selected controls?", mfConfirmation | mfYesButton | mfNoButton) != cmYes)
        return;
    design->Editing = TDesignDialog::TEditingState{};
    design->lock();
    while (TView* p = SelectionList.First()) {
        // Labels and histories of P answer until none is left.
        while (auto* d = static_cast<TView*>(message(design, evBroadcast, cmFindDependent, p))) {
            if (d == p) break;
            dispose(design, d);
        }
        if (p->owner == design)
            dispose(design, p);
        else
            SelectionList.DeleteFirst();
        DesignChanged();
    }
    SelectionList.SelectOnly(design->FocusedControl());
    design->redraw();
    design->unlock();
}
