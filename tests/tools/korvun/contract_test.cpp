// korvun1 and korvun2 as the designer runs them: PROGRAM SCRIPT OUTPUT
// ERRORLOG; exit code 0 and the output; 1 and a two-line error log for a
// script that cannot be read or a name that cannot be used; 2 and no output
// when the output cannot be written; 3 for a wrong command line.
#include "korvun_support.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

using namespace korvuntest;

const fs::path buildDir = TALVEX_BUILD_DIR;

int run(const std::string& program, const std::vector<std::string>& args, const fs::path& errFile)
{
    return RunProgram(buildDir / program, args, errFile);
}

class KorvunProgram : public ::testing::Test {
protected:
    TTempDir temp;
    fs::path dir = temp.path;
    fs::path err = dir / "stderr";
    fs::path log = dir / "error.log";
};

TEST_F(KorvunProgram, AScriptThatReadsGivesTheOutputAndExitCodeZero)
{
    EXPECT_EQ(run("korvun1", {scriptPath("SMALL.SCP").string(), (dir / "SMALL.SRC").string(), log.string()}, err), 0);
    EXPECT_EQ(run("korvun2", {scriptPath("SMALL.SCP").string(), (dir / "SMALL.CPP").string(), log.string()}, err), 0);
    EXPECT_EQ(fileText(dir / "SMALL.SRC"), fileText(korvunDir() / "golden" / "SMALL.SRC"));
    EXPECT_EQ(fileText(dir / "SMALL.CPP"), fileText(korvunDir() / "golden" / "SMALL.CPP"));
    EXPECT_FALSE(fs::exists(log));
    EXPECT_EQ(fileText(err), "");
}

TEST_F(KorvunProgram, ADamagedScriptGivesExitCodeOneAndTwoLinesInTheLog)
{
    const fs::path bad = dir / "TALTMP.SCP";
    writeFile(bad, replaced(fileText(scriptPath("SMALL.SCP")), "  40\r\n", "  forty\r\n"));
    const fs::path out = dir / "out.CPP";
    writeFile(out, "older");
    EXPECT_EQ(run("korvun2", {bad.string(), out.string(), log.string()}, err), 1);
    EXPECT_EQ(fileText(log), bad.string() + "(17)\r\nexpected the length of the input line at line 11 (1 to 255)\r\n");
    EXPECT_EQ(fileText(out), "older");
    EXPECT_NE(fileText(err).find("(17)"), std::string::npos);

    // A script cut short, and one that is missing.
    const std::string small = fileText(scriptPath("SMALL.SCP"));
    writeFile(bad, small.substr(0, small.find("6  \"THistory\"")));
    EXPECT_EQ(run("korvun1", {bad.string(), out.string(), log.string()}, err), 1);
    EXPECT_NE(fileText(log).find("but the script ends here"), std::string::npos) << fileText(log);
    EXPECT_EQ(run("korvun1", {(dir / "none.SCP").string(), out.string(), log.string()}, err), 1);
    EXPECT_EQ(fileText(log), (dir / "none.SCP").string() + "\r\nexpected a script file that can be read: No such file or directory\r\n");
    EXPECT_EQ(fileText(out), "older");
}

TEST_F(KorvunProgram, ANameThatIsNoIdentifierGivesExitCodeOneNamingTheField)
{
    const fs::path bad = dir / "TALTMP.SCP";
    writeFile(bad, replaced(fileText(scriptPath("SMALL.SCP")), "\"findText\"", "\"find text\""));
    EXPECT_EQ(run("korvun1", {bad.string(), (dir / "o.SRC").string(), log.string()}, err), 1);
    EXPECT_EQ(fileText(log), bad.string() + "(16)\r\nexpected a C++ identifier as the Variable Name of input line, not "
                                            "\"find text\"\r\n");
    EXPECT_FALSE(fs::exists(dir / "o.SRC"));
}

TEST_F(KorvunProgram, AnOutputThatCannotBeWrittenGivesExitCodeTwoAndNoFile)
{
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    // A directory in the way of the output, and (for users other than root) a directory without write permission.
    fs::create_directory(dir / "taken.CPP");
    EXPECT_EQ(run("korvun2", {scriptPath("SMALL.SCP").string(), (dir / "taken.CPP").string(), log.string()}, err), 2);
    EXPECT_NE(fileText(err).find("Cannot write"), std::string::npos) << fileText(err);
    EXPECT_EQ(run("korvun2", {scriptPath("SMALL.SCP").string(), (dir / "no/such/dir/x.CPP").string(), log.string()}, err), 2);
    EXPECT_FALSE(fs::exists(log));
    if (geteuid() != 0) {
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(run("korvun1", {scriptPath("SMALL.SCP").string(), (locked / "x.SRC").string(), log.string()}, err), 2);
        EXPECT_TRUE(fs::is_empty(locked));
    }
}

TEST_F(KorvunProgram, AWrongCommandLineGivesExitCodeThree)
{
    EXPECT_EQ(run("korvun1", {scriptPath("SMALL.SCP").string()}, err), 3);
    EXPECT_NE(fileText(err).find("usage: korvun1 SCRIPT OUTPUT ERRORLOG"), std::string::npos) << fileText(err);
    EXPECT_EQ(run("korvun2", {"a", "b", "c", "d"}, err), 3);
}

} // namespace
