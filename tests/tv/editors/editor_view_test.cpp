// What the editor shows and how it follows the mouse, its scroll bars and
// its indicator.
#include "editorharness.h"

namespace {

TEST_F(EditorTest, TabsReachNextMultipleOfEightAndControlCharsShowGlyphs)
{
    open(100);
    setText("a\tb\x01\x1A\r\n\t\tz");
    run();
    EXPECT_EQ(term->charAt(1, 2), 'a');
    EXPECT_EQ(term->rowText(2, 2, 7), std::string(7, ' '));
    EXPECT_EQ(term->charAt(9, 2), 'b');
    EXPECT_EQ(term->charAt(10, 2), 0x01);
    EXPECT_EQ(term->charAt(11, 2), 0x1A);
    EXPECT_EQ(term->charAt(17, 3), 'z');
}

TEST_F(EditorTest, SelectionUsesSecondPaletteEntry)
{
    open(100);
    setText("abc\r\ndef");
    keys({kbRight});
    keys({kbDown}, kbLeftShift);
    run();
    // Blue window: editor entries 6 and 7 give 0x1E and 0x71.
    EXPECT_EQ(term->attrAt(1, 2), 0x1E);
    EXPECT_EQ(term->attrAt(2, 2), 0x71);
    // The selected line end colours the rest of the first row.
    EXPECT_EQ(term->attrAt(30, 2), 0x71);
    EXPECT_EQ(term->attrAt(2, 3), 0x1E);
}

TEST_F(EditorTest, ScrollBarsFollowTheCursorAndScrollTheText)
{
    open(2000);
    for (int i = 0; i < 15; ++i) {
        term->pushText("line" + std::to_string(i));
        if (i < 14) term->pushKey(kbEnter);
    }
    run();
    EXPECT_EQ(editor->limit.y, 15);
    EXPECT_EQ(editor->delta.y, 5);
    EXPECT_EQ(vBar->value, 5);
    EXPECT_EQ(vBar->maxVal, 5);
    EXPECT_EQ(term->rowText(2, 1, 5), "line5");
    vBar->setValue(0);
    run();
    EXPECT_EQ(editor->delta.y, 0);
    EXPECT_EQ(term->rowText(2, 1, 5), "line0");

    // A long line scrolls sideways.
    keys({kbCtrlEnd});
    term->pushText(std::string(60, 'w'));
    run();
    EXPECT_EQ(editor->delta.x, 66 - 48 + 1);
    EXPECT_EQ(hBar->value, editor->delta.x);
}

TEST_F(EditorTest, IndicatorShowsPositionAndModifiedMark)
{
    open(100);
    // The indicator sits on the bottom frame line, screen row 12 from column 2.
    EXPECT_EQ(term->rowText(12, 8, 5), " 1:1 ");
    EXPECT_EQ(term->charAt(2, 12), 0xCD);
    term->pushText("abc");
    keys({kbEnter});
    term->pushText("de");
    run();
    EXPECT_EQ(indicator->location, TPoint(2, 1));
    EXPECT_EQ(term->rowText(12, 8, 5), " 2:3 ");
    EXPECT_EQ(term->charAt(2, 12), 0x0F);
}

TEST_F(EditorTest, MouseClickPlacesCursorAndDragSelects)
{
    open(100);
    setText("first line\r\nsecond\r\nthird");
    term->pushClick(at(3, 1));
    run();
    EXPECT_EQ(editor->curPtr, 12u + 3u);
    // A click beyond the line end lands on the line end.
    term->pushClick(at(30, 2));
    run();
    EXPECT_EQ(editor->curPos, TPoint(5, 2));
    // Drag from column 2 of line 0 to column 4 of line 1.
    term->pushMouse(at(2, 0), mbLeftButton);
    term->pushMouse(at(3, 0), mbLeftButton);
    term->pushMouse(at(4, 1), mbLeftButton);
    term->pushMouse(at(4, 1), 0);
    run();
    EXPECT_EQ(selected(), "rst line\r\nseco");
    EXPECT_EQ(editor->curPtr, 16u);
}

TEST_F(EditorTest, ShiftOrCtrlClickExtendsSelection)
{
    open(100);
    setText("abcdefgh");
    keys({kbRight, kbRight});
    term->pushClick(at(5, 0), mbLeftButton, kbCtrlShift);
    run();
    EXPECT_EQ(selected(), "cde");
    term->pushClick(at(0, 0), mbLeftButton, kbLeftShift);
    run();
    EXPECT_EQ(selected(), "ab");
}

TEST_F(EditorTest, DoubleClickSelectsWord)
{
    open(100);
    setText("alpha beta_2 gamma");
    term->pushClick(at(8, 0));
    term->pushClick(at(8, 0));
    run();
    EXPECT_EQ(selected(), "beta_2");
}

} // namespace
