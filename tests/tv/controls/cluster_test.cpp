/*
 * Drives check boxes, radio buttons and multi-state check boxes inside the gray test dialog, then
 * checks value bits, the selected index, screen text and attributes. Each test builds its views
 * first, and open() puts the dialog on the desktop and draws it. Keys and clicks are queued on the
 * headless terminal, and nothing is handled until run() is called. Bit n of a check box value
 * belongs to item n, so pressing item 0 gives 1 and pressing items 0 and 2 gives 0x5.
 */
#include "controls_fixture.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/inputline.h"
#include "tv/controls/multicheckboxes.h"
#include "tv/controls/radiobuttons.h"

#include <cstring>

namespace {

// In the two-row cluster these five items fall into three columns: Alpha and Beta, then Gamma and
// Delta, then Epsilon alone. The tildes mark each hot letter.
TSItem* fiveItems()
{
    return new TSItem("~A~lpha", new TSItem("~B~eta", new TSItem("~G~amma", new TSItem("~D~elta",
                                                                     new TSItem("~E~psilon", nullptr)))));
}

class ClusterTest : public ControlsTest {
protected:
    TCheckBoxes* boxes = nullptr;
    TInputLine* other = nullptr;
    // The input line is inserted before the check boxes so that other->select() has a second
    // selectable view that can take the focus. The cluster rect is two rows tall, which gives the
    // two-row layout.
    void makeBoxes()
    {
        other = new TInputLine(TRect(2, 8, 20, 9), 10);
        dialog->insert(other);
        boxes = new TCheckBoxes(TRect(2, 2, 40, 4), fiveItems());
        dialog->insert(boxes);
        boxes->select();
    }
};

TEST_F(ClusterTest, KeepsItemsInOrderAndLaysThemOutInColumns)
{
    makeBoxes();
    open();
    ASSERT_EQ(boxes->itemCount(), 5);
    EXPECT_EQ(boxes->itemText(2), "~G~amma");
    // Two rows: each column is as wide as its longest item plus the 6-cell box.
    EXPECT_EQ(text(boxes, 0).substr(0, 34), " [ ] Alpha  [ ] Gamma  [ ] Epsilon");
    EXPECT_EQ(text(boxes, 1).substr(0, 21), " [ ] Beta   [ ] Delta");
    // Column 2 is the space between the brackets of item 0's box, where the cursor marks the
    // selected item.
    EXPECT_EQ(term->cursor(), at(boxes, 2, 0));
}

TEST_F(ClusterTest, ColoursOfSelectedNormalAndDisabledItems)
{
    makeBoxes();
    // Passing false to setButtonState disables the items whose bits are set in the mask. Bit 3 is
    // Delta, the lower item of the second column.
    boxes->setButtonState(1u << 3, false);
    open();
    // Gray dialog, cluster entries 16, 17, 18, 31 -> application 0x30, 0x3F, 0x3E, 0x38.
    EXPECT_EQ(attr(boxes, 6, 0), 0x3F); // "lpha" of the selected item
    EXPECT_EQ(attr(boxes, 5, 0), 0x3E); // its hot letter
    EXPECT_EQ(attr(boxes, 6, 1), 0x30); // "eta"
    EXPECT_EQ(attr(boxes, 5, 1), 0x3E);
    EXPECT_EQ(attr(boxes, 17, 1), 0x38); // "elta", disabled
    EXPECT_EQ(attr(boxes, 16, 1), 0x38); // disabled hot letter too
    // Without the focus no item shows as selected.
    other->select();
    // After the focus moves, run() redraws the cluster so the new colours can be read.
    run();
    EXPECT_EQ(attr(boxes, 6, 0), 0x30);
}

// One arrow-key case: the starting sel, the key pressed, the mask of items to disable, and the sel
// expected afterwards.
struct MoveCase {
    const char* name;
    int from;
    ushort key;
    uint32 disabled;
    int to;
};

class ClusterMoves : public ClusterTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ClusterMoves, ArrowsMoveAndWrap)
{
    makeBoxes();
    boxes->setButtonState(GetParam().disabled, false);
    open();
    // sel is set directly after open(), so each case starts from its own item without any earlier
    // key presses.
    boxes->sel = GetParam().from;
    key(GetParam().key);
    run();
    EXPECT_EQ(boxes->sel, GetParam().to);
    EXPECT_EQ(boxes->value, 0u); // moving does not check anything
}

