// The design dialog's bounds belong to the design: the user's moves, resizes
// and zooms change it (and set the modified flag), a terminal that shrinks and
// grows again does not.
#include "common/commands.h"
#include "design/designdialog.h"
#include "designstate/designstate.h"
#include "support/designerapp.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class DesignBoundsTest : public DesignerTest {};

// Each gesture runs on a design placed at (10, 2, 70, 20) with the flag cleared, so the cases do
// not depend on each other. Screen (40, 3) is on its top frame row and (69, 20) is its bottom
// right corner; Esc after an arrow and a plain click must leave both the bounds and the flag as
// they were.
TEST_F(DesignBoundsTest, MovingResizingAndZoomingSetTheModifiedFlag)
{
    struct Case {
        const char* what;
        std::function<void(THeadlessBackend&)> gesture;
        bool changes;
    } cases[] = {
        {"Ctrl-F5 and an arrow", [](THeadlessBackend& t) {
             t.pushKey(kbCtrlF5);
             t.pushKey(kbRight);
             t.pushKey(kbEnter);
         }, true},
        {"Ctrl-F5 and Shift+arrow", [](THeadlessBackend& t) {
             t.pushKey(kbCtrlF5);
             t.pushKey(kbLeft, kbShift);
             t.pushKey(kbEnter);
         }, true},
        {"Ctrl-F5 undone with Esc", [](THeadlessBackend& t) {
             t.pushKey(kbCtrlF5);
             t.pushKey(kbRight);
             t.pushKey(kbEsc);
         }, false},
        {"F5", [](THeadlessBackend& t) { t.pushKey(kbF5); }, true},
        {"dragging the title", [](THeadlessBackend& t) {
             t.pushMouse({40, 3}, mbLeftButton);
             t.pushMouse({35, 5}, mbLeftButton);
             t.pushMouse({35, 5}, 0);
         }, true},
        {"dragging the corner", [](THeadlessBackend& t) {
             t.pushMouse({69, 20}, mbLeftButton);
             t.pushMouse({60, 16}, mbLeftButton);
             t.pushMouse({60, 16}, 0);
         }, true},
        {"a click on the title", [](THeadlessBackend& t) { t.pushClick({40, 3}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRect home(10, 2, 70, 20);
        CurrentDesign->locate(home);
        Modified = false;
        c.gesture(*term);
        run();
        // The flag must follow the bounds exactly: set when they changed, clear when they did not.
        EXPECT_EQ(CurrentDesign->getBounds() != home, c.changes);
        EXPECT_EQ(Modified, c.changes);
    }
}

// Shrinking the terminal to 50 by 15 and then 30 by 8, and growing it back to 80 by 25, must
// change neither the bounds nor SavedBounds and must not set the modified flag.
TEST_F(DesignBoundsTest, ATerminalMadeSmallerAndLargerAgainLeavesTheDesignAsItWas)
{
    TRect bounds(5, 1, 75, 21);
    CurrentDesign->locate(bounds);
    const TRect saved = CurrentDesign->SavedBounds;
    Modified = false;
    // SCOPED_TRACE tags each failure with the width of the step that caused it.
    for (TPoint size : {TPoint{50, 15}, TPoint{30, 8}, TPoint{80, 25}}) {
        SCOPED_TRACE(size.x);
        term->pushResize(size.x, size.y);
        run();
        EXPECT_EQ(CurrentDesign->getBounds(), bounds);
        EXPECT_EQ(CurrentDesign->SavedBounds, saved);
        EXPECT_FALSE(Modified);
    }
    // And it is drawn whole again: the bottom left corner of the frame.
    EXPECT_EQ(term->charAt(5, 21), 0xC8);
}

} // namespace
