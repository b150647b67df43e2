/*
 * These tests drive AskFileName on a headless terminal inside a fresh working directory. A new
 * name gets the default extension and comes back as a full path without a question. An existing
 * file brings an Overwrite question: Yes returns true and leaves the files alone, while No returns
 * false. The tests also check which backup modes KeepsBackup accepts, how BackupFileName builds a
 * backup name, and that Escape cancels. The fixture creates the directory and changes into it, so
 * typed bare names resolve there; TearDown changes back before deleting it.
 */
#include "common/askfilename.h"
#include "common/savefile.h"
#include "support/headless.h"
#include "tv/app/program.h"

#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class AskFileNameTest : public HeadlessTest {
protected:
    fs::path dir;
    fs::path saved;
    void SetUp() override
    {
        HeadlessTest::SetUp();
        saved = fs::current_path();
        // The process id in the name keeps concurrent test processes from sharing a directory.
        dir = fs::temp_directory_path() / ("talvex-ask-" + std::to_string(::getpid()));
        // Clears anything left by an earlier run with the same process id.
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
    }
    void TearDown() override
    {
        // The old directory is restored before this one is removed, so the process is not left in
        // a deleted directory.
        fs::current_path(saved);
        fs::remove_all(dir);
        HeadlessTest::TearDown();
    }
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
    static std::string read(const fs::path& p)
    {
        std::ifstream f(p);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

TEST_F(AskFileNameTest, NewNameGetsTheExtensionAndNoQuestion)
{
    TApplication app;
    // Starts as a wildcard pattern. The typed name replaces it, and the result is written back
    // here.
    std::string name = "*.DLG";
    term->pushText("plan");
    term->pushKey(kbEnter);
    ASSERT_TRUE(AskFileName("DLG", "Save as", 3, 100, name));
    // Example: typing "plan" returns dir/plan.DLG, with the extension taken from the first
    // argument.
    EXPECT_EQ(name, (dir / "plan.DLG").string());
}

TEST_F(AskFileNameTest, OverwriteYesLeavesTheFilesToTheWriter)
{
    TApplication app;
    write(dir / "plan.dlg", "old");
    write(dir / "plan.BKP", "older");
    std::string name = "*.dlg";
    std::string question;
    term->pushText("plan.dlg");
    term->pushKey(kbEnter);
    term->pushAction([&] { question = term->screenText(); });
    term->pushKey(kbAltY);
    ASSERT_TRUE(AskFileName("DLG", "Save as", 3, 100, name));
    EXPECT_NE(question.find("exists--Overwrite?"), std::string::npos);
    EXPECT_EQ(name, (dir / "plan.dlg").string());
    // The backup is made when the file is written, not before.
    EXPECT_EQ(read(dir / "plan.dlg"), "old");
    EXPECT_EQ(read(dir / "plan.BKP"), "older");
    EXPECT_TRUE(KeepsBackup(3));
}

TEST_F(AskFileNameTest, OverwriteNoKeepsEverything)
{
    TApplication app;
    write(dir / "plan.dlg", "old");
    std::string name = "*.dlg";
    term->pushText("plan.dlg");
    term->pushKey(kbEnter);
    term->pushKey(kbAltN);
    // Answering No makes the whole call fail, and the existing file keeps its content.
    EXPECT_FALSE(AskFileName("DLG", "Save as", 2, 100, name));
    EXPECT_EQ(read(dir / "plan.dlg"), "old");
}

TEST_F(AskFileNameTest, ModeTwoAsksButKeepsNoBackupAndBkpFilesAreNotBackedUp)
{
    TApplication app;
    write(dir / "plan.dlg", "old");
    std::string name = "*.dlg";
    term->pushText("plan.dlg");
    term->pushKey(kbEnter);
    term->pushKey(kbAltY);
    ASSERT_TRUE(AskFileName("DLG", "Save as", 2, 100, name));
    EXPECT_TRUE(fs::exists(dir / "plan.dlg"));
    EXPECT_FALSE(fs::exists(dir / "plan.BKP"));
    // Modes 1 and 3 keep a backup; modes 0 and 2 do not.
    EXPECT_FALSE(KeepsBackup(2));
    EXPECT_FALSE(KeepsBackup(0));
    EXPECT_TRUE(KeepsBackup(1));

    // Only the extension of the last path element is replaced with BKP. A dot in a directory name
    // is ignored, and a name without an extension gets one. A name that already ends in .BKP or
    // .bkp yields an empty string.
    EXPECT_EQ(BackupFileName("/d/plan.dlg"), "/d/plan.BKP");
    EXPECT_EQ(BackupFileName("plan"), "plan.BKP");
    EXPECT_EQ(BackupFileName("/d.x/plan.tar.dlg"), "/d.x/plan.tar.BKP");
    EXPECT_EQ(BackupFileName("/d/keep.BKP"), "");
    EXPECT_EQ(BackupFileName("/d/keep.bkp"), "");
}

TEST_F(AskFileNameTest, CancelReturnsFalse)
{
    TApplication app;
    std::string name = "*.dlg";
    term->pushKey(kbEsc);
    EXPECT_FALSE(AskFileName("DLG", "Save as", 1, 100, name));
}

}
