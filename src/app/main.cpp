// Talvex: an interactive designer of Turbo Vision dialog boxes.
#include "app/batch.h"
#include "app/commandline.h"
#include "app/designerapp.h"
#include "app/programdir.h"
#include "app/version.h"
#include "designstate/designstate.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // The program name is dropped when there is one; with argc 0 the list is empty.
    const TCommandLine line = ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    switch (line.action) {
    case TCommandLine::help:
        std::fputs(UsageText(), stdout);
        return 0;
    case TCommandLine::version:
        std::printf("Talvex %s\n", TalvexVersion);
        return 0;
    case TCommandLine::error:
        std::fprintf(stderr, "talvex: %s\n\n%s", line.problem.c_str(), UsageText());
        // Command-line errors exit with 2, and an exception during the interactive run exits with
        // 1.
        return 2;
    case TCommandLine::run:
    case TCommandLine::batch:
        break;
    }
    // Help, version and errors have already returned; batch runs and interactive runs both get
    // ProgramDir, where FindHelpFile looks.
    ProgramDir = FindProgramDir(argc > 0 ? argv[0] : nullptr);
    // A batch run never builds the application object, and its result is the exit code.
    if (line.action == TCommandLine::batch) return RunBatchCommand(line.batchArgs);
    try {
        std::vector<std::string> files;
        if (!line.fileName.empty()) files.push_back(line.fileName);
        // At most one design file is passed to the application.
        TDesignerApp app(files);
        app.run();
        app.shutDown();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talvex: %s\n", e.what());
        return 1;
    }
    return 0;
}
