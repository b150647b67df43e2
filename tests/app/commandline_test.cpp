// The command line: options, one design file, and what an error prints.
#include "app/commandline.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

TEST(CommandLine, OneDesignFileAndTheOptions)
{
    using C = TCommandLine;
    // Each case gives the arguments and the expected action, file name and problem. On an error,
    // fileName still holds the first design name that was seen ("plan", "a.dlg"). With help, it
    // stays empty even when a name came first ("-h plan").
    struct Case {
        std::vector<std::string> args;
        C::Action action;
        std::string fileName, problem;
    } cases[] = {
        {{}, C::run, "", ""},
        {{"plan"}, C::run, "plan", ""},
        {{"--help"}, C::help, "", ""},
        {{"-h", "plan"}, C::help, "", ""},
        {{"--version"}, C::version, "", ""},
        {{"-v"}, C::error, "", "unknown option -v"},
        {{"plan", "--verbose"}, C::error, "plan", "unknown option --verbose"},
        {{"a.dlg", "b.dlg"}, C::error, "a.dlg", "only one design file can be opened, not a.dlg and b.dlg"},
        // "-" alone is a name; "--" ends the options.
        {{"-"}, C::run, "-", ""},
        {{"--", "-v"}, C::run, "-v", ""},
        {{"--", "--help"}, C::run, "--help", ""},
        {{""}, C::error, "", "an empty design file name"},
        // A batch command takes the whole line; help and version still win.
        {{"--script", "plan", "-o", "x"}, C::batch, "", ""},
        {{"plan", "--lang", "cpp"}, C::batch, "", ""},
        {{"--script", "plan", "--help"}, C::help, "", ""},
        {{"--", "--script"}, C::run, "--script", ""},
    };
    // Each case parses the same way: ParseCommandLine returns one TCommandLine whose action,
    // fileName and problem are all compared, so a case can fail on any of the three.
    for (const Case& c : cases) {
        const C got = ParseCommandLine(c.args);
        // Only the first argument labels a failure; an empty argument list is labelled "(none)".
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(got.action, c.action) << shown;
        EXPECT_EQ(got.fileName, c.fileName) << shown;
        EXPECT_EQ(got.problem, c.problem) << shown;
        // A batch command hands the whole argument list on unchanged, design name and all. The
        // batch parser then sees exactly what was typed and reports its own errors, such as "-o"
        // without a batch command.
        if (c.action == C::batch) {
            EXPECT_EQ(got.batchArgs, c.args);
        }
    }
}

// The program itself: an error prints the usage on standard error and ends
// with exit code 2, before the terminal is touched.
TEST(CommandLine, TheProgramRejectsABadCommandLineWithExitCode2)
{
    // TALVEX_BINARY_DIR overrides the compiled-in build directory; a program that has not been
    // built skips the test instead of failing it.
    const char* bin = std::getenv("TALVEX_BINARY_DIR");
    const std::string program = std::string(bin ? bin : TALVEX_BUILD_DIR) + "/talvex";
    if (!std::filesystem::exists(program)) GTEST_SKIP() << program << " is not built";
    const std::string out = std::filesystem::temp_directory_path() / "talvex-cmdline-out";
    const std::string err = std::filesystem::temp_directory_path() / "talvex-cmdline-err";
    auto read = [](const std::string& name) {
        std::ifstream f(name);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    struct Case {
        std::string args;
        int code;
        std::string inErr, inOut;
    } cases[] = {
        {"-v", 2, "talvex: unknown option -v\n\nUsage: talvex [design-file]", ""},
        {"one two", 2, "talvex: only one design file can be opened, not one and two", ""},
        {"--help", 0, "", "Usage: talvex [design-file]"},
    };
    for (const Case& c : cases) {
        // Standard input comes from /dev/null so the program can never wait for a key. Standard
        // output and standard error go to separate files, so the test can tell which stream got
        // which text.
        const int status = std::system((program + " " + c.args + " </dev/null >" + out + " 2>" + err).c_str());
        // A program killed by a signal has no exit code, so WEXITSTATUS would mean nothing; the
        // case stops here.
        ASSERT_TRUE(WIFEXITED(status)) << c.args;
        EXPECT_EQ(WEXITSTATUS(status), c.code) << c.args;
        // An empty inErr always matches, because find("") returns 0; the --help case therefore
        // checks only standard output.
        EXPECT_NE(read(err).find(c.inErr), std::string::npos) << c.args << ": " << read(err);
        EXPECT_NE(read(out).find(c.inOut), std::string::npos) << c.args;
        // On an error the usage goes to standard error only, so standard output must stay
        // completely empty.
        if (c.code == 2) {
            EXPECT_EQ(read(out), "") << c.args;
        }
    }
    std::filesystem::remove(out);
    std::filesystem::remove(err);
}

} // namespace
