#include "app/editcommands.h"

#include "common/commands.h"
#include "designfile/clipboard.h"
#include "designfile/undohistory.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/base/event.h"
#include "tv/base/keys.h"
#include "tv/app/program.h"
#include "tv/menus/menubar.h"
#include "tv/views/view.h"

#include <iterator>

namespace {
// True when the command's state changed.
bool enable(ushort command, bool on)
{
    if (TView::commandEnabled(command) == on) return false;
    if (on)
        TView::enableCommand(command);
    else
        TView::disableCommand(command);
    return true;
}
} // namespace

void UpdateEditingCommands()
{
    const bool editing = !TryMode && !OrderingMode && CurrentDesign;
    const bool selected = editing && SelectionList.Count() > 0;
    bool changed = enable(cmUndoChange, editing && CanUndo());
    changed = enable(cmRedoChange, editing && CanRedo()) || changed;
    changed = enable(cmCutControls, selected) || changed;
    changed = enable(cmCopyControls, selected) || changed;
    changed = enable(cmDuplicateControls, selected) || changed;
    changed = enable(cmPasteControls, editing && !ClipboardEmpty()) || changed;
    // The menu bar's keys follow at once, not only once the program is idle:
    // keys typed ahead act on the state their predecessors left.
    if (changed && TProgram::menuBar) message(TProgram::menuBar, evBroadcast, cmCommandSetChanged, nullptr);
}

void TranslateEditingKey(TEvent& event)
{
    if (event.what != evKeyDown) return;
    ushort command = 0;
    const ushort key = event.keyDown.keyCode;
    if (key == kbAltBack && (event.keyDown.controlKeyState & kbShift))
        command = cmRedoChange;
    else if (key == kbCtrlY)
        command = cmRedoChange;
    else if (key == kbCtrlZ)
        command = cmUndoChange;
    if (!command) return;
    // A disabled Redo must not let Shift-Alt-Backspace undo through the menu's key.
    if (!TView::commandEnabled(command)) {
        if (key == kbAltBack) event.what = evNothing;
        return;
    }
    event.what = evCommand;
    event.message.command = command;
    event.message.infoPtr = nullptr;
}

bool HandleEditingCommand(ushort command)
{
    void (*const designCommands[])(TDesignDialog*) = {CutControls, CopyControls, PasteControls, DuplicateControls};
    const ushort first = cmCutControls;
    const bool undo = command == cmUndoChange || command == cmRedoChange;
    const bool clip = command >= first && command < first + std::size(designCommands);
    if (!undo && !clip) return false;
    // Try and ordering mode have the design to themselves.
    if (TryMode || OrderingMode) return true;
    if (command == cmUndoChange)
        UndoDesignChange();
    else if (command == cmRedoChange)
        RedoDesignChange();
    else
        designCommands[command - first](CurrentDesign);
    return true;
}
