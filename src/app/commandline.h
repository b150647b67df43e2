// The program's command line: options and the one design file it may name.
#pragma once
#include <string>
#include <vector>

struct TCommandLine {
    // batch: a batch command (app/batch.h) runs without the screen.
    enum Action { run, help, version, error, batch } action = run;
    // The design file to open; empty when none is named.
    std::string fileName;
    // What was wrong (for error): "unknown option -v", ...
    std::string problem;
    // For batch: the parameters, for the batch command to read.
    std::vector<std::string> batchArgs;
};

// Reads the parameters after the program's name. "--help" (or "-h") and
// "--version" print and end; "--" ends the options, so that a file whose name
// starts with "-" can be named; any other parameter starting with "-" is an
// unknown option. At most one design file may be named. A batch command or
// one of its options (before "--") makes the whole line a batch command's,
// unless "--help" or "--version" is given too.
TCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The usage text ("Usage: talvex [design-file]" and what the options do).
const char* UsageText();
