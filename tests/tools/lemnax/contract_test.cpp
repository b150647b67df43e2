// lemnax1 and lemnax2 as the designer runs them: PROGRAM SCRIPT OUTPUT
// ERRORLOG; exit code 0 and the output; 1 and a two-line error log for a
// script that cannot be read or a name that cannot be used; 2 and no output
// when the output cannot be written; 3 for a wrong command line.
#include "lemnax_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

using namespace lemnaxtest;

// Where the build put lemnax1 and lemnax2.
const fs::path buildDir = TALVEX_BUILD_DIR;

// Exit code of the program, or -1 when it did not exit normally, with its standard error written
// to errFile.
int run(const std::string& program, const std::vector<std::string>& args, const fs::path& errFile)
{
    return RunProgram(buildDir / program, args, errFile);
}

// Each test gets a fresh temporary directory, removed afterwards. The error log is not created
// beforehand, so whether it exists shows whether the program wrote one.
class LemnaxProgram : public ::testing::Test {
protected:
    TTempDir temp;
    fs::path dir = temp.path;
    fs::path err = dir / "stderr";
    fs::path log = dir / "error.log";
    // The Pascal fixture script, passed as a plain path string.
    std::string small = pascalScript("SMALL.SCP").string();
};

TEST_F(LemnaxProgram, AScriptThatReadsGivesTheOutputAndExitCodeZero)
{
    // The same script gives a .SRC file for lemnax1 and a .PAS unit for lemnax2, each compared
    // byte for byte with its golden file.
    EXPECT_EQ(run("lemnax1", {small, (dir / "SMALL.SRC").string(), log.string()}, err), 0);
    EXPECT_EQ(run("lemnax2", {small, (dir / "SMALL.PAS").string(), log.string()}, err), 0);
    EXPECT_EQ(fileText(dir / "SMALL.SRC"), fileText(lemnaxDir() / "golden" / "SMALL.SRC"));
    EXPECT_EQ(fileText(dir / "SMALL.PAS"), fileText(lemnaxDir() / "golden" / "SMALL.PAS"));
    // Success writes no error log and nothing to standard error.
    EXPECT_FALSE(fs::exists(log));
    EXPECT_EQ(fileText(err), "");
}

TEST_F(LemnaxProgram, ADamagedScriptGivesExitCodeOneAndTwoLinesInTheLog)
{
    const fs::path bad = dir / "TALTMP.SCP";
    const fs::path out = dir / "out.PAS";
    // An older output file that must survive every failure untouched.
    writeFile(out, "older");
    // The input line's length 40 becomes a word. The log's first line is the script path with the
    // line in parentheses (17), the second is what was expected, and both end in CR LF.
    writeFile(bad, replaced(fileText(small), "  40\r\n", "  forty\r\n"));
    EXPECT_EQ(run("lemnax2", {bad.string(), out.string(), log.string()}, err), 1);
    EXPECT_EQ(fileText(log), bad.string() + "(17)\r\nexpected the length of the input line at line 11 (1 to 255)\r\n");
    EXPECT_EQ(fileText(out), "older");
    // The same place is also printed on standard error.
    EXPECT_NE(fileText(err).find("(17)"), std::string::npos);

    // A script cut short, a validator record of an unknown kind, and a script that is missing.
    const std::string text = fileText(small);
    // Cutting the text just before the history record leaves a script that ends in the middle.
    writeFile(bad, text.substr(0, text.find("6  \"THistory\"")));
    EXPECT_EQ(run("lemnax1", {bad.string(), out.string(), log.string()}, err), 1);
    EXPECT_NE(fileText(log).find("but the script ends here"), std::string::npos) << fileText(log);
    writeFile(bad, replaced(text, "  -1 \"\"\r\n", "  7 \"PMine\"\r\n"));
    EXPECT_EQ(run("lemnax1", {bad.string(), out.string(), log.string()}, err), 1);
    // Only the first line is checked: the path plus the five characters "(18)\r".
    EXPECT_EQ(fileText(log).substr(0, bad.string().size() + 5), bad.string() + "(18)\r") << fileText(log);
    EXPECT_EQ(run("lemnax1", {(dir / "none.SCP").string(), out.string(), log.string()}, err), 1);
    // A missing script gives no line number, only the path, and the message carries the system's
    // error text.
    EXPECT_EQ(fileText(log), (dir / "none.SCP").string() + "\r\nexpected a script file that can be read: No such file or directory\r\n");
    EXPECT_EQ(fileText(out), "older");
}

