// The frame both resource conversion programs share. Command line:
//
//   PROGRAM SCRIPT RESOURCEFILE KEY ERRORLOG
//
// It reads SCRIPT, builds the dialog's Turbo Vision objects and stores them
// under KEY in RESOURCEFILE: a new resource file, a resource added to (or
// replacing one in) an existing resource file, or resources appended to an
// executable. The file is written as a whole or not at all, so the resources
// already in it are never lost. Exit codes:
//
//   0  the resource was written;
//   1  the script cannot be read, the key is empty or holds a space, the
//      existing file is not one to write to (of the other language, damaged,
//      neither a resource file nor an executable), or RESOURCEFILE cannot be
//      written (it is left as it was): ERRORLOG holds two lines, the place
//      and what is wrong, which the designer shows;
//   2  the existing RESOURCEFILE cannot be read;
//   3  a wrong command line.
#pragma once
#include "resbuild.h"

namespace resource {

int RunResourceConverter(int argc, char** argv, TLanguage language);

} // namespace resource
