// Try mode: the design dialog runs modally as the generated dialog will, with
// its window flags, its controls' chosen options and its tab order, until F9,
// Esc or a button that ends a dialog.
#pragma once

class TDesignDialog;

// Runs a try of the design and puts everything back afterwards: flags,
// focus, a one-member selection, the menu bar, the Tools window. The
// design's records and its modified flag stay as they were.
void RunTry(TDesignDialog* design);
