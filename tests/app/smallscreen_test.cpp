// A 60x20 terminal: the Configuration dialog and the Edit Dialog come up
// inside the screen where they fit, and moving one keeps its size.
#include "app/config.h"
#include "common/commands.h"
#include "design/dialogparams.h"
#include "designstate/designstate.h"
#include "support/designerapp.h"
#include "tv/views/group.h"
#include "tv/views/window.h"

#include <string>

namespace {

class SmallScreenTest : public DesignerTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        useTerminal(60, 20);
        startApp();
        run();
    }
    // The bounds of the modal view on top while it runs.
    void recordTop(TRect& bounds)
    {
        term->pushAction([&bounds] { bounds = TheTopView->getBounds(); });
    }
};

TEST_F(SmallScreenTest, TheConfigurationDialogStartsAtTheTopLeftWhenLargerThanTheDesktop)
{
    // 62x19 on a 60x18 desktop: centring would cut its left column and title.
    TRect bounds;
    std::string title;
    recordTop(bounds);
    term->pushAction([&] { title = term->rowText(1); });
    term->pushKey(kbEsc);
    RunConfigurationDialog();
    EXPECT_EQ(bounds, TRect(0, 0, 62, 19));
    EXPECT_NE(title.find("Configuration Information"), std::string::npos) << title;
}

TEST_F(SmallScreenTest, TheEditDialogComesUpInsideWhereItFitsAndMovesWithoutShrinking)
{
    // 53x22: inside across (it fits), from the top down (it does not).
    TRect shown, moved;
    recordTop(shown);
    term->pushKey(kbCtrlF5);
    term->pushKey(kbLeft);
    term->pushKey(kbLeft);
    term->pushKey(kbEnter);
    recordTop(moved);
    term->pushKey(kbEsc);
    command(cmDialogParameters);
    EXPECT_EQ(shown, TRect(7, 0, 60, 22));
    EXPECT_EQ(moved, TRect(5, 0, 58, 22));
}

} // namespace
