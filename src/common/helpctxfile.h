// Reading help-context names and numbers from a source file of the user's
// program (a Pascal unit or a C++ header).
#pragma once
#include <string>

// What reading a help-context file gave.
struct THelpCtxFileResult {
    bool read = false;    // the file was read to its end
    std::string fileName; // the file (as entered, or picked in the dialog)
    int names = 0;        // the names it added to the list
};

// Replaces the help-context names by the two fixed ones plus every name read
// from the file Name; Read in the result is true when the file was read, so
// that the caller lets the design resolve its help-context names. With an
// empty Name the user picks the file ("*.PAS" or "*.H" by the target
// language). A line counts when it reads  name = value;  (or, for C++,
// name = value,  as in an enumeration): at least two characters before "=",
// at least two between "=" and the ";" (or ","), the value decimal or "$" hex
// within 0..65535, the name not there yet (case ignored). In C++ mode the
// name is the identifier just before "=" ("const int hcX = 400;" gives hcX),
// values may also be "0x" hex, and "#define hcX 400" lines count too. Other
// lines are skipped. A missing file ("Can't find ...") leaves the list as it
// was; a read error ("Problem reading ...") keeps what was read.
THelpCtxFileResult LoadHelpCtxFile(std::string name);
