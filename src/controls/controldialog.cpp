#include "controls/controldialog.h"

#include "common/messages.h"
#include "common/recentre.h"
#include "controls/designlabel.h"
#include "controls/labelling.h"
#include "designstate/designchange.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <algorithm>

ushort RunControlDialog(TDialog* dialog, void* rec, std::size_t recSize)
{
    if (!MemoryOK()) {
        TObject::destroy(dialog);
        return cmCancel;
    }
    // The dialog must exchange exactly the record; anything else would read
    // or write outside it.
    if (dialog->dataSize() != recSize) {
        TObject::destroy(dialog);
        ShowError("Internal error: the dialog's data does not match the control's record.");
        return cmCancel;
    }
    dialog->setData(rec);
    // A dialog may set itself up by the data it was given (cmValid asks no
    // field to complain).
    dialog->valid(cmValid);
    const ushort result = TProgram::deskTop->execView(dialog);
    if (result == cmOK) dialog->getData(rec);
    TObject::destroy(dialog);
    return result;
}

void PlaceNewControl(TGroup* design, TView* v)
{
    TRect e = design->getExtent();
    v->moveTo(std::max(1, e.b.x - v->size.x - 1), std::max(1, e.b.y - v->size.y - 1));
}

namespace {
// Focuses without the Z-order change ofTopSelect would make: the Z-order
// is the tab order.
void focusAndSelectOnly(TView* v, const std::vector<TView*>& alsoSelected = {})
{
    TGroup* design = v->owner;
    if (design && (v->options & ofSelectable)) design->setCurrent(v, TView::normalSelect);
    SelectionList.SelectOnly(v);
    for (TView* c : alsoSelected) SelectionList.Insert(c);
    if (design) {
        design->lock();
        design->redraw();
        design->unlock();
    }
    DesignChanged();
}
} // namespace

void FinishEdit(TView* v)
{
    Recentre(v);
    v->show();
    focusAndSelectOnly(v);
}

void FinishAdd(TGroup* design, TView* v, TPoint shift)
{
    PlaceNewControl(design, v);
    if (shift.x != 0 || shift.y != 0) v->moveTo(v->origin.x + shift.x, v->origin.y + shift.y);
    FinishAddWith(design, v, {});
}

void FinishAddWith(TGroup* design, TView* v, const std::vector<TView*>& companions)
{
    design->insert(v);
    if (design->state & sfActive) v->setState(sfActive, true);
    for (TView* c : companions) {
        design->insert(c);
        if (design->state & sfActive) c->setState(sfActive, true);
    }
    focusAndSelectOnly(v, companions);
}

void AddNewLabel(TView* control, std::string_view text)
{
    if (text.empty() || !control || !control->owner) return;
    AttachLabel(nullptr, text, control);
    SelectionList.Insert(FindLabel(control));
    // Inserting the label focused it: the focus goes back to the control.
    TGroup* design = control->owner;
    if (control->options & ofSelectable) design->setCurrent(control, TView::normalSelect);
    design->lock();
    design->redraw();
    design->unlock();
}
