/*
 * Empties the current dialog in place rather than building a new one. It then resets the shared
 * design state and restarts the undo history from the empty design.
 */
#include "designfile/newdesign.h"

#include "designstate/designstate.h"
#include "designstate/indicators.h"
#include "design/designdialog.h"
#include "design/linkedviews.h"
#include "designstate/selection.h"
#include "designstate/sourcewindowref.h"
#include "designfile/confirmsave.h"
#include "designfile/undohistory.h"
#include "tv/views/screen.h"
#include "tv/views/window.h"

#include <vector>

void NewDesign()
{
    TDesignDialog* d = CurrentDesign;
    if (!d) return;
    std::vector<TView*> controls;
    // The controls are collected first and disposed afterwards, so the group is not changed while
    // forEach walks it. Fixed sub-views stay.
    d->forEach([&](TView* v) {
        if (!d->IsFixedSubView(v)) controls.push_back(v);
    });
    DisposeViews(d, controls);
    d->title = ProductName;
    d->palette = dpGrayDialog;
    d->InitDefaults();
    SelectionList.Clear();
    // For example, on a 25-line screen the dialog spans columns 10 to 70 and rows 2 to 20.
    TRect bounds(10, 2, 70, TScreen::screenHeight - 5);
    d->locate(bounds);
    if (ToolboxWindow) {
        TRect r = ToolboxRect;
        ToolboxWindow->locate(r);
    }
    d->redraw();
    Modified = false;
    FieldCounter = 0;
    StartDesignHistory();
}

void NewDesignCommand()
{
    if (!ConfirmSaveChanges()) return;
    NewDesign();
    CloseSourceWindow();
    CurrentFileName.clear();
    UpdateFileNameIndicator(CurrentFileName);
}
