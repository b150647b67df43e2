// Selecting, moving and resizing controls with the mouse.
#include "designsurface_support.h"

namespace {

class MouseEditingTest : public DesignSurfaceTest {};

TEST_F(MouseEditingTest, DragOfASingleControlMovesIt)
{
    TDesignButton* b = addButton(TRect(5, 3, 15, 5));
    SelectionList.Clear();
    drag({7, 3}, {{9, 4}, {12, 6}});
    runScript();
    EXPECT_EQ(b->origin, TPoint(10, 6));
    EXPECT_TRUE(Modified);
    EXPECT_EQ(SelectionList.Count(), 1);
    EXPECT_EQ(CurrentDesign->current, b);
}

} // namespace
