// Cut, copy, paste and duplicate of design controls. The clipboard holds
// the copied controls as the bytes of a design file (designbytes.h) whose
// dialog holds nothing else, so it outlives Load and New within one run. A
// control is always copied with every view linked to it (its label, its
// history, a list box's or memo's scroll bars), so that links stay whole.
#pragma once

class TDesignDialog;

bool ClipboardEmpty();
void ClearClipboard();

// Shift-Del: copies the selected controls, then removes them with their
// linked views. Nothing happens without a selection.
void CutControls(TDesignDialog* design);

// Ctrl-Ins: copies the selected controls and their linked views. Nothing
// happens without a selection.
void CopyControls(TDesignDialog* design);

// Shift-Ins: inserts the controls of the clipboard in front of all others,
// each with fresh field names. In the design they were copied from they are
// placed one row and one column further than the originals, and one more
// with every further paste; in another design, or after Cut, at the same
// place first, then offset in the same way. A set that would fall outside the dialog is moved
// inside. The pasted views become the selection.
void PasteControls(TDesignDialog* design);

// Ctrl-D: copy, then paste.
void DuplicateControls(TDesignDialog* design);
