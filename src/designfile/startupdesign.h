// The design file named on the command line.
#pragma once
#include <string>

class TDesignDialog;

// Param gets ".DLG" when it has no extension and becomes the current file
// name. Looked for in the current directory, then in the program's: when
// found, it is read as a design file and the loaded dialog returned (the
// current file name is then the name found; a file that cannot be read, for
// whatever reason, leaves the design unnamed).
// When not found, a trial creation tells whether the name could be written:
// if not, an error box and no name; if so, "New file " + the full name with
// OK and Cancel, where anything but OK clears the name. Returns null unless
// a design was loaded.
TDesignDialog* OpenStartupDesign(const std::string& param);
