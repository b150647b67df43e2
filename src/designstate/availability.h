// Commands whose feature the designer does not offer yet stay disabled, in
// the menu and on the status line, whatever else enables commands.
#pragma once
#include "tv/base/types.h"

// True when the command's feature exists.
bool CommandBuilt(ushort command);
// Disables every command whose feature does not exist (commands up to 255;
// higher ones are kept disabled in the menu by the designer's menu bar).
void DisableUnbuiltCommands();
// Enables the command when its feature exists.
void EnableBuiltCommand(ushort command);
