// Merging a design: the controls of another design file join the current one.
#pragma once

class TDesignDialog;

// Moves every sub-view of Loaded other than its frame, background and
// position indicator whose origin lies inside the current design dialog's
// interior into the current design, in front of its front-most view and in
// the same order; they become the selection. A label comes only with the
// control it names. Returns false when some sub-views lay outside (or named
// one that did) and stayed in Loaded. Loaded is not disposed.
bool MergeDesign(TDesignDialog* loaded);

// cmMerge: asks for a design file and merges its controls; those outside
// the dialog are dropped with a warning. The field counter stays; the design
// counts as modified when a control was added.
void MergeDesignCommand();
