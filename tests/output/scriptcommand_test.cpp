// "Operations | Write script file...": the destination question, the file
// name, the flash message, the Source window, and doing nothing when there
// is nothing to write.
#include "script_support.h"
#include "support/screentext.h"

#include "support/designsurface.h"

#include "common/commands.h"
#include "designstate/sourcewindowref.h"
#include "output/scriptcommand.h"
#include "output/scriptfile.h"
#include "output/sourcewindow.h"
#include "tv/controls/histlist.h"
#include "tv/views/desktop.h"


namespace {

using namespace scripttest;
namespace fs = std::filesystem;

class ScriptCommandTest : public DesignSurfaceTest {
protected:
    TTempDir temp{"talvex-scpcmd"};
    // A reference to temp.path; this is valid only because temp is declared before it.
    const fs::path& dir = temp.path;
    fs::path savedDir;
    void SetUp() override
    {
        savedDir = fs::current_path();
        // Changes into the temporary directory first, so written scripts and the file count both
        // use it.
        fs::current_path(dir);
        DesignSurfaceTest::SetUp();
    }
    void TearDown() override
    {
        // The Source window is closed before the base teardown, and CurrentFileName is cleared
        // because a test sets it.
        CloseSourceWindow();
        DesignSurfaceTest::TearDown();
        CurrentFileName.clear();
        std::error_code ec;
        fs::current_path(savedDir, ec);
    }
    // Counts the entries in the temporary directory, which is the current directory during a test.
    std::size_t filesInDir() const { return temp.entries(); }
};

TEST_F(ScriptCommandTest, IsAvailableInTheMenu) { EXPECT_TRUE(TView::commandEnabled(cmWriteScriptFile)); }

TEST_F(ScriptCommandTest, WithoutControlsNothingIsAskedOrWritten)
{
    // A dialog would wait for input that never comes and end the test.
    WriteScriptCommand();
    EXPECT_EQ(filesInDir(), 0u);
    EXPECT_EQ(SourceWindow, nullptr);
}

TEST_F(ScriptCommandTest, FileWritesTheScriptUnderTheNameGiven)
{
    addButton(TRect(2, 2, 12, 4));
    std::string question, flash;
    // The queued action runs when the first dialog waits, capturing the destination question
    // before Enter picks File.
    term->pushAction([&] { question = screen(); });
    term->pushKey(kbEnter); // File, the default button
    term->pushText("plan");
    term->pushKey(kbEnter);
    // Captures the flash message shown while the file is written.
    term->pushAction([&] { flash = screen(); });
    WriteScriptCommand();
    EXPECT_TRUE(shows(question, "Source Destination")) << question;
    EXPECT_TRUE(shows(question, "File")) << question;
    EXPECT_TRUE(shows(question, "Screen")) << question;
    const fs::path written = dir / "plan.SCP";
    // ".SCP" is added to the typed name in the current directory.
    EXPECT_TRUE(shows(flash, "Writing " + written.string())) << flash;
    EXPECT_EQ(fileText(written), ScriptText(*CurrentDesign));
    // The written path becomes the first entry of the script file history.
    EXPECT_EQ(historyStr(ScriptFileHistory, 0), written.string());
}

TEST_F(ScriptCommandTest, TheDesignsNameWithScpIsOffered)
{
    // With no design file the offer is a wildcard; otherwise the extension is replaced by
    // upper-case SCP whatever its case.
    EXPECT_EQ(DefaultScriptName(""), "*.SCP");
    EXPECT_EQ(DefaultScriptName("/home/ann/plan.DLG"), "/home/ann/plan.SCP");
    EXPECT_EQ(DefaultScriptName("plan.dlg"), "plan.SCP");

    addButton(TRect(2, 2, 12, 4));
    CurrentFileName = (dir / "form.DLG").string();
    // The first Enter picks File; the second accepts form.SCP, derived from CurrentFileName.
    term->pushKey(kbEnter);
    term->pushKey(kbEnter); // the name offered
    WriteScriptCommand();
    EXPECT_TRUE(fs::exists(dir / "form.SCP"));
}

TEST_F(ScriptCommandTest, CancelAndNoToOverwriteWriteNothing)
{
    addButton(TRect(2, 2, 12, 4));
    // Esc closes the destination question; in the second run, two Tabs move past File and Screen
    // to Cancel.
    term->pushKey(kbEsc);
    WriteScriptCommand();
    term->pushKey(kbTab);
    term->pushKey(kbTab);
    term->pushKey(kbEnter); // Cancel
    WriteScriptCommand();
    EXPECT_EQ(filesInDir(), 0u);

    std::ofstream(dir / "plan.SCP") << "mine";
    std::string question;
    term->pushKey(kbEnter);
    term->pushText("plan");
    term->pushKey(kbEnter);
    term->pushAction([&] { question = screen(); });
    // Alt+N answers No to the overwrite question, so the existing file keeps its contents.
    term->pushKey(kbAltN);
    WriteScriptCommand();
    EXPECT_TRUE(shows(question, "exists--Overwrite?")) << question;
    EXPECT_EQ(fileText(dir / "plan.SCP"), "mine");
}

TEST_F(ScriptCommandTest, ScreenShowsTheScriptInTheSourceWindowAndLeavesNoFile)
{
    addButton(TRect(2, 2, 12, 4));
    // One Tab moves from File to Screen.
    term->pushKey(kbTab);
    term->pushKey(kbEnter); // Screen
    WriteScriptCommand();
    // Processes the pending events so the Source window is drawn before the checks.
    run();
    ASSERT_NE(SourceWindow, nullptr);
    auto* w = dynamic_cast<TSourceWindow*>(SourceWindow);
    ASSERT_NE(w, nullptr);
    // The script's first and last lines are "SCRIPT1" and "-1".
    EXPECT_EQ(w->Viewer->Lines.front(), "SCRIPT1");
    EXPECT_EQ(w->Viewer->Lines.back(), "-1");
    EXPECT_EQ(filesInDir(), 0u);
    // The design dialog stays in front; the script shows left of it.
    EXPECT_EQ(TProgram::deskTop->current, CurrentDesign);
    // The script starts at row 2, column 1, on the left of the design.
    EXPECT_EQ(term->rowText(2, 1, 7), "SCRIPT1");
    EXPECT_EQ(term->rowText(3, 1, 7), "  \"\" 0 ");

    // F6 goes to the Source window, whose status line offers Esc; Esc closes it.
    key(kbF6);
    EXPECT_EQ(TProgram::deskTop->current, SourceWindow);
    // Row 24 is the status line, which changes with the window in front.
    EXPECT_NE(term->rowText(24).find("Esc Close"), std::string::npos) << term->rowText(24);
    key(kbEsc);
    EXPECT_EQ(SourceWindow, nullptr);
    EXPECT_EQ(term->rowText(2, 1, 7).find("SCRIPT1"), std::string::npos);
}

} // namespace
