/*
 * Checks the common message boxes by reading screen rows while each box waits for a scripted
 * Enter. Also checks that Recentre re-centres a window with ofCentered without changing its place
 * in the Z-order, and that the type-name label and default variable name follow
 * TargetLanguagePascal.
 */
#include "common/language.h"
#include "common/messages.h"
#include "common/recentre.h"
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/window.h"

#include <string>

namespace {

class CommonUiTest : public HeadlessTest {};

TEST_F(CommonUiTest, StreamErrorShowsThreeLinesInAnErrorBox)
{
    TApplication app;
    std::string title, l1, l2, l3;
    term->pushAction([&] {
        // 40x9 box centred on the desktop: screen (20, 8); text from (23, 10).
        title = term->rowText(8, 20, 40);
        l1 = term->rowText(10, 23, 20);
        l2 = term->rowText(11, 23, 20);
        l3 = term->rowText(12, 23, 30);
    });
    term->pushKey(kbEnter);
    // 300 is $012C in hex, which the third line must show after the decimal value.
    ShowStreamError(-5, 300);
    EXPECT_NE(title.find(" Error "), std::string::npos);
    EXPECT_EQ(l1, "Stream Error        ");
    EXPECT_EQ(l2, "Status = -5         ");
    EXPECT_EQ(l3.substr(0, 24), "ErrorInfo = 300 ($012C) ");
}

TEST_F(CommonUiTest, MemoryOkIsSilentUnlessMemoryIsLow)
{
    TApplication app;
    // With memoryLow false there is no box, so the action and Enter are queued only after this
    // call, for the box that follows.
    EXPECT_TRUE(MemoryOK());
    TProgram::memoryLow = true;
    std::string text;
    term->pushAction([&] { text = term->rowText(10, 23, 34); });
    term->pushKey(kbEnter);
    EXPECT_FALSE(MemoryOK());
    // memoryLow is cleared again before any further check so it cannot affect later tests.
    TProgram::memoryLow = false;
    EXPECT_EQ(text, "Insufficient memory for this      ");
}

TEST_F(CommonUiTest, RecentreCentresAgainAndKeepsTheZOrder)
{
    TApplication app;
    auto* back = new TWindow(TRect(0, 0, 20, 6), "Back", wnNoNumber);
    auto* centred = new TWindow(TRect(0, 0, 30, 10), "Centred", wnNoNumber);
    auto* front = new TWindow(TRect(5, 5, 25, 11), "Front", wnNoNumber);
    centred->options |= ofCentered;
    TProgram::deskTop->insert(back);
    TProgram::deskTop->insert(centred);
    TProgram::deskTop->insert(front);
    TView* behind = centred->nextView();
    centred->growTo(40, 12);
    Recentre(centred);
    // The numbers work out to origin (20, 5) for a 40x12 window on this desktop.
    EXPECT_EQ(centred->origin, TPoint((80 - 40) / 2, (23 - 12) / 2));
    // The window behind it is unchanged, so Recentre moved the window without putting it back at
    // the front.
    EXPECT_EQ(centred->nextView(), behind);
    EXPECT_EQ(TProgram::deskTop->first(), static_cast<TView*>(front));
    // Without the centring options nothing moves.
    back->moveTo(3, 3);
    Recentre(back);
    EXPECT_EQ(back->origin, TPoint(3, 3));
}

TEST(LanguageNames, FollowTheTargetLanguage)
{
    TargetLanguagePascal = true;
    EXPECT_EQ(TypeNameLabel(), "~P~ointer Name");
    EXPECT_EQ(DefaultVarName(), "Control");
    TargetLanguagePascal = false;
    EXPECT_EQ(TypeNameLabel(), "C~l~ass Name");
    EXPECT_EQ(DefaultVarName(), "control");
    // The flag is set back to Pascal, which the other tests expect.
    TargetLanguagePascal = true;
}

}
