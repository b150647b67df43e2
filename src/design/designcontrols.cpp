// The design dialog's controls as opposed to its fixed sub-views.
#include "design/designdialog.h"

#include <algorithm>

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

TView* TDesignDialog::TabNeighbour(TView* c, bool forwards) const
{
    // Controls() runs front to back; the tab order is back to front.
    const std::vector<TView*> controls = Controls();
    const auto at = std::find(controls.begin(), controls.end(), c);
    if (at == controls.end()) return nullptr;
    const std::size_t i = static_cast<std::size_t>(at - controls.begin());
    if (forwards) return i == 0 ? controls.back() : controls[i - 1];
    return i + 1 == controls.size() ? controls.front() : controls[i + 1];
}
