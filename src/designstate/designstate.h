// The designer's shared state: the current design, its file name, the
// modified flag, the modes, the Tools window and the like; one instance each.
#pragma once
#include "tv/base/point.h"

#include <string>

class TDesignDialog;
class TFileNameIndicator;
class TMenuBar;
class TWindow;
class TView;

// The dialog being designed; never null once the program has started.
extern TDesignDialog* CurrentDesign;
// Full name of the design file, kept whole; empty when unnamed.
extern std::string CurrentFileName;
// The design changed since it was loaded, saved or started.
extern bool Modified;
extern bool TryMode;
extern bool OrderingMode;
// Numbers default field names; stored in the design file.
extern ushort FieldCounter;
// Version of the design file being read.
extern int DesignFileVersion;
// Directory the program was started from, without a trailing slash.
extern std::string ProgramDir;
extern bool ToolboxShown;
// The Tools window; null while there is none.
extern TWindow* ToolboxWindow;
// Where the Tools window is put back by New, Load and screen switches.
extern const TRect ToolboxRect;
// A tool is being carried from the Tools window.
extern bool DragFlag;
extern TView* FloatingWindow;
extern TView* DraggedControl;
extern TFileNameIndicator* FileNameIndicator;
// Replaces the real menu bar during try and ordering mode.
extern TMenuBar* EmptyMenuBar;
// True while start-up runs (suppresses the position indicator).
extern bool Initialising;
// A help window is open.
extern bool InHelp;
