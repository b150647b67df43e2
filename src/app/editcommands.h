// The Edit menu's undo, redo and clipboard commands: their keys, their
// dispatch, and whether they are enabled at the moment.
#pragma once
#include "tv/base/types.h"

struct TEvent;

// Enables Undo and Redo when there is a step to go, Cut, Copy and Duplicate
// when controls are selected, Paste when the clipboard holds controls; all
// of them only in the editing mode.
void UpdateEditingCommands();

// Turns the keys the menu bar cannot tell apart or does not carry into
// their commands: Shift-Alt-Backspace and Ctrl-Y redo, Ctrl-Z undoes (when
// the command is enabled).
void TranslateEditingKey(TEvent& event);

// Carries out one of the commands above on the current design; false for
// any other command.
bool HandleEditingCommand(ushort command);
