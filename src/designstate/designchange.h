// The one notification of a change to the design. Everything that changes
// the design (adding, editing, moving, sizing, deleting, reordering,
// merging, pasting, importing) calls DesignChanged once the change is made:
// it marks the design modified and asks the undo history to record the
// design as it now is. The history takes the step at the next quiet moment
// (before the next event is fetched, once no drag, try or ordering mode is
// going on), so a change made of many small moves, or a whole session of
// ordering mode, is one step.
#pragma once

enum class TChangeKind {
    step,    // a change of its own
    keyMove, // a move by an arrow key: a run of them in quick succession (a held key) is one step
};

void DesignChanged(TChangeKind kind = TChangeKind::step);

// For the undo history: whether a change waits to be recorded, of what
// kind, and forgetting it once recorded (or when the design is replaced).
bool DesignChangePending();
TChangeKind PendingChangeKind();
void ClearPendingChange();
