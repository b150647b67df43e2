// The design dialog's controls as opposed to its fixed sub-views.
#include "design/designdialog.h"

std::vector<TView*> TDesignDialog::Controls() const
{
    std::vector<TView*> views;
    if (!last) return views;
    for (TView* v = last->next;; v = v->next) {
        if (!IsFixedSubView(v)) views.push_back(v);
        if (v == last) break;
    }
    return views;
}

bool TDesignDialog::IsControl(const TView* v) const
{
    if (!v || v->owner != this || IsFixedSubView(v)) return false;
    return true;
}

TView* TDesignDialog::FocusedControl() const { return IsControl(current) ? current : nullptr; }

TView* TDesignDialog::HitControl(TPoint mouse)
{
    return firstThat([&](TView* v) { return !IsFixedSubView(v) && (v->state & sfVisible) && v->mouseInView(mouse); });
}

bool TDesignDialog::hitStillHere() const
{
    // Compares addresses only: Hit may have been disposed since the press.
    if (!Editing.Hit || !last) return false;
    for (TView* v = last->next;; v = v->next) {
        if (v == Editing.Hit) return !IsFixedSubView(v);
        if (v == last) return false;
    }
}
