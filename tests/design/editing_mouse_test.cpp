// Selecting, moving and resizing controls with the mouse.
#include "support/designsurface.h"

#include "common/commands.h"
#include "design/designbackground.h"
#include "design/positionindicator.h"
#include "tv/views/eventqueue.h"

namespace {

// Fixture for the mouse tests. Tests that need the three-button row call threeButtons themselves;
// the others add one button of their own. The mouse helpers queue events, and runScript plays them
// back.
class MouseEditingTest : public DesignSurfaceTest {
protected:
    TDesignButton* a = nullptr;
    TDesignButton* b = nullptr;
    TDesignButton* c = nullptr;
    // Places three 10-by-2 buttons on row 3, with 5 free columns between them. It then clears the
    // selection and Modified, so each test starts with nothing selected and an unmarked design.
    void threeButtons()
    {
        a = addButton(TRect(5, 3, 15, 5), "~A~");
        b = addButton(TRect(20, 3, 30, 5), "~B~");
        c = addButton(TRect(35, 3, 45, 5), "~C~");
        SelectionList.Clear();
        Modified = false;
    }
    // a is selected first and focused, and b and c are inserted after it. The Shift-click loop
    // calls this again on each pass to get back the same three-member state.
    void selectAllThree()
    {
        SelectionList.SelectOnly(a);
        SelectionList.Insert(b);
        SelectionList.Insert(c);
        CurrentDesign->FocusControl(a);
    }
};

TEST_F(MouseEditingTest, DragOfASingleControlMovesIt)
{
    TDesignButton* button = addButton(TRect(5, 3, 15, 5));
    SelectionList.Clear();
    // The press at (7, 3) is 2 columns right of the origin (5, 3). The final point (12, 6), less
    // that offset, gives the new origin (10, 6). The size stays 10 by 2.
    drag({7, 3}, {{9, 4}, {12, 6}});
    runScript();
    EXPECT_EQ(button->origin, TPoint(10, 6));
    EXPECT_EQ(button->size, TPoint(10, 2));
    EXPECT_TRUE(Modified);
    EXPECT_EQ(SelectionList.Count(), 1);
    EXPECT_EQ(CurrentDesign->current, button);
}

TEST_F(MouseEditingTest, TheBottomRightCellOfASingleSelectionResizesWithinTheLimits)
{
    TDesignButton* button = addButton(TRect(5, 3, 15, 5));
    // The bottom-right cell of TRect(5, 3, 15, 5) is (14, 4), so this press resizes. Dragging that
    // cell to (19, 6) makes it the new bottom-right cell, giving bounds that end at (20, 7).
    drag({14, 4}, {{19, 6}});
    runScript();
    EXPECT_EQ(button->getBounds(), TRect(5, 3, 20, 7));
    EXPECT_TRUE(Modified);
    // Smaller than 4 by 2 is refused.
    drag({19, 6}, {{5, 3}});
    runScript();
    EXPECT_EQ(button->getBounds(), TRect(5, 3, 9, 5));
    // Any other cell moves it.
    drag({6, 3}, {{7, 4}});
    runScript();
    EXPECT_EQ(button->getBounds(), TRect(6, 4, 10, 6));
}

TEST_F(MouseEditingTest, DraggingAMemberOfAMultipleSelectionMovesAllOfIt)
{
    threeButtons();
    selectAllThree();
    // The press falls on b, and the move is (1, 2). Every member shifts by the same offset, so a
    // goes from (5, 3) to (6, 5) and c from (35, 3) to (36, 5).
    drag({22, 3}, {{23, 5}});
    runScript();
    EXPECT_EQ(a->origin, TPoint(6, 5));
    EXPECT_EQ(b->origin, TPoint(21, 5));
    EXPECT_EQ(c->origin, TPoint(36, 5));
    EXPECT_EQ(SelectionList.Count(), 3);
    EXPECT_TRUE(Modified);
}

TEST_F(MouseEditingTest, AClickOnAMemberWithoutMovingLeavesOnlyItSelected)
{
    threeButtons();
    selectAllThree();
    // Press and release at the same cell on b, with no motion in between.
    click({22, 3});
    runScript();
    EXPECT_EQ(SelectionList.Count(), 1);
    EXPECT_TRUE(SelectionList.IsSelected(b));
    EXPECT_EQ(CurrentDesign->current, b);
    EXPECT_FALSE(Modified);
}

TEST_F(MouseEditingTest, ShiftClickRemovesAMemberAndHandsTheFocusOn)
{
    threeButtons();
    selectAllThree();
    // Ctrl counts as Shift: many terminals keep Shift+click for themselves.
    for (ushort shift : {ushort(kbLeftShift), ushort(kbCtrlShift)}) {
        SCOPED_TRACE(shift);
        selectAllThree();
        click({6, 3}, shift);
        runScript();
        EXPECT_EQ(SelectionList.Count(), 2);
        EXPECT_FALSE(SelectionList.IsSelected(a));
        EXPECT_EQ(CurrentDesign->current, b); // the first remaining member
    }
    // Shift-click on a control outside the selection adds it at the front.
    click({6, 3}, kbLeftShift);
    runScript();
    EXPECT_EQ(SelectionList.First(), a);
    EXPECT_EQ(SelectionList.Count(), 3);
    EXPECT_EQ(CurrentDesign->current, a);
}

TEST_F(MouseEditingTest, ShiftClickWithOneMemberAddsTheControl)
{
    threeButtons();
    SelectionList.SelectOnly(a);
    CurrentDesign->FocusControl(a);
    // (36, 3) lies inside c. A Shift-click with only a selected adds c in front of a and focuses
    // c.
    click({36, 3}, kbLeftShift);
    runScript();
    EXPECT_EQ(SelectionList.Count(), 2);
    EXPECT_EQ(SelectionList.First(), c);
    EXPECT_EQ(CurrentDesign->current, c);
}

TEST_F(MouseEditingTest, SelectedControlsDrawInTheSelectionColour)
{
    threeButtons();
    SelectionList.SelectOnly(b);
    CurrentDesign->FocusControl(b);
    CurrentDesign->RedrawControls();
    run();
    // (22, 3) lies on b's face. (29, 4) is the bottom-right cell of TRect(20, 3, 30, 5), which is
    // the shadow cell the comment below refers to.
    const TPoint face = at(22, 3), shadow = at(29, 4);
    EXPECT_EQ(term->attrAt(face.x, face.y), 0x4F);
    // The shadow keeps the button's own colour.
    EXPECT_NE(term->attrAt(shadow.x, shadow.y), 0x4F);
    // a is not selected, so its face must not use the selection attribute.
    const TPoint other = at(6, 3);
    EXPECT_NE(term->attrAt(other.x, other.y), 0x4F);
}

TEST_F(MouseEditingTest, ARubberBandSelectsOnlyControlsWhollyInside)
{
    threeButtons();
    // Covers a and b wholly, c only in part.
    uchar bandAttr = 0;
    // The band runs from (2, 2) to (40, 6). It encloses a (columns 5 to 14) and b (20 to 29), but
    // c spans columns 35 to 44 and crosses the band's right edge.
    press({2, 2});
    moveTo({40, 6});
    // The action is queued between two moves to the same point, so it samples the screen while the
    // button is still held. (3, 6) lies on the band's bottom row.
    term->pushAction([&] {
        const TPoint p = at(3, 6);
        bandAttr = term->attrAt(p.x, p.y);
    });
    moveTo({40, 6});
    release({40, 6});
    runScript();
    EXPECT_EQ(bandAttr, 0x08);
    EXPECT_EQ(SelectionList.Count(), 2);
    EXPECT_TRUE(SelectionList.IsSelected(a));
    EXPECT_TRUE(SelectionList.IsSelected(b));
    EXPECT_FALSE(SelectionList.IsSelected(c));
    // The band is gone afterwards.
    const TPoint p = at(3, 6);
    EXPECT_NE(term->attrAt(p.x, p.y), 0x08);
}

TEST_F(MouseEditingTest, PressesOnTheFixedViewsPickNoControl)
{
    // The button only witnesses that none of the presses below moves or resizes anything.
    TDesignButton* button = addButton(TRect(5, 3, 15, 5));
    const TRect before = button->getBounds();
    // The position indicator on the bottom frame line, the background, the frame.
    const TPoint indicator = CurrentDesign->PosIndicator->origin + TPoint(2, 0);
    // The three presses hit the indicator, empty background at (30, 10) and the left frame column
    // at (0, 8). Each then drags one cell up and to the left.
    for (TPoint p : {indicator, TPoint{30, 10}, TPoint{0, 8}}) {
        drag(p, {{p.x - 1, p.y - 1}});
        runScript();
        // current may be null or a control, but it must not be one of the fixed views.
        EXPECT_TRUE(CurrentDesign->IsControl(CurrentDesign->current) || !CurrentDesign->current);
        EXPECT_EQ(button->getBounds(), before);
        EXPECT_FALSE(SelectionList.IsSelected(CurrentDesign->PosIndicator));
        EXPECT_FALSE(SelectionList.IsSelected(CurrentDesign->Background));
    }
}

TEST_F(MouseEditingTest, ADragFollowsTheMouseOutsideTheDialog)
{
    // The press at (6, 3) is 1 column right of the origin. Dropping at (-8, 3) therefore puts the
    // origin at (-9, 3), past the dialog's left edge, with no clamping.
    TDesignButton* button = addButton(TRect(5, 3, 15, 5));
    // Dialog (10, 2) on the desktop: dialog point (-8, 3) lies outside.
    drag({6, 3}, {{-8, 3}});
    runScript();
    EXPECT_EQ(button->origin, TPoint(-9, 3));
    EXPECT_FALSE(CurrentDesign->Dragging());
}

TEST_F(MouseEditingTest, ADoubleClickOpensTheControlsDialog)
{
    TDesignButton* button = addButton(TRect(5, 3, 15, 5));
    bool shown = false;
    // Two press and release pairs at the same cell make the double click. The button's unchanged
    // bounds show that the first click did not move it.
    press({6, 3});
    release({6, 3});
    press({6, 3});
    whenWaiting([&] { shown = onScreen("Add/Edit Push Button"); });
    release({6, 3});
    runScript();
    EXPECT_TRUE(shown);
    EXPECT_EQ(button->getBounds(), TRect(5, 3, 15, 5));
}

TEST_F(MouseEditingTest, TheRightButtonEditsAControlOrOnTheTitleLineTheDialog)
{
    TDesignButton* button = addButton(TRect(5, 3, 15, 5));
    addButton(TRect(20, 3, 30, 5));
    bool controlDialog = false, dialogParameters = false;
    // A right press on a control selects and focuses it alone and opens its edit dialog. A right
    // press on row 0, the dialog's title line, opens the dialog's own parameters instead.
    press({6, 3}, mbRightButton);
    whenWaiting([&] { controlDialog = onScreen("Add/Edit Push Button"); });
    release({6, 3});
    runScript();
    EXPECT_TRUE(controlDialog);
    EXPECT_EQ(CurrentDesign->current, button);
    EXPECT_TRUE(SelectionList.IsSelected(button));
    EXPECT_EQ(SelectionList.Count(), 1);

    press({20, 0}, mbRightButton);
    whenWaiting([&] { dialogParameters = onScreen("Edit Dialog"); });
    release({20, 0});
    runScript();
    EXPECT_TRUE(dialogParameters);
}

} // namespace
