// The "Save changes?" question asked before a design is dropped.
#pragma once

// True when the design may be dropped: it is unchanged, it was saved (Yes),
// or the changes are to be thrown away (No, which clears the modified flag).
// Cancel, Esc, or a failed save give false.
bool ConfirmSaveChanges();
