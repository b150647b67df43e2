// The conversion programs the configuration names, and finding the one to
// run: the name as given (in the current directory, or on its own path),
// then in the program directory; the PATH is never searched. A name ending
// in ".exe" that is not found is tried without it as well, so configurations
// written with the old defaults keep working.
#pragma once
#include "designstate/configrecord.h"

#include <string>

// What a conversion program makes.
enum class TConversionKind { source1, source2, resource };

// The configured program for the kind in the target language.
std::string ConversionProgramName(const TConfigRecord& rec, TConversionKind kind, bool pascal);

// The path to run for Name, absolute, or empty when it is found nowhere.
// ProgramDir is the directory the designer was started from.
std::string LocateConversionProgram(const std::string& name, const std::string& programDir);

// The same with the designer's program directory; when nothing is found,
// says "Can't locate 'NAME'" and returns false.
bool FindConversionProgram(const std::string& name, std::string& path);
