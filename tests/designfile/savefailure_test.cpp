// Saving and opening where the file system says no: a full disk, a directory
// or a file the user may not write, long paths and names the file system
// refuses. Nothing is lost, nothing is written under another name than the
// one shown, and the message names the file and the reason.
#include "designfile_support.h"

#include "common/commands.h"
#include "design/designdialog.h"
#include "designfile/designfiledialog.h"
#include "designfile/savedesign.h"
#include "designstate/indicators.h"
#include "support/asuser.h"
#include "support/tinyfs.h"
#include "tv/controls/histlist.h"

#include <sys/stat.h>

namespace {

using namespace dftest;

std::vector<std::string> names(const fs::path& dir)
{
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

class SaveFailureTest : public DesignFileTest {
protected:
    // Save As, with Name typed into the file dialog; then what follows in
    // the script.
    void saveAs(const std::string& name)
    {
        TEvent e;
        e.what = evCommand;
        e.message.command = cmSaveAs;
        e.message.infoPtr = nullptr;
        app->putEvent(e);
        term->pushText(name);
        term->pushKey(kbEnter);
    }
};

TEST_F(SaveFailureTest, AFullDiskLeavesTheDesignAndItsBackupAsTheyWere)
{
    TTinyFileSystem disk;
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a 64 KiB tmpfs here (needs root)";
    const std::string plan = disk / "PLAN.DLG";
    CurrentDesign->title = "Saved first";
    ASSERT_TRUE(WriteDesignFile(plan));
    writeText(disk / "PLAN.BKP", "older design");
    const Bytes design = readFile(plan), backup = readFile(disk / "PLAN.BKP");
    ASSERT_TRUE(disk.fill());

    CurrentFileName = plan;
    CurrentDesign->title = std::string(80, 'T');
    Modified = true;
    // Twice: the second failure must not lose what the first one kept.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        std::string shown;
        term->pushKey(kbF2);
        answerBox(shown);
        run();
        EXPECT_TRUE(shows(shown, "Cannot write " + plan + ": no space left on device")) << shown;
        EXPECT_TRUE(shows(shown, "Stream Error Status = -4 ErrorInfo = 28")) << shown;
        EXPECT_EQ(readFile(plan), design);
        EXPECT_EQ(readFile(disk / "PLAN.BKP"), backup);
        EXPECT_EQ(names(disk.path), (std::vector<std::string>{"PLAN.BKP", "PLAN.DLG", "filler"}));
        EXPECT_TRUE(Modified);
        EXPECT_EQ(CurrentFileName, plan);
    }
}

TEST_F(SaveFailureTest, AFailedSaveAsKeepsThePreviousName)
{
    TTinyFileSystem disk;
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a 64 KiB tmpfs here (needs root)";
    ASSERT_TRUE(disk.fill());
    CurrentFileName = path("PLAN.DLG");
    UpdateFileNameIndicator(CurrentFileName);
    Modified = true;
    std::string shown;
    saveAs(disk / "OTHER.DLG");
    answerBox(shown);
    run();
    EXPECT_TRUE(shows(shown, "Cannot write " + (disk / "OTHER.DLG") + ": no space left on device")) << shown;
    EXPECT_EQ(CurrentFileName, path("PLAN.DLG"));
    EXPECT_EQ(FileNameIndicator->Text, path("PLAN.DLG"));
    EXPECT_TRUE(Modified);
    EXPECT_EQ(names(disk.path), std::vector<std::string>{"filler"});
    // The next F2 writes the file the indicator shows.
    term->pushKey(kbF2);
    run();
    EXPECT_TRUE(fs::exists(dir / "PLAN.DLG"));
    EXPECT_FALSE(Modified);
}

TEST_F(SaveFailureTest, ADirectoryTheUserMayNotWriteIsReportedAndNothingChanges)
{
    writeText(dir / "PLAN.DLG", "design");
    ::chmod((dir / "PLAN.DLG").c_str(), 0666);
    ::chmod(dir.c_str(), 0755);
    CurrentFileName = path("PLAN.DLG");
    Modified = true;
    TAsOtherUser user;
    if (!user.active()) GTEST_SKIP() << "cannot switch to a user that is not root";
    std::string shown;
    term->pushKey(kbF2);
    answerBox(shown);
    run();
    EXPECT_TRUE(shows(shown, "Cannot write " + path("PLAN.DLG") + ": permission denied")) << shown;
    EXPECT_EQ(readFile(dir / "PLAN.DLG"), Bytes({'d', 'e', 's', 'i', 'g', 'n'}));
    EXPECT_EQ(names(dir), std::vector<std::string>{"PLAN.DLG"});
    EXPECT_TRUE(Modified);
}

TEST_F(SaveFailureTest, ADesignTheUserMayOnlyReadOpens)
{
    CurrentDesign->title = "Read only";
    ASSERT_TRUE(WriteDesignFile(path("PLAN.DLG")));
    ::chmod((dir / "PLAN.DLG").c_str(), 0444);
    ::chmod(dir.c_str(), 0755);
    TDesignDialog* old = CurrentDesign;
    TAsOtherUser user;
    if (!user.active()) GTEST_SKIP() << "cannot switch to a user that is not root";
    term->pushKey(kbF3);
    term->pushText("PLAN.DLG");
    term->pushKey(kbEnter);
    run();
    ASSERT_NE(CurrentDesign, old);
    EXPECT_EQ(CurrentDesign->title, "Read only");
    EXPECT_EQ(CurrentFileName, path("PLAN.DLG"));
    // Saving it back is refused with a message; the file stays.
    const Bytes before = readFile(dir / "PLAN.DLG");
    Modified = true;
    std::string shown;
    term->pushKey(kbF2);
    answerBox(shown);
    run();
    EXPECT_TRUE(shows(shown, "Cannot write " + path("PLAN.DLG") + ": permission denied")) << shown;
    EXPECT_EQ(readFile(dir / "PLAN.DLG"), before);
}

TEST_F(SaveFailureTest, LongPathsAreSavedLoadedAndRememberedWhole)
{
    // A directory path of more than 200 characters.
    fs::path deep = dir;
    for (int i = 0; i < 5; ++i) deep /= std::string(40, static_cast<char>('a' + i));
    fs::create_directories(deep);
    const std::string full = (deep / "plan.DLG").string();
    ASSERT_GT(full.size(), 220u);

    CurrentDesign->title = "Deep";
    Modified = true;
    saveAs((deep / "plan").string());
    run();
    EXPECT_EQ(names(deep), std::vector<std::string>{"plan.DLG"});
    EXPECT_EQ(CurrentFileName, full);
    EXPECT_EQ(historyStr(DesignFileHistory, 0), full);
    // The indicator shows the end of the name, shortened from the left.
    const std::string shown = FileNameIndicator->Text;
    EXPECT_EQ(shown.substr(0, 3), "...");
    EXPECT_EQ(shown.substr(shown.size() - 9), "/plan.DLG");
    EXPECT_LE(shown.size(), 78u);

    // Loaded again by its whole name.
    command(cmNew);
    term->pushKey(kbF3);
    term->pushText(full);
    term->pushKey(kbEnter);
    run();
    EXPECT_EQ(CurrentDesign->title, "Deep");
    EXPECT_EQ(CurrentFileName, full);
}

TEST_F(SaveFailureTest, ANameTheFileSystemRefusesIsNamedInTheMessage)
{
    CurrentFileName = path("PLAN.DLG");
    Modified = true;
    const std::string refused = path(std::string(300, 'n') + ".DLG");
    std::string shown;
    saveAs(refused);
    answerBox(shown);
    run();
    EXPECT_TRUE(shows(shown, "Cannot write " + refused + ": file name too long")) << shown;
    EXPECT_EQ(CurrentFileName, path("PLAN.DLG"));
    EXPECT_TRUE(names(dir).empty());
}

} // namespace
