// Emptying the design: New.
#pragma once

// Resets the current design dialog to an empty design: its controls are
// disposed, the title becomes "Talvex", the palette gray, the attributes
// their defaults, the bounds (10, 2)-(70, ScreenHeight - 5); the selection is
// emptied, the Tools window put back, the modified flag and field counter
// cleared.
void NewDesign();

// cmNew: after "Save changes?" agrees, an empty, unnamed design.
void NewDesignCommand();
