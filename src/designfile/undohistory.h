// Undo and redo. Each state of the design is kept whole, as the bytes of its
// design file (designbytes.h), with the selection and the focus it had; a
// step back or forward replaces the design dialog by the one read from the
// bytes. A state is recorded at the quiet moment after a change (see
// designchange.h); Load, New and the start of the program begin a new
// history with the design as it then is, which is the saved state. The
// modified flag follows: back at the saved state the design is unchanged.
#pragma once

// The number of steps that can be undone; older ones are forgotten.
const int UndoDepth = 200;

// Forgets every step: the current design is the only state, and the saved one.
void StartDesignHistory();

// Called before each event is fetched: records a change made since the last
// call as a step (a run of arrow-key moves in quick succession joins the
// previous one), unless a drag, a try or ordering mode is still going on; without a change it keeps
// the current state's selection and focus up to date.
void RecordDesignChange();

// After a successful save: the current state is the saved one.
void MarkDesignSaved();

bool CanUndo();
bool CanRedo();
// One step back or forward, with the selection and focus of that state.
void UndoDesignChange();
void RedoDesignChange();

// Counts the histories begun in this run: a different value means a
// different design (loaded, new) than before.
unsigned DesignIdentity();
