// Ordering mode: clicks (and Enter) set the tab order; the mode swaps the
// menu bar and the command set and gives them back.
#include "support/designsurface.h"

#include "common/commands.h"
#include "design/positionindicator.h"
#include "tv/app/program.h"
#include "tv/menus/menubar.h"

#include <vector>

namespace {

class OrderingModeTest : public DesignSurfaceTest {
protected:
    OrderingModeTest() { toolboxOn = true; }
    TDesignButton *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    void SetUp() override
    {
        DesignSurfaceTest::SetUp();
        a = addButton(TRect(5, 3, 15, 5), "~A~");
        b = addButton(TRect(20, 3, 30, 5), "~B~");
        c = addButton(TRect(35, 3, 45, 5), "~C~");
        d = addButton(TRect(5, 8, 15, 10), "~D~");
        Modified = false;
    }
    void TearDown() override
    {
        // A failed test must not leave the mode on for the next one.
        OrderingMode = false;
        DesignSurfaceTest::TearDown();
    }
    // The controls in tab order.
    std::vector<TView*> tabOrder()
    {
        std::vector<TView*> v = CurrentDesign->Controls();
        return {v.rbegin(), v.rend()};
    }
    // F8 answered with OK (Enter) or Cancel (Esc).
    void f8(ushort answer)
    {
        term->pushKey(kbF8);
        term->pushKey(answer);
        runScript();
    }
};

TEST_F(OrderingModeTest, ADesignWithoutControlsStaysAsItIs)
{
    for (TView* v : {a, b, c, d}) TObject::destroy(v);
    SelectionList.Clear();
    term->pushKey(kbF8);
    runScript(); // a box would wait for an answer that never comes
    EXPECT_FALSE(OrderingMode);
    EXPECT_EQ(term->rowText(24).substr(0, 18), " F1 Help  Alt-X Ex");
}

TEST_F(OrderingModeTest, CancelOnEnteringChangesNothing)
{
    f8(kbEsc);
    EXPECT_FALSE(OrderingMode);
    EXPECT_TRUE(TView::commandEnabled(cmSave));
}

TEST_F(OrderingModeTest, ClicksPlaceControlsInTurnAndTheRestFollow)
{
    f8(kbEnter);
    ASSERT_TRUE(OrderingMode);
    EXPECT_EQ(CurrentDesign->getHelpCtx(), hcOrderingMode);
    EXPECT_FALSE(ToolboxWindow->state & sfVisible);
    EXPECT_EQ(TProgram::menuBar, EmptyMenuBar);
    EXPECT_EQ(SelectionList.Count(), 0);
    // The first control in tab order has the focus, drawn in the selection colour.
    EXPECT_EQ(CurrentDesign->current, a);
    EXPECT_EQ(term->attrAt(at(6, 3).x, at(6, 3).y), 0x4F);
    EXPECT_EQ(term->rowText(24).substr(0, 33), " F1 Help  F8 Exit Ordering Mode  ");
    // Only help, OK, Cancel, the buttons' own command and F8 are enabled.
    for (ushort cmd : {cmHelp, cmOK, cmCancel, cmOtherCommand, cmOrder}) EXPECT_TRUE(TView::commandEnabled(cmd)) << cmd;
    for (ushort cmd : {cmSave, cmLoad, cmTry, cmEditSelected, cmQuit, cmAddButton})
        EXPECT_FALSE(TView::commandEnabled(cmd)) << cmd;
    EXPECT_FALSE(CurrentDesign->PosIndicator->state & sfVisible);

    click({36, 3}); // C
    click({21, 3}); // B
    click({21, 3}); // B again: it is the last placed
    click({50, 12}); // nothing
    runScript();
    EXPECT_EQ(tabOrder(), (std::vector<TView*>{c, b, a, d}));
    EXPECT_EQ(CurrentDesign->current, b);
    EXPECT_EQ(SelectionList.Count(), 0);
    EXPECT_TRUE(Modified);
    // Enter places the focused control next, without marking the design.
    Modified = false;
    key(kbTab); // from B to A
    key(kbTab); // to D
    key(kbEnter);
    EXPECT_EQ(tabOrder(), (std::vector<TView*>{c, b, d, a}));
    EXPECT_FALSE(Modified);

    // Cancel on leaving keeps the mode and its command set.
    f8(kbEsc);
    EXPECT_TRUE(OrderingMode);
    EXPECT_FALSE(TView::commandEnabled(cmSave));
    EXPECT_EQ(TProgram::menuBar, EmptyMenuBar);

    f8(kbEnter);
    EXPECT_FALSE(OrderingMode);
    EXPECT_EQ(CurrentDesign->getHelpCtx(), 1);
    EXPECT_TRUE(TView::commandEnabled(cmSave));
    EXPECT_TRUE(TView::commandEnabled(cmTry));
    EXPECT_TRUE(TView::commandEnabled(cmWriteResource));
    EXPECT_NE(TProgram::menuBar, EmptyMenuBar);
    EXPECT_EQ(TProgram::menuBar->owner, TProgram::application);
    EXPECT_TRUE(ToolboxWindow->state & sfVisible);
    // The Tools window is back directly in front of the design dialog.
    EXPECT_EQ(ToolboxWindow->next, CurrentDesign);
    EXPECT_EQ(SelectionList.Count(), 0);
    runScript();
    EXPECT_NE(term->rowText(0).find("File"), std::string::npos);
    EXPECT_TRUE(CurrentDesign->PosIndicator->state & sfVisible);
}

TEST_F(OrderingModeTest, TabAndShiftTabWrapAround)
{
    f8(kbEnter);
    key(kbShiftTab);
    EXPECT_EQ(CurrentDesign->current, d);
    key(kbTab);
    EXPECT_EQ(CurrentDesign->current, a);
    key(kbTab);
    EXPECT_EQ(CurrentDesign->current, b);
    EXPECT_EQ(tabOrder(), (std::vector<TView*>{a, b, c, d}));
    EXPECT_FALSE(Modified);
    f8(kbEnter);
}

TEST_F(OrderingModeTest, F2DoesNotSave)
{
    f8(kbEnter);
    term->pushKey(kbF2);
    runScript(); // a Save As dialog would wait for input
    EXPECT_TRUE(CurrentFileName.empty());
    EXPECT_FALSE(TView::commandEnabled(cmSave));
    f8(kbEnter);
}

} // namespace
