// A control carried from the Tools window lands in the design dialog.
#include "support/designsurface.h"

#include "common/commands.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

namespace {

class ToolDropTest : public DesignSurfaceTest {
protected:
    TDesignButton* carried = nullptr;
    TDialog* floating = nullptr;
    // A sample button in a floating window, as the Tools window makes it.
    void carry()
    {
        carried = new TDesignButton(TRect(0, 0, 8, 2));
        floating = new TDialog(TRect(0, 0, 8, 2), "");
        floating->insert(carried);
        TProgram::deskTop->insert(floating);
        DragFlag = true;
        FloatingWindow = floating;
        DraggedControl = carried;
    }
    void TearDown() override
    {
        DragFlag = false;
        FloatingWindow = nullptr;
        DraggedControl = nullptr;
        DesignSurfaceTest::TearDown();
    }
};

TEST_F(ToolDropTest, TheControlLandsUnderTheMouseAndTheHeldButtonSizesIt)
{
    carry();
    press({30, 8});
    run();
    message(TProgram::deskTop, evBroadcast, cmToolDropped, nullptr);
    EXPECT_FALSE(DragFlag);
    ASSERT_EQ(carried->owner, CurrentDesign);
    // Bottom right cell under the mouse; a sample is as wide as new buttons.
    EXPECT_EQ(carried->getBounds(), TRect(21, 7, 31, 9));
    EXPECT_EQ(floating->owner, nullptr);
    EXPECT_TRUE(SelectionList.IsSelected(carried));
    EXPECT_EQ(CurrentDesign->current, carried);
    TObject::destroy(floating);

    moveTo({35, 10});
    term->pushDelay(200);
    release({35, 10});
    runScript();
    EXPECT_EQ(carried->getBounds(), TRect(21, 7, 36, 11));
}

TEST_F(ToolDropTest, NearTheCornerTheControlStaysInside)
{
    carry();
    press({2, 1});
    run();
    message(TProgram::deskTop, evBroadcast, cmToolDropped, nullptr);
    EXPECT_EQ(carried->origin, TPoint(1, 1));
    TObject::destroy(floating);
    release({2, 1});
    runScript();
}

TEST_F(ToolDropTest, OutsideTheDesignDialogNothingIsTaken)
{
    carry();
    term->pushMouse({2, 2}, mbLeftButton); // on the desktop, left of the dialog
    run();
    message(TProgram::deskTop, evBroadcast, cmToolDropped, nullptr);
    EXPECT_TRUE(DragFlag);
    EXPECT_EQ(carried->owner, floating);
    EXPECT_TRUE(CurrentDesign->Controls().empty());
    term->pushMouse({2, 2}, 0);
    TObject::destroy(floating);
}

} // namespace
