// "Operations | Write type 1 source code..." and "Write type 2 source
// code...": the design's script goes to the configured conversion program of
// the target language, whose output lands in a file the user names or is
// shown in the Source window.
#pragma once
#include "tv/base/types.h"

#include <string>

// History list of source file names.
const uchar SourceFileHistory = 101;

// The extension of the output: "SRC" for type 1, "PAS" or "CPP" for type 2.
std::string SourceExtension(ushort command, bool pascal);

// The Screen destination's output file: the design's base name (or "NONAME")
// with ".$TM".
std::string ScreenOutputName(const std::string& designName);

// Command is cmWriteSource1 or cmWriteSource2. Does nothing while the design
// has no controls. Asks for the destination; finds the program (or says why
// not); File asks for the output name ("Save source code as", asking before
// it overwrites); then writes the script to a private work directory, runs
// the program there, reports a failure, and for the Screen destination shows
// the output in the Source window. The work directory and everything in it
// are gone afterwards, whatever happened.
void WriteSourceCommand(ushort command);
