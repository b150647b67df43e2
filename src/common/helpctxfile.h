// Reading help-context names and numbers from a source file of the user's
// program (a Pascal unit or a C++ header).
#pragma once
#include <string>

// Replaces the help-context names by the two fixed ones plus every name read
// from the file Name; true when the file was read, so that the caller lets the
// design resolve its help-context names. With an empty Name the user picks the file ("*.PAS" or "*.H" by the
// target language). A line counts when it reads  name = value;  (or, for C++,
// name = value,  as in an enumeration): at least two characters before "=",
// at least two between "=" and the ";" (or ","), the value decimal or "$" hex
// within 0..65535, the name not there yet (case ignored). Other lines are
// skipped. A missing file ("Can't find ...") leaves the list as it was; a read
// error ("Problem reading ...") keeps what was read and returns false.
bool LoadHelpCtxFile(std::string name);
