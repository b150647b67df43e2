// Loading a design: Load, and the dialog replacement it shares with start-up.
#pragma once
#include <string>

class TDesignDialog;

// Switches to the 43/50-line display when the dialog is taller than 25 rows
// and the screen can show more lines (high resolution, not monochrome, not
// switched already).
void FitScreenToDesign(const TDesignDialog* dialog);

// Makes a dialog read from Name the current design: the old dialog is taken
// off the desktop and disposed, the new one inserted and its focused control
// selected, the file name and Tools window updated, and the help-context
// names of the design resolved.
void InstallDesign(TDesignDialog* loaded, const std::string& name);

// cmLoad: asks for a design file and loads it (after "Save changes?"). A
// name that does not exist may start an empty design of that name.
void LoadDesignCommand();
