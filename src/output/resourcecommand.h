// "Operations | Write resource file...": the design goes into a Turbo Vision
// resource file under its resource key, made by the resource conversion
// program of the target language (lemnaxr for Pascal, korvunr for C++),
// which creates the file or adds the dialog to an existing one.
#pragma once
#include "tv/base/types.h"

#include <string>

// History list of resource file names.
const uchar ResourceFileHistory = 102;

// The resource file last written (or imported) while the program runs; the
// default of the file dialog. Initially "*.REZ".
extern std::string ResourceFileName;

// What is wrong with writing a resource of the language into the existing
// file Name, in the words the user sees; empty when it can take one (a
// resource file of the language, or an executable with or without
// resources). A file that cannot be read is left to the program to report.
std::string ResourceFileProblem(const std::string& name, bool pascal);

// Finds the program (or says why not); does nothing while the design has no
// controls; asks for the file ("Write resource to"), refuses a file of the
// wrong kind, asks for the resource key (a key confirmed with Ok is kept in
// the design, which counts as modified); then runs the program in a private
// work directory on the design's script and reports a failure.
void WriteResourceCommand();
