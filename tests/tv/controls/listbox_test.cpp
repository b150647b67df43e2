/*
 * Exercises list boxes and sorted list boxes inside a dialog run by the controls fixture. Keys,
 * clicks, drags and the scroll bar all move the focused item, and the tests check that focused,
 * topItem and the bar's value stay in step. ListBoxTest::make builds each box next to a broadcast
 * spy, a spare input line that can take the focus away, and a vertical bar, then hands it a
 * numbered string collection. TearDown destroys the box's last list after the fixture's own
 * teardown, because the box leaves that list to its caller. The sorted box tests follow the
 * type-ahead search through searchPos and handleDir.
 */
#include "controls_fixture.h"
#include "spy.h"
#include "tv/collections/stringcollection.h"
#include "tv/controls/inputline.h"
#include "tv/controls/listbox.h"
#include "tv/controls/scrollbar.h"
#include "tv/controls/sortedlistbox.h"

#include <cstdio>
#include <cstring>

namespace {

// Builds n strings "item00", "item01" and so on. The two-digit padding makes byte-wise order equal
// numeric order, so for n up to 100 item i sits at index i.
TStringCollection* numbered(int n)
{
    auto* c = new TStringCollection(n, 4);
    char buf[16];
    for (int i = 0; i < n; ++i) {
        // The 16-byte buffer holds "item" plus the digits; snprintf truncates instead of
        // overrunning.
        std::snprintf(buf, sizeof buf, "item%02d", i);
        c->insert(TStringCollection::newStr(buf));
    }
    return c;
}

class ListBoxTest : public ControlsTest {
protected:
    TListBox* box = nullptr;
    TScrollBar* bar = nullptr;
    BroadcastSpy* spy = nullptr;
    TInputLine* other = nullptr;
    TCollection* list = nullptr;
    // A one-column box of five rows over `n` items, with a vertical bar.
    void make(int n, ushort cols = 1, int width = 20)
    {
        // The spy goes in first so it sees the cmListItemSelected broadcasts the box sends.
        spy = new BroadcastSpy;
        dialog->insert(spy);
        other = new TInputLine(TRect(2, 12, 20, 13), 10);
        dialog->insert(other);
        // The bar takes the column just right of the box and the same rows 2 to 7. With width 20
        // the box spans x 2..22 and the bar 22..23.
        bar = new TScrollBar(TRect(2 + width, 2, 3 + width, 7));
        dialog->insert(bar);
        box = new TListBox(TRect(2, 2, 2 + width, 7), cols, bar);
        dialog->insert(box);
        list = numbered(n);
        box->newList(list);
        // Selecting the box gives it the focus, so the keys pushed later reach it.
        box->select();
    }
    void TearDown() override
    {
        // The box leaves its last list to the caller.
        TCollection* last = box ? box->list() : nullptr;
        ControlsTest::TearDown();
        TObject::destroy(last);
    }
};

// One row of the key table: focus before the key, the key, and the expected focused and topItem.
// The name becomes the test-name suffix.
struct ListKey {
    const char* name;
    int focusedBefore;
    ushort key;
    int focused, topItem;
};

class ListBoxKeys : public ListBoxTest, public ::testing::WithParamInterface<ListKey> {};

TEST_P(ListBoxKeys, MoveTheFocus)
{
    make(30);
    open();
    box->focusItem(GetParam().focusedBefore);
    key(GetParam().key);
    run();
    EXPECT_EQ(box->focused, GetParam().focused);
    EXPECT_EQ(box->topItem, GetParam().topItem);
    // The bar's value has to follow the focused index, not the top item.
    EXPECT_EQ(bar->value, GetParam().focused);
}

// With five rows and 30 items: DownScrolls starts at 4 in the bottom row, so focus 5 pushes
// topItem to 1. PgDn moves 1 to 6 with 6 in the bottom row (top 2). PgUp moves 12 to 7 with 7 at
// the top. CtrlPgDn gives 29 with top 25, that is 29 - 4.
INSTANTIATE_TEST_SUITE_P(
    Keys, ListBoxKeys,
    ::testing::Values(ListKey{"Down", 0, kbDown, 1, 0}, ListKey{"DownScrolls", 4, kbDown, 5, 1},
                      ListKey{"UpStopsAtTop", 0, kbUp, 0, 0}, ListKey{"PgDn", 1, kbPgDn, 6, 2},
                      ListKey{"PgUp", 12, kbPgUp, 7, 7}, ListKey{"EndOfPage", 1, kbEnd, 4, 0},
                      ListKey{"HomeOfPage", 12, kbHome, 8, 8}, ListKey{"CtrlPgDnLast", 3, kbCtrlPgDn, 29, 25},
                      ListKey{"CtrlPgUpFirst", 20, kbCtrlPgUp, 0, 0}, ListKey{"DownStopsAtLast", 29, kbDown, 29, 25},
                      ListKey{"LeftIgnoredInOneColumn", 3, kbLeft, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListBoxTest, DrawsFocusedAndUnfocusedLook)
{
    make(30);
    open();
    box->focusItem(1);
    run();
    // Each row starts with one blank cell before the item text.
    EXPECT_EQ(text(box, 0).substr(0, 8), " item00 ");
    // Gray dialog list entries 26, 28, 29 -> application 0x30, 0x2F, 0x3E.
    EXPECT_EQ(attr(box, 1, 0), 0x30);
    EXPECT_EQ(attr(box, 1, 1), 0x2F); // focused item while the box is focused
    // Moving the focus to the other line leaves the box unfocused, which changes how its focused
    // row is drawn.
    other->select();
    run();
    EXPECT_EQ(attr(box, 1, 1), 0x3E); // shown as selected when the box is not focused
    EXPECT_EQ(attr(box, 1, 0), 0x30);
}

TEST_F(ListBoxTest, EmptyListSaysSo)
{
    make(0);
    open();
    // With a zero-item list the box draws a placeholder instead of rows.
    EXPECT_EQ(text(box, 0).substr(0, 8), " <empty>");
    key(kbDown);
    run();
    // Down on an empty list leaves focused at 0.
    EXPECT_EQ(box->focused, 0);
}

TEST_F(ListBoxTest, ColumnsWithDividers)
{
    make(30, 3, 30);
    open();
    // Width 30 in three columns: each column 11 cells with the divider last.
    EXPECT_EQ(text(box, 0), " item00   \xB3 item05   \xB3 item10 ");
    EXPECT_EQ(attr(box, 10, 0), 0x31); // divider: entry 29 -> application 0x31
    // Right moves by one column's worth of rows, 0 to 5. Two more give 15, past the visible 0..14,
    // so topItem shifts a whole column to 5.
    key(kbRight);
    run();
    EXPECT_EQ(box->focused, 5);
    key(kbRight);
    key(kbRight);
    run();
    EXPECT_EQ(box->focused, 15);
    EXPECT_EQ(box->topItem, 5);
    key(kbLeft);
    run();
    EXPECT_EQ(box->focused, 10);
    // Column two now starts at topItem + 5 = 10, so row 2 gives item 12.
    click(box, 14, 2); // second column, third row
    EXPECT_EQ(box->focused, 12);
}

TEST_F(ListBoxTest, MouseFocusesAndDoubleClickSelects)
{
    make(30);
    open();
    click(box, 3, 3);
    EXPECT_EQ(box->focused, 3);
    EXPECT_EQ(spy->count(cmListItemSelected, box), 0);
    // Time moves on first, so only the two clicks pushed next, close together, count as the double
    // click.
    term->advance(1000);
    term->pushClick(at(box, 3, 2));
    term->pushClick(at(box, 3, 2));
    run();
    EXPECT_EQ(box->focused, 2);
    EXPECT_EQ(spy->count(cmListItemSelected, box), 1);
    // Space on the focused item sends the same selection broadcast, raising the count to 2.
    key(kbSpace);
    run();
    EXPECT_EQ(spy->count(cmListItemSelected, box), 2);
}

TEST_F(ListBoxTest, DraggingBelowScrollsOn)
{
    make(30);
    open();
    term->advance(1000);
    term->pushMouse(at(box, 3, 1), mbLeftButton);
    // Row 7 lies below the five rows. Holding the button there for the delay keeps the box
    // scrolling, and on release the focus sits in the bottom row.
    term->pushMouse(at(box, 3, 7), mbLeftButton);
    term->pushDelay(3000);
    term->pushMouse(at(box, 3, 7), 0);
    run();
    EXPECT_GT(box->focused, 5);
    EXPECT_EQ(box->topItem, box->focused - 4);
}

TEST_F(ListBoxTest, ScrollBarMovesTheFocusBothWays)
{
    make(30);
    open();
    // Cell 4 is the last of the bar's five cells, its down arrow.
    click(bar, 0, 4); // down arrow
    EXPECT_EQ(box->focused, 1);
    // The link works both ways: focusItem sets the bar's value and setValue moves the focus.
    box->focusItem(20);
    EXPECT_EQ(bar->value, 20);
    bar->setValue(7);
    EXPECT_EQ(box->focused, 7);
    // A click on the bar of an unfocused box selects the box.
    other->select();
    run();
    click(bar, 0, 4);
    EXPECT_TRUE(box->getState(sfFocused));
}

TEST_F(ListBoxTest, DataRecordCarriesListAndSelection)
{
    make(30);
    EXPECT_EQ(box->dataSize(), sizeof(TListBoxRec));
    box->focusItem(3);
    TListBoxRec rec{};
    box->getData(&rec);
    EXPECT_EQ(rec.items, list);
    EXPECT_EQ(rec.selection, 3);
    TListBoxRec in{numbered(4), 2};
    box->setData(&in); // the old list is disposed
    EXPECT_EQ(box->list(), in.items);
    EXPECT_EQ(box->range, 4);
    EXPECT_EQ(box->focused, 2);
    // getText cuts to the given length, so 3 gives "ite". Index 9 of a four-item list gives an
    // empty string.
    EXPECT_EQ(box->getText(2, 255), "item02");
    EXPECT_EQ(box->getText(2, 3), "ite");
    EXPECT_EQ(box->getText(9, 255), "");
}

class SortedListBoxTest : public ControlsTest {
protected:
    TSortedListBox* box = nullptr;
    void SetUp() override
    {
        ControlsTest::SetUp();
        auto* c = new TStringCollection(8, 4);
        // The items are inserted out of order. Sorted they read apple, apricot, banana, blueberry,
        // cherry, date.bak, date.txt, which is why the focus starts on apple.
        for (const char* s : {"cherry", "apple", "blueberry", "banana", "apricot", "date.txt", "date.bak"})
            c->insert(TStringCollection::newStr(s));
        // No scroll bar is attached.
        box = new TSortedListBox(TRect(2, 2, 22, 9), 1, nullptr);
        dialog->insert(box);
        box->newList(c);
        open();
    }
    void TearDown() override
    {
        // As in ListBoxTest, the box's last list is destroyed after the dialog is gone.
        TCollection* last = box->list();
        ControlsTest::TearDown();
        TObject::destroy(last);
    }
    std::string focusedText() { return box->getText(box->focused, 255); }
};

TEST_F(SortedListBoxTest, TypingSearchesAndBackspaceShortens)
{
    EXPECT_EQ(focusedText(), "apple");
    term->pushText("b");
    run();
    // "b" finds the first item with that prefix, banana, and searchPos holds the index of the last
    // matched character.
    EXPECT_EQ(focusedText(), "banana");
    EXPECT_EQ(box->searchPos, 0);
    term->pushText("l");
    run();
    EXPECT_EQ(focusedText(), "blueberry");
    // The cursor stands after the matched characters.
    EXPECT_EQ(term->cursor(), at(box, 3, box->focused - box->topItem));
    // No item starts with "blx": the search stays where it was.
    term->pushText("x");
    run();
    EXPECT_EQ(focusedText(), "blueberry");
    EXPECT_EQ(box->searchPos, 1);
    // Backspace drops the "l", so searchPos falls back to 0 and the focus returns to the first "b"
    // match.
    key(kbBack);
    run();
    EXPECT_EQ(box->searchPos, 0);
    EXPECT_EQ(focusedText(), "banana");
    // Case is ignored when comparing.
    key(kbBack);
    term->pushText("aPr");
    run();
    EXPECT_EQ(focusedText(), "apricot");
}

TEST_F(SortedListBoxTest, OtherMovesRestartTheSearchAndDotJumps)
{
    term->pushText("ch");
    run();
    EXPECT_EQ(focusedText(), "cherry");
    // A move that is not typing resets searchPos to -1.
    key(kbUp);
    run();
    EXPECT_EQ(box->searchPos, -1);
    term->pushText("d");
    run();
    // date.bak sorts before date.txt, so "d" lands on it.
    EXPECT_EQ(focusedText(), "date.bak");
    term->pushText(".");
    run();
    // After "d" at position 0, the dot moves searchPos straight to 4, the dot's place in "date.",
    // so "t" then matches date.txt.
    EXPECT_EQ(box->searchPos, 4);
    term->pushText("t");
    run();
    EXPECT_EQ(focusedText(), "date.txt");
}

TEST_F(SortedListBoxTest, ShiftAtTheFirstCharacterIsRemembered)
{
    // A shifted letter as the first search character sets handleDir. After Backspace an unshifted
    // "c" clears it again.
    term->pushKey(0x3042 /* 'B' */, kbShift);
    run();
    EXPECT_TRUE(box->handleDir);
    key(kbBack);
    term->pushText("c");
    run();
    EXPECT_FALSE(box->handleDir);
}

} // namespace
