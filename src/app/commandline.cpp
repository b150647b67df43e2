/*
 * Turns the parameters after the program name into one TCommandLine action, and builds the usage
 * text. The scan goes left to right and stops at the first parameter that settles the outcome.
 * Help and version win even over a batch command. A parameter that the batch module recognises
 * hands the whole line, unparsed, to the batch command. UsageText joins its own fixed lines with
 * BatchUsage only once, on the first call.
 */
#include "app/commandline.h"

#include "app/batch.h"

#include <algorithm>

TCommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    TCommandLine c;
    // Stays true until "--". After it every parameter is taken as a file name, even "--help" or
    // one that starts with "-".
    bool options = true;
    for (const std::string& a : args) {
        if (options && a == "--") {
            options = false;
        } else if (options && (a == "--help" || a == "-h")) {
            c.action = TCommandLine::help;
            return c;
        } else if (options && a == "--version") {
            c.action = TCommandLine::version;
            return c;
        } else if (options && IsBatchArgument(a)) {
            // The search covers every parameter, also those before this one and after "--". So
            // "--script a --help" gives help, not batch.
            const auto asks = [&args](const char* o) { return std::find(args.begin(), args.end(), o) != args.end(); };
            if (asks("--help") || asks("-h")) {
                c.action = TCommandLine::help;
            } else if (asks("--version")) {
                c.action = TCommandLine::version;
            } else {
                c.action = TCommandLine::batch;
                c.batchArgs = args;
            }
            // Any file name read before the batch argument is dropped here. It stays in batchArgs,
            // where the batch parser refuses a bare parameter that comes before its command.
            c.fileName.clear();
            return c;
        } else if (options && a.size() > 1 && a[0] == '-') {
            c.action = TCommandLine::error;
            c.problem = "unknown option " + a;
            return c;
        } else if (!c.fileName.empty()) {
            c.action = TCommandLine::error;
            c.problem = "only one design file can be opened, not " + c.fileName + " and " + a;
            return c;
        } else if (a.empty()) {
            c.action = TCommandLine::error;
            c.problem = "an empty design file name";
            return c;
        } else {
            c.fileName = a;
        }
    }
    return c;
}

const char* UsageText()
{
    // Static, so the text is built on the first call and the returned pointer stays valid for the
    // rest of the program.
    static const std::string text = std::string("Usage: talvex [design-file]\n"
                                                "       talvex --script DESIGN [-o OUT] [--lang pascal|cpp]\n"
                                                "\n"
                                                "Talvex is an interactive designer of dialog boxes for the Turbo Vision\n"
                                                "text-mode framework. It lays out controls on a dialog with mouse and keys,\n"
                                                "tries the dialog out, saves the design (.DLG) and writes it as a script,\n"
                                                "as Pascal or C++ source, or as a resource file.\n"
                                                "\n"
                                                "  design-file   a design to open; \".DLG\" is added when it has no extension\n"
                                                "  --help        show this text and exit\n"
                                                "  --version     show the version and exit\n"
                                                "  --            end of options: a design file whose name starts with \"-\" follows\n") +
                                    BatchUsage() +
                                    "\n"
                                    "In the program: F10 opens the menu, F1 gives help, Alt-X exits.\n";
    return text.c_str();
}
