// The batch commands' command line (the real program runs them in
// tests/output/batch_script.sh).
#include "app/batch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Runs the command line; returns the exit code and puts the error line into Err.
int runBatch(const Args& args, std::string& err)
{
    // RunBatchCommand writes its error output to the stream it is given, so a temporary file
    // collects that output and the test can read back exactly what was printed.
    std::FILE* f = std::tmpfile();
    const int code = RunBatchCommand(args, f);
    // After writing, the position is at the end of the file; without rewinding, the read loop
    // would find nothing and err would stay empty.
    std::rewind(f);
    err.clear();
    // Reads every byte up to EOF, trailing newline included, so the comparison also proves that
    // exactly one line was printed.
    for (int c; (c = std::fgetc(f)) != EOF;) err += static_cast<char>(c);
    std::fclose(f);
    return code;
}

TEST(BatchCommandLine, BatchCommandsAndTheirOptionsAreRecognised)
{
    // The joined form "--lang=cpp" counts as a batch argument just as the separate "--lang" does.
    for (const char* a : {"--script", "--source1", "--source2", "--resource", "--from-script", "-o", "--lang", "--lang=cpp",
                          "--key"})
        EXPECT_TRUE(IsBatchArgument(a)) << a;
    // "--scripts" shows that an option must match as a whole word, not by prefix; "plan", "--help"
    // and "-" belong to the ordinary command line.
    for (const char* a : {"plan", "--help", "-", "--scripts"}) EXPECT_FALSE(IsBatchArgument(a)) << a;
}

TEST(BatchCommandLine, AWrongCommandLineGivesOneLineAndCodeTwo)
{
    struct Case {
        Args args;
        const char* line;
    };
    // Each case holds one mistake, and the expected text is the whole output. An empty "-o" value
    // counts as a missing name, and "--lang=Pascal" is refused: the language is matched
    // case-sensitively and quoted as the user gave it.
    const Case cases[] = {
        {{"--script"}, "talvex: --script needs a design file\n"},
        {{"--script", "a", "-o"}, "talvex: -o needs a file name\n"},
        {{"--script", "a", "-o", ""}, "talvex: -o needs a file name\n"},
        {{"--script", "a", "--lang", "cobol"}, "talvex: --lang takes pascal or cpp, not cobol\n"},
        {{"--script", "a", "--lang=Pascal"}, "talvex: --lang takes pascal or cpp, not Pascal\n"},
        {{"--script", "a", "--script", "b"}, "talvex: only one of the batch commands may be given\n"},
        {{"--script", "a", "b"}, "talvex: unexpected parameter b (the design follows the batch command)\n"},
        {{"--script", "a", "-x"}, "talvex: unknown option -x\n"},
        {{"-o", "out.SCP"}, "talvex: -o and --lang go with a batch command such as --script\n"},
        {{"--resource", "a", "--key"}, "talvex: --key needs a resource key\n"},
        {{"--resource", "a", "--key", "a b"},
         "talvex: a resource key has 1 to 25 characters and no spaces, not \"a b\"\n"},
        {{"--from-script", "a", "--key", "K"}, "talvex: --key goes with --resource\n"},
        {{"--from-script"}, "talvex: --from-script needs a script file\n"},
        {{"--from-script", "a", "--lang", "cpp"},
         "talvex: --from-script takes the language of the script; --lang does not go with it\n"},
    };
    for (const Case& c : cases) {
        std::string err;
        // The expected line is streamed as the failure message, so a failing case names itself.
        EXPECT_EQ(runBatch(c.args, err), 2) << c.line;
        EXPECT_EQ(err, c.line);
    }
}

TEST(BatchCommandLine, UsageNamesTheBatchCommands)
{
    // Each usage line only has to appear somewhere in BatchUsage(); its order and any other text
    // are not checked.
    for (const char* line : {"--script DESIGN [-o OUT] [--lang pascal|cpp]", "--source1 DESIGN [-o OUT] [--lang pascal|cpp]",
                             "--source2 DESIGN [-o OUT] [--lang pascal|cpp]",
                             "--resource DESIGN [-o OUT] [--lang pascal|cpp] [--key KEY]",
                             "--from-script SCRIPT [-o OUT]"})
        EXPECT_NE(std::string(BatchUsage()).find(line), std::string::npos) << line;
}

} // namespace
