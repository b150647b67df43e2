// Moving the selection with the arrow keys and walking the controls with Tab.
#include "support/designsurface.h"

namespace {

class KeyEditingTest : public DesignSurfaceTest {
protected:
    TDesignButton* a = nullptr; // first in tab order
    TDesignButton* b = nullptr;
    TDesignButton* c = nullptr; // front-most, last in tab order
    void SetUp() override
    {
        DesignSurfaceTest::SetUp();
        a = addButton(TRect(5, 3, 15, 5), "~A~");
        b = addButton(TRect(20, 3, 30, 5), "~B~");
        c = addButton(TRect(35, 3, 45, 5), "~C~");
        Modified = false;
    }
};

TEST_F(KeyEditingTest, ArrowsMoveTheSelectionByTheirScanCode)
{
    SelectionList.SelectOnly(b);
    SelectionList.Insert(c);
    CurrentDesign->FocusControl(b);
    struct Case {
        ushort key;
        TPoint by;
    };
    // Shift+arrow and a character riding along act like the plain arrow.
    const Case cases[] = {{kbRight, {1, 0}}, {kbLeft, {-1, 0}},  {kbUp, {0, -1}},          {kbDown, {0, 1}},
                          {kbCtrlRight, {4, 0}}, {kbCtrlLeft, {-4, 0}}, {0x4D36, {1, 0}}};
    for (const Case& k : cases) {
        const TPoint fromB = b->origin, fromC = c->origin;
        key(k.key, k.key == kbRight ? kbLeftShift : 0);
        EXPECT_EQ(b->origin, fromB + k.by) << std::hex << k.key;
        EXPECT_EQ(c->origin, fromC + k.by) << std::hex << k.key;
    }
    EXPECT_EQ(a->origin, TPoint(5, 3));
    EXPECT_TRUE(Modified);
}

TEST_F(KeyEditingTest, AMoveThatTakesTheFocusedOriginOutOfTheInteriorIsRefused)
{
    a->moveTo(1, 1);
    SelectionList.SelectOnly(a);
    SelectionList.Insert(c);
    CurrentDesign->FocusControl(a);
    for (ushort k : {kbLeft, kbUp, kbCtrlLeft}) key(k);
    EXPECT_EQ(a->origin, TPoint(1, 1));
    EXPECT_EQ(c->origin, TPoint(35, 3));
    EXPECT_FALSE(Modified);
    // Ctrl-Right by 4 from column 1 is fine; the last interior column is 58.
    key(kbCtrlRight);
    EXPECT_EQ(a->origin, TPoint(5, 1));
    a->moveTo(57, 1);
    key(kbRight);
    EXPECT_EQ(a->origin, TPoint(58, 1));
    key(kbRight);
    EXPECT_EQ(a->origin, TPoint(58, 1));
}

TEST_F(KeyEditingTest, TheFocusedControlJoinsTheSelectionBeforeItMoves)
{
    SelectionList.SelectOnly(c);
    CurrentDesign->FocusControl(a);
    key(kbDown);
    EXPECT_EQ(SelectionList.First(), a);
    EXPECT_EQ(a->origin, TPoint(5, 4));
    EXPECT_EQ(c->origin, TPoint(35, 4));
}

TEST_F(KeyEditingTest, TabAndShiftTabWalkTheTabOrderAndWrap)
{
    CurrentDesign->FocusControl(a);
    key(kbTab);
    EXPECT_EQ(CurrentDesign->current, b);
    key(kbTab);
    EXPECT_EQ(CurrentDesign->current, c);
    key(kbTab); // the front-most wraps to the first in tab order
    EXPECT_EQ(CurrentDesign->current, a);
    EXPECT_EQ(SelectionList.Count(), 1);
    EXPECT_TRUE(SelectionList.IsSelected(a));
    key(kbShiftTab); // the first wraps to the front-most
    EXPECT_EQ(CurrentDesign->current, c);
    key(kbShiftTab);
    EXPECT_EQ(CurrentDesign->current, b);
    EXPECT_TRUE(SelectionList.IsSelected(b));
    EXPECT_FALSE(Modified);
}

} // namespace
