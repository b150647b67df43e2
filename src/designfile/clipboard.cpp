#include "designfile/clipboard.h"

#include "common/commands.h"
#include "controls/designcontrol.h"
#include "design/designdialog.h"
#include "design/linkedviews.h"
#include "designfile/designbytes.h"
#include "designfile/mergedesign.h"
#include "designfile/undohistory.h"
#include "designstate/designchange.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/dialogs/msgbox.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {
struct TClipboard {
    std::vector<uchar> bytes;
    // The design the controls came from, and how often they were pasted
    // into the design of the last paste.
    unsigned source = 0;
    unsigned pastedInto = 0;
    int pastes = 0;
} clipboard;

// The selected controls with every view linked to them, front to back.
std::vector<TView*> selectedWithLinks(TDesignDialog* design)
{
    std::vector<TView*> chosen;
    for (const auto& group : LinkedGroups(design->Controls())) {
        const bool selected =
            std::any_of(group.begin(), group.end(), [](TView* v) { return SelectionList.IsSelected(v); });
        if (selected) chosen.insert(chosen.end(), group.begin(), group.end());
    }
    std::vector<TView*> ordered;
    for (TView* v : design->Controls())
        if (std::find(chosen.begin(), chosen.end(), v) != chosen.end()) ordered.push_back(v);
    return ordered;
}

// Copies Views (controls of Design, with all their links) to the clipboard:
// a copy of the whole design read back from its bytes, less every other
// control.
bool copyViews(TDesignDialog* design, const std::vector<TView*>& views)
{
    if (views.empty()) return false;
    ushort counter = 0;
    TDesignDialog* copy = DesignFromBytes(DesignBytes(design, FieldCounter), counter);
    if (!copy) return false;
    const std::vector<TView*> originals = design->Controls();
    const std::vector<TView*> copies = copy->Controls();
    std::unordered_set<TView*> keep(views.begin(), views.end());
    std::vector<TView*> drop;
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i)
        if (!keep.count(originals[i])) drop.push_back(copies[i]);
    DisposeViews(copy, drop);
    clipboard.bytes = DesignBytes(copy, 0);
    clipboard.source = DesignIdentity();
    clipboard.pastedInto = 0;
    clipboard.pastes = 0;
    TObject::destroy(copy);
    return true;
}

// The offset of the next paste into the current design.
int nextOffset()
{
    if (clipboard.pastedInto != DesignIdentity()) {
        clipboard.pastedInto = DesignIdentity();
        clipboard.pastes = 0;
    }
    ++clipboard.pastes;
    const bool home = clipboard.source == DesignIdentity();
    return clipboard.pastes - (home ? 0 : 1);
}

// Moves Views by D, then as a whole so that they lie inside Design's
// interior as far as they fit (the top left corner first).
void place(TDesignDialog* design, const std::vector<TView*>& views, TPoint d)
{
    if (views.empty()) return;
    TRect all = views.front()->getBounds();
    for (TView* v : views) all.Union(v->getBounds());
    const TRect interior(1, 1, design->size.x - 1, design->size.y - 1);
    if (all.b.x + d.x > interior.b.x) d.x = interior.b.x - all.b.x;
    if (all.b.y + d.y > interior.b.y) d.y = interior.b.y - all.b.y;
    if (all.a.x + d.x < interior.a.x) d.x = interior.a.x - all.a.x;
    if (all.a.y + d.y < interior.a.y) d.y = interior.a.y - all.a.y;
    for (TView* v : views) v->moveTo(v->origin.x + d.x, v->origin.y + d.y);
}
} // namespace

bool ClipboardEmpty() { return clipboard.bytes.empty(); }

void ClearClipboard() { clipboard = TClipboard{}; }

void CopyControls(TDesignDialog* design)
{
    if (design) copyViews(design, selectedWithLinks(design));
}

void CutControls(TDesignDialog* design)
{
    if (!design) return;
    const std::vector<TView*> views = selectedWithLinks(design);
    if (!copyViews(design, views)) return;
    // The originals are gone: the first paste puts the controls back where they were.
    clipboard.source = 0;
    design->Editing = TDesignDialog::TEditingState{};
    design->lock();
    for (TView* v : views) SelectionList.Remove(v);
    DisposeViews(design, views);
    SelectionList.SelectOnly(design->FocusedControl());
    design->redraw();
    design->unlock();
    DesignChanged();
}

void PasteControls(TDesignDialog* design)
{
    if (!design || ClipboardEmpty()) return;
    ushort unused = 0;
    TDesignDialog* pasted = DesignFromBytes(clipboard.bytes, unused);
    if (!pasted) return;
    const int offset = nextOffset();
    const std::vector<TView*> views = pasted->Controls();
    place(design, views, TPoint{offset, offset});
    design->lock();
    const bool allInside = MergeDesign(pasted);
    // Fresh field names in tab order (back to front), for the views that came.
    std::vector<TView*> added;
    for (TView* v : views)
        if (v->owner == design) added.push_back(v);
    for (auto it = added.rbegin(); it != added.rend(); ++it) message(*it, evBroadcast, cmNewFieldNames, *it);
    // The focus goes to the first pasted control that is not a label or history.
    TView* focus = added.empty() ? nullptr : added.front();
    for (TView* v : added)
        if (TDesignControl* c = AsDesignControl(v); c && !c->LinkedView() && (v->options & ofSelectable)) {
            focus = v;
            break;
        }
    design->FocusControl(focus);
    design->redraw();
    design->unlock();
    TObject::destroy(pasted);
    if (!added.empty()) DesignChanged();
    if (!allInside) messageBox("Controls outside of dialogbox were deleted", mfWarning | mfOKButton);
}

void DuplicateControls(TDesignDialog* design)
{
    if (!design || SelectionList.Count() == 0) return;
    CopyControls(design);
    PasteControls(design);
}
