// Typing, cursor movement and selection through keys.
#include "editorharness.h"

#include <vector>

namespace {

// Four lines with CR LF ends, a tab at the start of the third line and no line end after the last,
// so the cases below cross line ends, count tab columns and reach the end of the text.
const char sample[] = "one two\r\nthree\r\n\tx\r\nlast line";

TEST_F(EditorTest, TypingAndEnterWriteCrLfLines)
{
    open(100);
    term->pushText("ab");
    keys({kbEnter});
    term->pushText("c d");
    // Queued keys and text are handled only here, as one batch in the order they were pushed.
    run();
    EXPECT_EQ(text(), "ab\r\nc d");
    // curPos is (column, line), both from zero: after "c d" the cursor sits at column 3 of the
    // second line.
    EXPECT_EQ(editor->curPos, TPoint(3, 1));
    EXPECT_EQ(editor->limit.y, 2);
    EXPECT_TRUE(editor->modified);
    // The cursor follows the text on screen.
    EXPECT_EQ(term->rowText(2, 1, 3), "ab ");
    // at() puts editor line y on screen row 2 + y, so row 3 is the second line; the trailing blank
    // is the cell where the cursor sits.
    EXPECT_EQ(term->rowText(3, 1, 4), "c d ");
    EXPECT_EQ(term->cursor(), at(3, 1));
}

TEST_F(EditorTest, BackspaceAndDeleteJoinLinesOverCrLf)
{
    open(100);
    setText("ab\r\ncd");
    // End stops before the CR at offset 2, and one Del removes both CR and LF.
    keys({kbEnd, kbDel});
    run();
    EXPECT_EQ(text(), "abcd");
    // End moves to offset 4 of "abcd", and the two Backspaces remove "d" and "c", leaving the
    // cursor at offset 2.
    keys({kbEnd, kbBack, kbBack});
    run();
    EXPECT_EQ(text(), "ab");
    EXPECT_EQ(editor->curPtr, 2u);
}

// One movement case: a test-name suffix, keys pressed in order without Shift, and the expected
// byte offset and (column, line) of the cursor.
struct MoveCase {
    const char* name;
    std::vector<ushort> keys;
    uint curPtr;
    TPoint curPos;
};

class EditorMoves : public EditorTest, public ::testing::WithParamInterface<MoveCase> {};

// Worked case TabCountsToColumnEight: two Downs reach offset 16 at the tab, and one Right steps
// over it, so curPtr is 17 while the column is 8.
TEST_P(EditorMoves, PutsCursorWhereExpected)
{
    open(200);
    setText(sample);
    for (ushort k : GetParam().keys) term->pushKey(k);
    run();
    EXPECT_EQ(editor->curPtr, GetParam().curPtr);
    EXPECT_EQ(editor->curPos, GetParam().curPos);
    // Plain movement must neither select nor change the text.
    EXPECT_FALSE(editor->hasSelection());
    EXPECT_EQ(text(), sample);
}

// Offsets in the sample: "one two"0-7, CR LF, "three"9-14, CR LF, TAB x 16-18,
// CR LF, "last line" 20-29.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditorMoves,
    ::testing::Values(MoveCase{"RightTwice", {kbRight, kbRight}, 2, {2, 0}},
                      MoveCase{"LeftAtStartStays", {kbLeft}, 0, {0, 0}},
                      MoveCase{"EndOfLine", {kbEnd}, 7, {7, 0}},
                      MoveCase{"RightOverLineEndTakesCrLf", {kbEnd, kbRight}, 9, {0, 1}},
                      MoveCase{"LeftOverLineEndTakesCrLf", {kbDown, kbLeft}, 7, {7, 0}},
                      MoveCase{"DownKeepsColumnOrLineEnd", {kbEnd, kbDown}, 14, {5, 1}},
                      MoveCase{"DownOntoTabLine", {kbRight, kbRight, kbDown, kbDown}, 16, {0, 2}},
                      MoveCase{"TabCountsToColumnEight", {kbDown, kbDown, kbRight}, 17, {8, 2}},
                      MoveCase{"UpFromTabColumn", {kbDown, kbDown, kbRight, kbDown, kbUp}, 17, {8, 2}},
                      MoveCase{"WordRight", {kbCtrlRight}, 4, {4, 0}},
                      MoveCase{"WordRightTwiceCrossesLine", {kbCtrlRight, kbCtrlRight}, 9, {0, 1}},
                      MoveCase{"WordLeft", {kbEnd, kbCtrlLeft}, 4, {4, 0}},
                      MoveCase{"CtrlEnd", {kbCtrlEnd}, 29, {9, 3}},
                      MoveCase{"CtrlPgDn", {kbCtrlPgDn}, 29, {9, 3}},
                      MoveCase{"CtrlHome", {kbCtrlEnd, kbCtrlHome}, 0, {0, 0}},
                      MoveCase{"CtrlPgUp", {kbCtrlEnd, kbCtrlPgUp}, 0, {0, 0}},
                      MoveCase{"HomeAfterEnd", {kbDown, kbEnd, kbHome}, 9, {0, 1}},
                      MoveCase{"DownAtLastLineStays", {kbCtrlEnd, kbHome, kbDown}, 20, {0, 3}},
                      MoveCase{"PageDownStopsAtLastLine", {kbPgDn}, 20, {0, 3}},
                      MoveCase{"WordStarQuickEnd", {kbCtrlQ, kbCtrlC}, 29, {9, 3}},
                      MoveCase{"WordStarQuickLineEnd", {kbCtrlQ, 0x2064 /* d */}, 7, {7, 0}},
                      MoveCase{"WordStarCharRight", {kbCtrlD, kbCtrlD, kbCtrlS}, 1, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The cursor may end at either end of the selection: BackwardsWord selects "two" but leaves curPtr
// at 4, its start.
struct SelectCase {
    const char* name;
    std::vector<ushort> plain;   // keys before selecting
    std::vector<ushort> shifted; // keys pressed with Shift held
    const char* selection;
    uint curPtr;
};

class EditorSelects : public EditorTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(EditorSelects, ShiftWithMovementSelects)
{
    open(200);
    setText(sample);
    for (ushort k : GetParam().plain) term->pushKey(k);
    // The selection is anchored where the first Shift key is pressed.
    for (ushort k : GetParam().shifted) term->pushKey(k, kbLeftShift);
    run();
    EXPECT_EQ(selected(), GetParam().selection);
    EXPECT_EQ(editor->curPtr, GetParam().curPtr);
}

// In CrossesAnchor, Ctrl+Right anchors at 4 and Shift+Right goes to 5; two Shift+Lefts then pass
// the anchor to 3, leaving only the blank at offset 3 selected.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditorSelects,
    ::testing::Values(SelectCase{"RightThrice", {}, {kbRight, kbRight, kbRight}, "one", 3},
                      SelectCase{"ToLineEnd", {kbCtrlRight}, {kbEnd}, "two", 7},
                      SelectCase{"BackwardsWord", {kbEnd}, {kbCtrlLeft}, "two", 4},
                      SelectCase{"DownTakesLineEnd", {kbRight}, {kbDown}, "ne two\r\nt", 10},
                      SelectCase{"ShrinksWhenReversed", {}, {kbEnd, kbLeft, kbLeft}, "one t", 5},
                      SelectCase{"CrossesAnchor", {kbCtrlRight}, {kbRight, kbLeft, kbLeft}, " ", 3},
                      SelectCase{"WholeText", {}, {kbCtrlEnd}, sample, 29}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, MovingWithoutShiftDropsSelection)
{
    open(100);
    setText(sample);
    // The selection covers offsets 0 to 2; an unshifted Right then moves from 2 to 3 and drops it.
    keys({kbRight, kbRight}, kbLeftShift);
    keys({kbRight});
    run();
    EXPECT_FALSE(editor->hasSelection());
    EXPECT_EQ(editor->curPtr, 3u);
}

TEST_F(EditorTest, TypingReplacesSelection)
{
    open(100);
    setText(sample);
    keys({kbCtrlRight});
    // Ctrl+Right goes to 4, and Shift+End selects "two" up to the CR at 7; the typed "2" takes its
    // place.
    keys({kbEnd}, kbLeftShift);
    term->pushText("2");
    run();
    EXPECT_EQ(text().substr(0, 7), "one 2\r\n");
}

TEST_F(EditorTest, BlockStartSelectsWithPlainMovement)
{
    open(100);
    setText(sample);
    // After the block-start command, plain Ctrl+Right extends a selection from offset 0 to 4.
    keys({kbCtrlK, 0x3062 /* b */, kbCtrlRight});
    run();
    EXPECT_EQ(selected(), "one ");
    keys({kbCtrlK, kbCtrlH});
    run();
    EXPECT_FALSE(editor->hasSelection());
}

TEST_F(EditorTest, UnknownPrefixedKeyIsDropped)
{
    open(100);
    setText("abc");
    // Ctrl+Q waits for a second key; the cursor stays at 0, so the typed "x" goes in front of
    // "abc".
    keys({kbCtrlQ});
    term->pushText("zx");
    run();
    // "z" ends the prefix without effect; "x" is typed.
    EXPECT_EQ(text(), "xabc");
}

} // namespace
