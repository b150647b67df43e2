// Select All (F4) and Delete selected (Ctrl-Del).
#include "support/designsurface.h"

#include "common/commands.h"

namespace {

class SelectionCommandsTest : public DesignSurfaceTest {};

// Three controls exist here, because the label counts as one. After F4 the selection holds them in
// the order l, b, a, the reverse of the order they were added. The focus goes to a, the first in
// tab order.
TEST_F(SelectionCommandsTest, SelectAllTakesEveryControlAndFocusesTheFirstInTabOrder)
{
    TDesignButton* a = addButton(TRect(5, 3, 15, 5));
    TDesignButton* b = addButton(TRect(20, 3, 30, 5));
    TDesignLabel* l = addLabel(b, "~L~abel");
    SelectionList.Clear();
    key(kbF4);
    ASSERT_EQ(SelectionList.Count(), 3);
    EXPECT_EQ(SelectionList.At(0), l);
    EXPECT_EQ(SelectionList.At(1), b);
    EXPECT_EQ(SelectionList.At(2), a);
    EXPECT_EQ(CurrentDesign->current, a);
    // With two or more selected, Edit selected and Add Label are off.
    EXPECT_FALSE(TView::commandEnabled(cmEditSelected));
    EXPECT_FALSE(TView::commandEnabled(cmAddLabel));
}

TEST_F(SelectionCommandsTest, DeletingOneControlTakesItsLabelsWithoutAsking)
{
    TDesignButton* keep = addButton(TRect(5, 3, 15, 5));
    TDesignButton* b = addButton(TRect(20, 3, 30, 5));
    addLabel(b, "~O~ne");
    addLabel(b, "~T~wo");
    SelectionList.SelectOnly(b);
    CurrentDesign->FocusControl(b);
    Modified = false;
    // Only b is selected, so Ctrl-Del deletes at once. b's two labels go with it, and only keep
    // remains.
    key(kbCtrlDel);
    auto left = CurrentDesign->Controls();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], keep);
    EXPECT_TRUE(Modified);
    // The focus went to the remaining control, which is now the selection.
    EXPECT_EQ(SelectionList.Count(), 1);
    EXPECT_EQ(SelectionList.First(), CurrentDesign->current);
}

TEST_F(SelectionCommandsTest, DeletingSeveralControlsAsksFirst)
{
    TDesignButton* a = addButton(TRect(5, 3, 15, 5));
    TDesignButton* b = addButton(TRect(20, 3, 30, 5));
    TDesignLabel* l = addLabel(a, "~A~");
    SelectionList.SelectOnly(a);
    SelectionList.Insert(b);
    // l depends on a and is also selected itself, so the deletion must cope with a dependent
    // listed twice.
    SelectionList.Insert(l); // a dependent that is a member too
    Modified = false;
    bool asked = false;
    term->pushKey(kbCtrlDel);
    // The first attempt is answered with Esc. All three controls stay and Modified stays false.
    whenWaiting([&] { asked = onScreen("Delete all selected controls?"); }, {kbEsc});
    runScript();
    EXPECT_TRUE(asked);
    EXPECT_EQ(CurrentDesign->Controls().size(), 3u);
    EXPECT_FALSE(Modified);

    term->pushKey(kbCtrlDel);
    // The second attempt is confirmed. Every control goes, including the label, and the selection
    // ends empty.
    term->pushKey('y'); // the hot letter of Yes
    runScript();
    EXPECT_TRUE(CurrentDesign->Controls().empty());
    EXPECT_EQ(SelectionList.Count(), 0);
    EXPECT_TRUE(Modified);
}

TEST_F(SelectionCommandsTest, DeletingALabelLeavesItsControl)
{
    // The label is the only member selected, so Ctrl-Del removes just the label and leaves its
    // button.
    TDesignButton* b = addButton(TRect(20, 3, 30, 5));
    TDesignLabel* l = addLabel(b, "~L~");
    SelectionList.SelectOnly(l);
    CurrentDesign->FocusControl(l);
    key(kbCtrlDel);
    auto left = CurrentDesign->Controls();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], b);
}

} // namespace
