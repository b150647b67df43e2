// The talvex-helpc command line: arguments, files, messages and exit codes.
#include "help_cli.h"
#include "help_compiler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using talvex::helpc::runHelpCompiler;

namespace {

class HelpCommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("talvex-helpc-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }
    void write(const char* name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
    }
    std::string read(const char* name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int run(const std::vector<std::string>& args) { return runHelpCompiler(args, err); }

    fs::path dir;
    std::ostringstream err;
};

TEST_F(HelpCommandLine, WritesHelpFileFromSeveralInputs)
{
    write("a.txt", ".topic A=1\nsee {B}\n");
    write("b.txt", ".topic B=2\nback to {A}\n");
    EXPECT_EQ(run({path("a.txt"), path("out.hlp"), path("b.txt")}), 0);
    EXPECT_EQ(err.str(), "");

    auto expected = talvex::helpc::compileHelp(
        {{path("a.txt"), ".topic A=1\nsee {B}\n"}, {path("b.txt"), ".topic B=2\nback to {A}\n"}});
    std::string bytes = read("out.hlp");
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected.bytes);
    EXPECT_FALSE(fs::exists(path("out.hlp.tmp")));
}

TEST_F(HelpCommandLine, WritesHeaderOfContextNames)
{
    write("a.txt", ".topic hcOne=1, hcTwo\nx\n.topic hcTen=10\ny\n");
    EXPECT_EQ(run({"--header", path("ctx.h"), path("a.txt"), path("out.hlp")}), 0);
    EXPECT_EQ(read("ctx.h"),
              "// Help context numbers of the help topics. Written by talvex-helpc; do not edit.\n"
              "#pragma once\n\n"
              "constexpr unsigned short hcOne = 1;\n"
              "constexpr unsigned short hcTwo = 2;\n"
              "constexpr unsigned short hcTen = 10;\n");
}

TEST_F(HelpCommandLine, SourceErrorsGoToStderrAndNothingIsWritten)
{
    write("bad.txt", ".topic A=1\n{Nope}\n.topic B=1\n");
    write("out.hlp", "old");
    EXPECT_EQ(run({path("bad.txt"), path("out.hlp")}), 1);
    EXPECT_EQ(err.str(), path("bad.txt") + ":2: unknown cross-reference target 'Nope'\n" + path("bad.txt") +
                             ":3: duplicate topic number 1 (already used by 'A' at " + path("bad.txt") + ":1)\n");
    EXPECT_EQ(read("out.hlp"), "old");
}

TEST_F(HelpCommandLine, MissingInputIsReported)
{
    EXPECT_EQ(run({path("none.txt"), path("out.hlp")}), 1);
    EXPECT_NE(err.str().find("talvex-helpc: cannot read " + path("none.txt")), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(path("out.hlp")));
}

TEST_F(HelpCommandLine, UnwritableOutputIsReported)
{
    write("a.txt", ".topic A=1\nx\n");
    EXPECT_EQ(run({path("a.txt"), path("no-such-dir/out.hlp")}), 1);
    EXPECT_NE(err.str().find("talvex-helpc: cannot create " + path("no-such-dir/out.hlp.tmp")), std::string::npos)
        << err.str();
}

TEST_F(HelpCommandLine, BadUsageGivesExitCode2)
{
    const std::vector<std::vector<std::string>> cases = {
        {}, {"only-input.txt"}, {"--header"}, {"--bogus", "a.txt", "b.hlp"}};
    for (const auto& args : cases) {
        err.str("");
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(err.str().find("usage: talvex-helpc"), std::string::npos);
    }
}

}  // namespace
