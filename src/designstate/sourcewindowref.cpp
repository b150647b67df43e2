#include "designstate/sourcewindowref.h"

#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/window.h"

TWindow* SourceWindow = nullptr;

void CloseSourceWindow()
{
    TWindow* w = SourceWindow;
    SourceWindow = nullptr;
    TDeskTop* desk = TProgram::deskTop;
    if (!w || !desk) return;
    // Only a window still on the desktop is ours to dispose.
    if (!desk->firstThat([w](TView* v) { return v == w; })) return;
    desk->remove(w);
    TObject::destroy(w);
}
