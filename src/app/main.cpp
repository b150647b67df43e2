// Talvex: an interactive designer of Turbo Vision dialog boxes.
#include "designstate/designstate.h"
#include "app/designerapp.h"
#include "app/programdir.h"
#include "app/version.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {
void printUsage()
{
    std::printf("Usage: talvex [design-file]\n"
                "\n"
                "Talvex is an interactive designer of dialog boxes for the Turbo Vision\n"
                "text-mode framework. It lays out controls on a dialog with mouse and keys,\n"
                "tries the dialog out, saves the design (.DLG) and writes it as a script,\n"
                "as Pascal or C++ source, or as a resource file.\n"
                "\n"
                "  design-file   a design to open; \".DLG\" is added when it has no extension\n"
                "  --help        show this text and exit\n"
                "  --version     show the version and exit\n"
                "\n"
                "In the program: F10 opens the menu, F1 gives help, Alt-X exits.\n");
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            printUsage();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Talvex %s\n", TalvexVersion);
            return 0;
        }
        args.emplace_back(argv[i]);
    }
    ProgramDir = FindProgramDir(argc > 0 ? argv[0] : nullptr);
    try {
        TDesignerApp app(args);
        app.run();
        app.shutDown();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talvex: %s\n", e.what());
        return 1;
    }
    return 0;
}
