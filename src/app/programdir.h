// The directory of the running program.
#pragma once
#include <string>

// The directory of the executable (from /proc/self/exe, else from argv[0]),
// without a trailing slash.
std::string FindProgramDir(const char* argv0);
