/*
 * Defines the shared design-state globals with their start values: no design, no file name, every
 * mode off, design file version 3 and a fixed Tools window rectangle.
 */
#include "designstate/designstate.h"

TDesignDialog* CurrentDesign = nullptr;
std::string CurrentFileName;
bool Modified = false;
bool TryMode = false;
bool OrderingMode = false;
ushort FieldCounter = 0;
int DesignFileVersion = 3;
std::string ProgramDir;
bool ToolboxShown = false;
TWindow* ToolboxWindow = nullptr;
const TRect ToolboxRect(63, 5, 78, 16);
bool DragFlag = false;
TView* FloatingWindow = nullptr;
TView* DraggedControl = nullptr;
TFileNameIndicator* FileNameIndicator = nullptr;
TMenuBar* EmptyMenuBar = nullptr;
bool Initialising = false;
bool InHelp = false;
