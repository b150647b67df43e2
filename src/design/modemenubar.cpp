/*
 * Swaps the application's menu bar between the real one and EmptyMenuBar, holding the real bar in
 * realMenuBar until it goes back; nothing happens without an application or an empty bar.
 */
#include "design/modemenubar.h"

#include "designstate/designstate.h"
#include "tv/app/program.h"
#include "tv/menus/menubar.h"

namespace {
// The real menu bar while the empty one is shown.
TMenuBar* realMenuBar = nullptr;
} // namespace

void UseEmptyMenuBar(bool empty)
{
    TProgram* app = TProgram::application;
    if (!app || !EmptyMenuBar) return;
    if (empty) {
        // Without this check, a second swap would save the empty bar as the real one and lose the
        // real bar.
        if (realMenuBar || TProgram::menuBar == EmptyMenuBar) return;
        realMenuBar = TProgram::menuBar;
        if (realMenuBar && realMenuBar->owner) app->remove(realMenuBar);
        app->insert(EmptyMenuBar);
        TProgram::menuBar = EmptyMenuBar;
    } else {
        if (!realMenuBar) return;
        if (EmptyMenuBar->owner) app->remove(EmptyMenuBar);
        app->insert(realMenuBar);
        TProgram::menuBar = realMenuBar;
        realMenuBar = nullptr;
    }
}
