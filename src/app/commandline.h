// The program's command line: options and the one design file it may name.
#pragma once
#include <string>
#include <vector>

struct TCommandLine {
    enum Action { run, help, version, error } action = run;
    // The design file to open; empty when none is named.
    std::string fileName;
    // What was wrong (for error): "unknown option -v", ...
    std::string problem;
};

// Reads the parameters after the program's name. "--help" (or "-h") and
// "--version" print and end; "--" ends the options, so that a file whose name
// starts with "-" can be named; any other parameter starting with "-" is an
// unknown option. At most one design file may be named.
TCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The usage text ("Usage: talvex [design-file]" and what the options do).
const char* UsageText();
