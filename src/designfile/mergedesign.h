// Merging a design: the controls of another design file join the current one.
#pragma once

class TDesignDialog;

// Moves the sub-views of Loaded other than its frame, background and
// position indicator into the current design, in front of its front-most
// view and in the same order; they become the selection. Views linked to one
// another (a control, its label, history, scroll bars) move together when
// the origins of all of them lie inside the current design dialog's interior
// and otherwise stay together; no link is left between the two dialogs.
// Returns false when some sub-views stayed in Loaded. Loaded is not disposed.
bool MergeDesign(TDesignDialog* loaded);

// cmMerge: asks for a design file and merges its controls; those outside
// the dialog are dropped with a warning. The field counter stays; the design
// counts as modified when a control was added.
void MergeDesignCommand();
