// The Source window on the desktop (scripts and converter output shown on
// screen): at most one exists. Opening or starting a design closes it.
#pragma once

class TWindow;

// The Source window last shown; null when there is none. The window clears
// it when it goes, also when the user closes it.
extern TWindow* SourceWindow;

// Takes the Source window off the desktop and disposes it, if it is there.
void CloseSourceWindow();
