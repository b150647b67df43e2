#include "common/commands.h"
#include "design/designdialog.h"
#include "designstate/designstate.h"
#include "designstate/indicators.h"
#include "support/designerapp.h"
#include "tv/views/desktop.h"

#include <cstdlib>
#include <string>

namespace {

class ScreenModesTest : public DesignerTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        useTerminal(80, 50);
        startApp();
    }
};

TEST_F(ScreenModesTest, TallTerminalStartsWithAllRowsAndSwitchesTo25AndBack)
{
    run();
    EXPECT_EQ(TScreen::screenHeight, 50);
    EXPECT_TRUE(TView::commandEnabled(cmLines43));
    EXPECT_EQ(CurrentDesign->getBounds(), TRect(10, 2, 70, 45));

    command(cmLines25);
    EXPECT_EQ(TScreen::screenHeight, 25);
    EXPECT_EQ(CurrentDesign->SavedBounds, TRect(0, 0, 80, 23));
    // The indicator moves to the new last row (the tall design dialog may cover it).
    EXPECT_EQ(FileNameIndicator->getBounds(), TRect(68, 22, 80, 23));
    EXPECT_EQ(term->rowText(24).substr(0, 9), " F1 Help ");
    EXPECT_EQ(term->rowText(30), std::string(80, ' '));

    // 25-line display again does nothing.
    command(cmLines25);
    EXPECT_EQ(TScreen::screenHeight, 25);

    command(cmLines43);
    EXPECT_EQ(TScreen::screenHeight, 50);
    EXPECT_EQ(CurrentDesign->SavedBounds, TRect(0, 0, 80, 48));
    EXPECT_EQ(term->rowText(48).substr(68), "NONAME.DLG  ");
}

TEST_F(ScreenModesTest, Switching25LinesKeepsTheWholeDesignOnTheScreen)
{
    run();
    // The 43-row design: moved up and made as tall as the desktop.
    ASSERT_EQ(CurrentDesign->getBounds(), TRect(10, 2, 70, 45));
    command(cmLines25);
    EXPECT_EQ(CurrentDesign->getBounds(), TRect(10, 0, 70, 23));
    EXPECT_TRUE(Modified);
    // Its bottom frame is on the desktop's last row, above the status line.
    EXPECT_EQ(term->charAt(10, 23), 0xC8);
    EXPECT_EQ(term->rowText(24).substr(0, 9), " F1 Help ");

    // A design that fits stays where it is.
    command(cmLines43);
    TRect small(20, 30, 60, 40);
    CurrentDesign->locate(small);
    Modified = false;
    command(cmLines25);
    EXPECT_EQ(CurrentDesign->getBounds(), TRect(20, 13, 60, 23));
    EXPECT_TRUE(Modified);
    command(cmLines43);
    TRect top(20, 2, 60, 12);
    CurrentDesign->locate(top);
    Modified = false;
    command(cmLines25);
    EXPECT_EQ(CurrentDesign->getBounds(), top);
    EXPECT_FALSE(Modified);
}

class DosShellTest : public DesignerTest {};

TEST_F(DosShellTest, SuspendsRunsTheShellAndRedraws)
{
    const char* saved = std::getenv("SHELL");
    std::string savedShell = saved ? saved : "";
    setenv("SHELL", "/bin/true", 1);
    run();
    int flushes = term->flushCount();
    term->pushKey(kbAltF);
    term->pushKey(0x2064); // 'd'
    testing::internal::CaptureStdout();
    run();
    const std::string told = testing::internal::GetCapturedStdout();
    if (saved)
        setenv("SHELL", savedShell.c_str(), 1);
    else
        unsetenv("SHELL");
    EXPECT_EQ(term->suspendCount(), 1);
    EXPECT_EQ(term->resumeCount(), 1);
    // The way back, as the shell knows it.
    EXPECT_NE(told.find("Type \"exit\" to return"), std::string::npos) << told;
    EXPECT_GT(term->flushCount(), flushes);
    EXPECT_EQ(term->rowText(0).substr(0, 8), "  File  ");
}

}
