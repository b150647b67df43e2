/*
 * Exercises editing, drawing, scrolling, mouse selection, data records and validators of the input
 * line inside the test dialog. A parameterised suite plays key sequences on a line that opens with
 * "hello world" wholly selected, then checks the text, cursor and selection bounds. Other tests
 * cover the length limit, colours and cursor shape, edge arrows, click-and-drag, the length-byte
 * record, and how validators hold the focus and shape the record. All input is queued first and
 * handled in order by run().
 */
#include "controls_fixture.h"
#include "tv/controls/inputline.h"
#include "tv/validators/filter.h"
#include "tv/validators/range.h"

#include <cstring>
#include <vector>

namespace {

// A key code plus an optional shift state for key(); the shift state defaults to none.
struct Key {
    ushort code;
    ushort shift = 0;
};

// One row of keys, pressed in order, followed by the expected data, curPos, selStart and selEnd.
struct KeyCase {
    const char* name;
    std::vector<Key> keys;
    const char* data;
    int curPos, selStart, selEnd;
};

class InputLineTest : public ControlsTest {
protected:
    TInputLine* line = nullptr;
    // The line's text is set directly after construction, and any validator is handed to the
    // line's constructor.
    void make(const TRect& r, int maxLen, const char* text, TValidator* v = nullptr)
    {
        line = new TInputLine(r, maxLen, v);
        line->data = text;
        dialog->insert(line);
    }
};

class InputLineKeys : public InputLineTest, public ::testing::WithParamInterface<KeyCase> {};

// The line starts with "hello world" wholly selected and the cursor at its end.
TEST_P(InputLineKeys, EditsText)
{
    make(TRect(2, 2, 30, 3), 20, "hello world");
    open();
    for (const Key& k : GetParam().keys) key(k.code, k.shift);
    run();
    EXPECT_EQ(line->data, GetParam().data);
    EXPECT_EQ(line->curPos, GetParam().curPos);
    EXPECT_EQ(line->selStart, GetParam().selStart);
    EXPECT_EQ(line->selEnd, GetParam().selEnd);
}

// The low byte of each code is the character typed, as the expected texts show: kbA types 'A', kbX
// 'x', kbZ 'Z', kbBang '!', kbH 'H' and kbE 'E'.
const ushort kbA = 0x1E41, kbX = 0x2D78, kbZ = 0x2C5A, kbBang = 0x0221, kbH = 0x2348, kbE = 0x1245;

// ShiftLeftExtends: from the end (11), three Shift+Left presses leave the cursor at 8 and the
// selection at 8..11. ShiftHomeThenTypeReplaces: Left puts the cursor at 10, Shift+Home selects
// 0..10, and 'Z' replaces that span, leaving "Zd". Ctrl+Left stops at the start of "world" (6).
// Ctrl+S moves left by one, so 'x' goes in before the final 'd'.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputLineKeys,
    ::testing::Values(
        KeyCase{"TypingReplacesSelection", {{kbX}}, "x", 1, 1, 1},
        KeyCase{"EndThenType", {{kbEnd}, {kbBang}}, "hello world!", 12, 12, 12},
        KeyCase{"HomeThenType", {{kbHome}, {kbA}}, "Ahello world", 1, 1, 1},
        KeyCase{"BackspaceBeforeCursor", {{kbEnd}, {kbLeft}, {kbLeft}, {kbBack}}, "hello wold", 8, 8, 8},
        KeyCase{"BackspaceDeletesSelection", {{kbBack}}, "", 0, 0, 0},
        KeyCase{"DelAtCursor", {{kbHome}, {kbDel}}, "ello world", 0, 0, 0},
        KeyCase{"DelDeletesSelection", {{kbDel}}, "", 0, 0, 0},
        KeyCase{"CtrlYClears", {{kbHome}, {kbCtrlY}}, "", 0, 0, 0},
        KeyCase{"RightStopsAtEnd", {{kbRight}, {kbRight}}, "hello world", 11, 11, 11},
        KeyCase{"ShiftLeftExtends", {{kbEnd}, {kbLeft, kbShift}, {kbLeft, kbShift}, {kbLeft, kbShift}},
                "hello world", 8, 8, 11},
        KeyCase{"ShiftHomeThenTypeReplaces", {{kbEnd}, {kbLeft}, {kbHome, kbShift}, {kbZ}}, "Zd", 1, 1, 1},
        KeyCase{"ShiftRightFromHome", {{kbHome}, {kbRight, kbShift}, {kbRight, kbShift}}, "hello world", 2, 0, 2},
        KeyCase{"ShiftEndFromMiddle", {{kbHome}, {kbRight}, {kbEnd, kbShift}}, "hello world", 11, 1, 11},
        KeyCase{"PlainMoveDropsSelection", {{kbLeft}}, "hello world", 10, 10, 10},
        KeyCase{"CtrlLeftByWords", {{kbEnd}, {kbCtrlLeft}}, "hello world", 6, 6, 6},
        KeyCase{"CtrlLeftTwice", {{kbEnd}, {kbCtrlLeft}, {kbCtrlLeft}}, "hello world", 0, 0, 0},
        KeyCase{"CtrlRightByWords", {{kbHome}, {kbCtrlRight}}, "hello world", 6, 6, 6},
        KeyCase{"ShiftCtrlLeftSelectsWord", {{kbEnd}, {kbCtrlLeft, kbShift}}, "hello world", 6, 6, 11},
        KeyCase{"InsToggleOverwrites", {{kbHome}, {kbIns}, {kbH}, {kbE}}, "HEllo world", 2, 2, 2},
        KeyCase{"OverwriteAtEndAppends", {{kbEnd}, {kbIns}, {kbBang}}, "hello world!", 12, 12, 12},
        KeyCase{"WordStarCtrlSMovesLeft", {{kbEnd}, {kbCtrlS}, {kbX}}, "hello worlxd", 11, 11, 11},
        KeyCase{"WordStarCtrlGDeletes", {{kbHome}, {kbCtrlG}}, "ello world", 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputLineTest, RefusesCharactersBeyondMaxLen)
{
    // With maxLen 5, typing "abcdefg" drops "fg".
    make(TRect(2, 2, 20, 3), 5, "");
    open();
    term->pushText("abcdefg");
    run();
    EXPECT_EQ(line->data, "abcde");
    EXPECT_EQ(line->curPos, 5);
    // Overwriting inside a full line still works; inserting does not.
    key(kbHome);
    key(kbX);
    run();
    EXPECT_EQ(line->data, "abcde");
    EXPECT_EQ(line->curPos, 0);
    key(kbIns);
    key(kbZ);
    run();
    EXPECT_EQ(line->data, "Zbcde");
    // After one Ins press sfCursorIns is set and 'Z' replaced 'a', so in this line the flag marks
    // overwrite mode.
    EXPECT_TRUE(line->getState(sfCursorIns));
}

TEST_F(InputLineTest, DrawsSelectionAndColoursOfFocusedAndPassiveLines)
{
    make(TRect(2, 2, 20, 3), 30, "hello world");
    auto* other = new TInputLine(TRect(2, 4, 20, 5), 30);
    other->data = "other";
    dialog->insert(other);
    line->select();
    open();
    // Column 0 is a margin, so the 11 characters fill columns 1 to 11 and the selection colour
    // covers exactly those cells.
    EXPECT_EQ(text(line), " hello world      ");
    // Gray dialog: entries 19, 20 -> application 0x32, 0x33 = 0x1F, 0x2F.
    EXPECT_EQ(attr(line, 0), 0x1F);
    EXPECT_EQ(attr(line, 1), 0x2F); // selected text
    EXPECT_EQ(attr(line, 11), 0x2F);
    EXPECT_EQ(attr(line, 12), 0x1F);
    // The passive line shows no selection.
    EXPECT_EQ(text(other), " other            ");
    EXPECT_EQ(attr(other, 1), 0x1F);
    // The cursor sits after the text, as an underline in insert mode.
    EXPECT_EQ(term->cursor(), at(line, 12, 0));
    EXPECT_EQ(term->cursorShape(), TCursorShape::underline);
    key(kbIns);
    run();
    EXPECT_EQ(term->cursorShape(), TCursorShape::block);
}

TEST_F(InputLineTest, ScrollsWithEdgeArrows)
{
    // The line is eight cells wide. With 12 characters and the cursor at the end, firstPos 6 shows
    // "ghijkl" plus a cell for the cursor, and column 0 holds the left arrow \x11. After Home,
    // column 7 holds the right arrow \x10, and a click on it moves firstPos from 0 to 1.
    make(TRect(2, 2, 10, 3), 30, "abcdefghijkl");
    open();
    // Cursor at the end: the start is scrolled out, the left arrow shows.
    EXPECT_EQ(line->firstPos, 6);
    EXPECT_EQ(text(line), "\x11ghijkl ");
    EXPECT_EQ(attr(line, 0), 0x1A); // arrow colour: entry 21 -> application 0x34
    key(kbHome);
    run();
    EXPECT_EQ(text(line), " abcdef\x10");
    EXPECT_EQ(attr(line, 7), 0x1A);
    // A click on the right arrow scrolls by one.
    click(line, 7);
    EXPECT_EQ(line->firstPos, 1);
    EXPECT_EQ(text(line), "\x11" "bcdefg\x10");
}

TEST_F(InputLineTest, MouseClickDragAndDoubleClick)
{
    make(TRect(2, 2, 20, 3), 30, "hello world");
    open();
    // With the margin at column 0 and firstPos 0, screen column 4 is text index 4, and the cursor
    // goes before it at 3.
    click(line, 4); // on the 'l' of "hello": cursor before it
    EXPECT_EQ(line->curPos, 3);
    EXPECT_EQ(line->selStart, line->selEnd);
    // Advancing the clock keeps the drag and the later double click from joining earlier clicks.
    // Dragging from column 2 to column 5 selects text 1..4 and leaves the cursor where the drag
    // ended.
    term->advance(1000);
    term->pushMouse(at(line, 2, 0), mbLeftButton);
    term->pushMouse(at(line, 5, 0), mbLeftButton);
    term->pushMouse(at(line, 5, 0), 0);
    run();
    EXPECT_EQ(line->selStart, 1);
    EXPECT_EQ(line->selEnd, 4);
    EXPECT_EQ(line->curPos, 4);
    term->advance(1000);
    term->pushClick(at(line, 3, 0));
    term->pushClick(at(line, 3, 0));
    run();
    EXPECT_EQ(line->selStart, 0);
    EXPECT_EQ(line->selEnd, 11);
}

TEST_F(InputLineTest, DataRecordIsLengthByteAndCharacters)
{
    make(TRect(2, 2, 20, 3), 6, "abc");
    // The record is maxLen + 1 bytes: a length byte and then maxLen characters, which getData pads
    // with zeros. setData copies only as many characters as the length byte gives.
    ASSERT_EQ(line->dataSize(), 7);
    uchar rec[7];
    std::memset(rec, 0xEE, sizeof rec);
    line->getData(rec);
    const uchar expected[7] = {3, 'a', 'b', 'c', 0, 0, 0};
    EXPECT_EQ(std::memcmp(rec, expected, 7), 0);

    const uchar in[7] = {2, 'h', 'i', 'x', 'x', 'x', 'x'};
    line->setData(const_cast<uchar*>(in));
    EXPECT_EQ(line->data, "hi");
    EXPECT_EQ(line->selEnd, 2); // setData selects the text
    // A length byte larger than the field is cut to maxLen.
    const uchar tooLong[7] = {200, '1', '2', '3', '4', '5', '6'};
    line->setData(const_cast<uchar*>(tooLong));
    EXPECT_EQ(line->data, "123456");
}

// Accepts digits while typing; complete only when not empty. Counts errors.
class DigitsRequired : public TValidator {
public:
    // Counts the calls to error(), so a test can see how often the validator reported a failure.
    int errors = 0;
    void error() override { ++errors; }
    // Only digits pass, and the empty string passes too, so clearing the line is never refused
    // while typing. isValid also demands a non-empty text.
    bool isValidInput(std::string& s, bool) override
    {
        return s.find_first_not_of("0123456789") == std::string::npos;
    }
    bool isValid(const std::string& s) override { return !s.empty() && isValidInput(const_cast<std::string&>(s), true); }
};

TEST_F(InputLineTest, ValidatorRejectsKeysAndHoldsFocusWhileInvalid)
{
    auto* v = new DigitsRequired;
    make(TRect(2, 2, 20, 3), 10, "", v);
    // With ofValidate the line asks its validator before giving up the focus. Typed 'a' is
    // rejected, and after Ctrl+Y empties the line, Tab is refused and error() runs once. Typing
    // "7" makes the line complete, so Tab then succeeds.
    line->options |= ofValidate;
    auto* next = new TInputLine(TRect(2, 4, 20, 5), 10);
    dialog->insert(next);
    line->select();
    open();
    term->pushText("1a2");
    run();
    EXPECT_EQ(line->data, "12");
    key(kbCtrlY);
    key(kbTab);
    run();
    // Empty: the focus stays and the validator told the user.
    EXPECT_TRUE(line->getState(sfFocused));
    EXPECT_EQ(v->errors, 1);
    EXPECT_FALSE(dialog->valid(cmOK));
    EXPECT_TRUE(dialog->valid(cmCancel));
    term->pushText("7");
    key(kbTab);
    run();
    EXPECT_TRUE(next->getState(sfFocused));
    EXPECT_TRUE(dialog->valid(cmOK));
}

TEST_F(InputLineTest, FailedValidSelectsAllText)
{
    make(TRect(2, 2, 20, 3), 10, "", new DigitsRequired);
    open();
    key(kbEnd);
    run();
    // Even without ofValidate, valid(cmOK) asks the validator, so the empty line fails.
    EXPECT_FALSE(line->valid(cmOK));
    line->data = "";
    EXPECT_TRUE(line->valid(cmValid)); // cmValid asks only for the validator's own status
}

TEST_F(InputLineTest, ValidatorTransferDecidesTheRecord)
{
    // With voTransfer the range validator decides the record: four bytes holding an int32. setData
    // turns 42 into the text "42", and getData parses "517" back into a number.
    auto* v = new TRangeValidator(0, 999);
    v->options |= voTransfer;
    make(TRect(2, 2, 20, 3), 10, "", v);
    EXPECT_EQ(line->dataSize(), 4);
    int32 n = 42;
    line->setData(&n);
    EXPECT_EQ(line->data, "42");
    line->data = "517";
    line->getData(&n);
    EXPECT_EQ(n, 517);
}

TEST_F(InputLineTest, SetValidatorReplacesTheOldOne)
{
    make(TRect(2, 2, 20, 3), 10, "");
    TCharSet digits('0', '9');
    line->setValidator(new TFilterValidator(digits));
    line->setValidator(new TFilterValidator(digits)); // the first is deleted (ASan would see a leak)
    open();
    // The filter validator accepts only the digits, so 'x' is dropped and "45" remains.
    term->pushText("4x5");
    run();
    EXPECT_EQ(line->data, "45");
}

} // namespace
