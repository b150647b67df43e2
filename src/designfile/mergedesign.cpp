#include "designfile/mergedesign.h"

#include "common/commands.h"
#include "common/files.h"
#include "design/designdialog.h"
#include "design/helpctxnames.h"
#include "design/linkedviews.h"
#include "designfile/designfiledialog.h"
#include "designfile/readdesign.h"
#include "designstate/designchange.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/dialogs/msgbox.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

bool MergeDesign(TDesignDialog* loaded)
{
    TDesignDialog* d = CurrentDesign;
    TRect interior = d->getExtent();
    interior.grow(-1, -1);
    TView* front = d->first();
    // Front to back: each one goes directly in front of the same view, so
    // the merged views keep their order.
    std::vector<TView*> views, staying;
    loaded->forEach([&](TView* v) { (loaded->IsFixedSubView(v) ? staying : views).push_back(v); });
    // A control comes with its label, history and scroll bars or not at all:
    // a group is merged only when all of its views lie inside.
    std::unordered_set<TView*> merged;
    bool allInside = true;
    for (const auto& group : LinkedGroups(views)) {
        const bool inside = std::all_of(group.begin(), group.end(),
                                        [&](TView* v) { return interior.contains(v->origin); });
        if (inside)
            merged.insert(group.begin(), group.end());
        else
            allInside = false;
    }
    std::vector<TView*> moving;
    for (TView* v : views) (merged.count(v) ? moving : staying).push_back(v);
    // What stays behind is disposed with Loaded: no link may cross.
    CutLinksBetween(moving, staying);
    bool first = true;
    for (TView* v : moving) {
        loaded->remove(v);
        if (front)
            d->insertBefore(v, front);
        else
            d->insert(v);
        if (first)
            SelectionList.SelectOnly(v);
        else
            SelectionList.Insert(v);
        first = false;
    }
    return allInside;
}

void MergeDesignCommand()
{
    std::string name;
    if (!AskDesignFile("Merge a Dialog", false, name)) return;
    if (!FileExists(name)) {
        messageBox("Can't find file--" + name, mfWarning | mfOKButton);
        return;
    }
    TDesignDialog* loaded = ReadDesignFile(name, false);
    if (!loaded) return;
    TView* frontBefore = CurrentDesign->first();
    const bool allInside = MergeDesign(loaded);
    // Merged controls go in front: a new front view means the design changed.
    if (CurrentDesign->first() != frontBefore) DesignChanged();
    CurrentDesign->redraw();
    if (!allInside) messageBox("Controls outside of dialogbox were deleted", mfWarning | mfOKButton);
    TObject::destroy(loaded);
    ResolveDesignHelpCtx();
}