TEST_F(LemnaxProgram, ANameThatIsNoIdentifierGivesExitCodeOneNamingTheField)
{
    const fs::path bad = dir / "TALTMP.SCP";
    writeFile(bad, replaced(fileText(small), "\"findText\"", "\"find text\""));
    EXPECT_EQ(run("lemnax1", {bad.string(), (dir / "o.SRC").string(), log.string()}, err), 1);
    EXPECT_EQ(fileText(log), bad.string() + "(16)\r\nexpected a Pascal identifier as the Variable Name of input line, not "
                                            "\"find text\"\r\n");
    // A refused name writes no output at all.
    EXPECT_FALSE(fs::exists(dir / "o.SRC"));

    writeFile(bad, replaced(fileText(small), "\"findText\"", "\"Unit\""));
    EXPECT_EQ(run("lemnax2", {bad.string(), (dir / "o.PAS").string(), log.string()}, err), 1);
    EXPECT_EQ(fileText(log), bad.string() + "(16)\r\nexpected a name that is no Pascal reserved word as the Variable "
                                            "Name of input line, not \"Unit\"\r\n");
    EXPECT_FALSE(fs::exists(dir / "o.PAS"));

    // The unit's name comes from the output file: the log names that file.
    const fs::path out = dir / "find dialog.PAS";
    // The unit's name is taken from the output file's stem, so a space in it is refused. The log
    // then names the file without its directory.
    EXPECT_EQ(run("lemnax2", {small, out.string(), log.string()}, err), 1);
    EXPECT_EQ(fileText(log), "find dialog.PAS\r\nexpected an output file whose name is a Pascal identifier (the unit's "
                                            "name), not \"find dialog\"\r\n");
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(LemnaxProgram, AnOutputThatCannotBeWrittenGivesExitCodeTwoAndNoFile)
{
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    // A directory that has the output's name cannot be opened as a file.
    fs::create_directory(dir / "taken.PAS");
    EXPECT_EQ(run("lemnax2", {small, (dir / "taken.PAS").string(), log.string()}, err), 2);
    EXPECT_NE(fileText(err).find("Cannot write"), std::string::npos) << fileText(err);
    EXPECT_EQ(run("lemnax1", {small, (dir / "no/such/dir/x.SRC").string(), log.string()}, err), 2);
    // Exit code 2 leaves no error log; its message goes to standard error.
    EXPECT_FALSE(fs::exists(log));
    // Root ignores permission bits, so the read-only directory is tried only for other users.
    if (geteuid() != 0) {
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(run("lemnax2", {small, (locked / "x.PAS").string(), log.string()}, err), 2);
        // Even a partial output file must not be left behind.
        EXPECT_TRUE(fs::is_empty(locked));
    }
}

TEST_F(LemnaxProgram, AWrongCommandLineGivesExitCodeThree)
{
    // Both too few and too many arguments are wrong command lines.
    EXPECT_EQ(run("lemnax1", {small}, err), 3);
    EXPECT_NE(fileText(err).find("usage: lemnax1 SCRIPT OUTPUT ERRORLOG"), std::string::npos) << fileText(err);
    EXPECT_EQ(run("lemnax2", {"a", "b", "c", "d"}, err), 3);
}

} // namespace
