// The command line of talvex-helpc, kept apart from main() so that it can be tested.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace talvex::helpc {

// talvex-helpc [--header FILE] input.txt output.hlp [more inputs...]
// Returns the exit code: 0 done, 1 errors in the source or in file access, 2 bad usage.
int runHelpCompiler(const std::vector<std::string>& args, std::ostream& err);

}  // namespace talvex::helpc