// Right moves by one column of two items, so 0 goes to 2, and from 4 in the last column it wraps
// to 1. Mask 0x6 disables Beta and Gamma, so Down from 0 lands on Delta (3). Mask 0x18 disables
// Delta and Epsilon, so Up from 0 wraps past them to Gamma (2).
INSTANTIATE_TEST_SUITE_P(
    Moves, ClusterMoves,
    ::testing::Values(MoveCase{"DownNext", 0, kbDown, 0, 1}, MoveCase{"DownWrapsToFirst", 4, kbDown, 0, 0},
                      MoveCase{"UpWrapsToLast", 0, kbUp, 0, 4}, MoveCase{"RightNextColumn", 0, kbRight, 0, 2},
                      MoveCase{"RightFromLastColumnWraps", 4, kbRight, 0, 1},
                      MoveCase{"LeftFromFirstGoesToLast", 0, kbLeft, 0, 4},
                      MoveCase{"LeftPreviousColumn", 3, kbLeft, 0, 1},
                      MoveCase{"DownSkipsDisabled", 0, kbDown, 0x6, 3},
                      MoveCase{"UpSkipsDisabled", 0, kbUp, 0x18, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Space toggles the selected item, giving 1. Alt+G selects Gamma and toggles bit 2, giving 1 | 4 =
// 0x5. "d" toggles Delta, giving 0xD. Alt+B from the input line toggles Beta, giving 0xF.
TEST_F(ClusterTest, SpaceAltLetterAndLetterPress)
{
    makeBoxes();
    open();
    key(kbSpace);
    run();
    EXPECT_EQ(boxes->value, 1u);
    EXPECT_EQ(text(boxes, 0).substr(0, 5), " [X] ");
    key(kbAltG);
    run();
    EXPECT_EQ(boxes->value, 0x5u);
    EXPECT_EQ(boxes->sel, 2);
    // The letter alone works while the cluster has the focus.
    term->pushText("d");
    run();
    EXPECT_EQ(boxes->value, 0xDu);
    // From another view Alt+letter focuses the cluster and presses the item.
    other->select();
    key(kbAltB);
    run();
    EXPECT_TRUE(boxes->getState(sfFocused));
    EXPECT_EQ(boxes->value, 0xFu);
}

// Bit 2, Gamma, is disabled. Column 14 falls on the box of the second column, so row 1 is Delta
// and row 0 is Gamma. Neither a click nor Alt+G changes a disabled item or moves sel to it.
TEST_F(ClusterTest, MouseClickPressesEnabledItemsOnly)
{
    makeBoxes();
    boxes->setButtonState(1u << 2, false);
    open();
    click(boxes, 14, 1); // "Delta"
    EXPECT_EQ(boxes->value, 0x8u);
    EXPECT_EQ(boxes->sel, 3);
    click(boxes, 14, 0); // "Gamma", disabled
    EXPECT_EQ(boxes->value, 0x8u);
    EXPECT_EQ(boxes->sel, 3);
    key(kbAltG);
    run();
    EXPECT_EQ(boxes->value, 0x8u);
}

// Disabling every item clears ofSelectable, so Tab from the input line finds no other view and the
// focus stays put. Enabling Epsilon alone (bit 4) sets the option again.
TEST_F(ClusterTest, AllItemsDisabledMakesItUnselectable)
{
    makeBoxes();
    open();
    boxes->setButtonState(0xFFFFFFFFu, false);
    EXPECT_FALSE(boxes->options & ofSelectable);
    other->select();
    key(kbTab);
    run();
    EXPECT_TRUE(other->getState(sfFocused)); // no other place to go
    boxes->setButtonState(1u << 4, true);
    EXPECT_TRUE(boxes->options & ofSelectable);
}

// With longData false the record holds only the low 16 bits, little-endian: 0x12345 is written as
// 45 23, and rec[2] keeps its filler byte. setData reads 03 80 as 0x8003. With longData set, the
// four bytes 01 00 01 00 read as 0x10001.
TEST_F(ClusterTest, CheckBoxDataRecordIsAWord)
{
    makeBoxes();
    EXPECT_EQ(boxes->dataSize(), 2);
    boxes->value = 0x12345;
    uchar rec[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    boxes->getData(rec);
    EXPECT_EQ(rec[0], 0x45);
    EXPECT_EQ(rec[1], 0x23);
    EXPECT_EQ(rec[2], 0xEE);
    const uchar in[2] = {0x03, 0x80};
    boxes->setData(const_cast<uchar*>(in));
    EXPECT_EQ(boxes->value, 0x8003u);
    boxes->longData = true;
    EXPECT_EQ(boxes->dataSize(), 4);
    const uchar in32[4] = {0x01, 0x00, 0x01, 0x00};
    boxes->setData(const_cast<uchar*>(in32));
    EXPECT_EQ(boxes->value, 0x10001u);
}

// The radio buttons' value is the index of the pressed item, and moving with the arrows presses
// the newly selected item. setData with 2 moves sel to 2, Up then makes the value 1, and getData
// writes that index back as a ushort. \x07 is the mark drawn in the pressed button.
TEST_F(ClusterTest, RadioButtonsFollowTheSelection)
{
    auto* radio = new TRadioButtons(TRect(2, 2, 20, 5), new TSItem("~O~ne", new TSItem("~T~wo", new TSItem("T~h~ree", nullptr))));
    dialog->insert(radio);
    open();
    EXPECT_EQ(text(radio, 0).substr(0, 8), " (\x07) One");
    EXPECT_EQ(text(radio, 1).substr(0, 8), " ( ) Two");
    key(kbDown);
    run();
    EXPECT_EQ(radio->value, 1u);
    EXPECT_EQ(text(radio, 1).substr(0, 5), " (\x07) ");
    ushort two = 2;
    radio->setData(&two);
    EXPECT_EQ(radio->sel, 2);
    key(kbUp);
    run();
    EXPECT_EQ(radio->value, 1u);
    ushort out = 0;
    radio->getData(&out);
    EXPECT_EQ(out, 1);
}

// selRange is 3 and cfTwoBits gives each item two bits of the 32-bit value, so item 1's state sits
// in bits 2 and 3. The string " x+" supplies the mark for states 0, 1 and 2. Space steps the state
// downward: 0 wraps to 2 ('+'), then 1 ('x'), then 0. 0x9 is binary 10 01: item 0 holds state 1
// and item 1 holds state 2.
TEST_F(ClusterTest, MultiCheckBoxesStepDownThroughTheStates)
{
    auto* multi = new TMultiCheckBoxes(TRect(2, 2, 20, 4), new TSItem("~F~irst", new TSItem("~S~econd", nullptr)), 3,
                                       cfTwoBits, " x+");
    dialog->insert(multi);
    open();
    EXPECT_EQ(multi->dataSize(), 4);
    EXPECT_EQ(text(multi, 0).substr(0, 5), " [ ] ");
    key(kbDown);
    key(kbSpace); // state 0 wraps to selRange - 1
    run();
    EXPECT_EQ(multi->value, 2u << 2);
    EXPECT_EQ(text(multi, 1).substr(0, 5), " [+] ");
    key(kbSpace);
    run();
    EXPECT_EQ(multi->value, 1u << 2);
    EXPECT_EQ(text(multi, 1).substr(0, 5), " [x] ");
    key(kbSpace);
    run();
    EXPECT_EQ(multi->value, 0u);
    uint32 v = 0x9; // item 0 state 1, item 1 state 2
    multi->setData(&v);
    EXPECT_EQ(multi->multiMark(0), 1);
    EXPECT_EQ(multi->multiMark(1), 2);
    uint32 out = 0;
    multi->getData(&out);
    EXPECT_EQ(out, 0x9u);
}

TEST_F(ClusterTest, HelpContextFollowsTheSelectedItem)
{
    makeBoxes();
    boxes->helpCtx = 100;
    boxes->sel = 3;
    // The help context is helpCtx plus the selected index: 100 + 3 = 103.
    EXPECT_EQ(boxes->getHelpCtx(), 103);
}

} // namespace
