#include "designfile/mergedesign.h"

#include "common/commands.h"
#include "common/files.h"
#include "controls/designcontrol.h"
#include "design/designdialog.h"
#include "design/helpctxnames.h"
#include "designfile/designfiledialog.h"
#include "designfile/readdesign.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/dialogs/msgbox.h"

#include <algorithm>
#include <vector>

bool MergeDesign(TDesignDialog* loaded)
{
    TDesignDialog* d = CurrentDesign;
    TRect interior = d->getExtent();
    interior.grow(-1, -1);
    TView* front = d->first();
    // Front to back: each one goes directly in front of the same view, so
    // the merged views keep their order.
    std::vector<TView*> views;
    loaded->forEach([&](TView* v) {
        if (!loaded->IsFixedSubView(v)) views.push_back(v);
    });
    // A view that names another (a label) comes only when the view it names
    // comes too: a link to a dropped view would dangle.
    std::vector<TView*> staying;
    for (TView* v : views)
        if (!interior.contains(v->origin)) staying.push_back(v);
    auto stays = [&](TView* v) {
        if (std::find(staying.begin(), staying.end(), v) != staying.end()) return true;
        TDesignControl* c = AsDesignControl(v);
        TView* link = c ? c->LinkedView() : nullptr;
        return link && std::find(staying.begin(), staying.end(), link) != staying.end();
    };
    bool allInside = true;
    bool first = true;
    for (TView* v : views) {
        if (stays(v)) {
            allInside = false;
            continue;
        }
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
    if (CurrentDesign->first() != frontBefore) Modified = true;
    CurrentDesign->redraw();
    if (!allInside) messageBox("Controls outside of dialogbox were deleted", mfWarning | mfOKButton);
    TObject::destroy(loaded);
    ResolveDesignHelpCtx();
}
