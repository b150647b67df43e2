// The item slots of clusters: counting them, turning them into the view's
// items and size, and the block of 16 mask boxes and item lines with its keys.
#include "support/designsurface.h"

#include "controls/designclusters.h"
#include "controls/itemblock.h"
#include "controls/itemslots.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <vector>

namespace {

TItemSlots slots(std::initializer_list<const char*> texts)
{
    TItemSlots s;
    std::size_t i = 0;
    for (const char* t : texts) s[i++] = t;
    return s;
}

TEST(ItemSlotsTest, CountingStopsAtTheFirstEmptySlot)
{
    struct Case {
        TItemSlots items;
        int count;
        const char* first;
    };
    TItemSlots full;
    for (auto& s : full) s = "x";
    const Case cases[] = {
        {slots({}), 1, " "},                   // all empty: one blank item
        {slots({"a", "b", "", "d"}), 2, "a"},  // "d" stays stored
        {slots({"", "b"}), 1, " "},            // an empty first slot counts as none
        {full, 16, "x"},
    };
    for (Case c : cases) {
        EXPECT_EQ(CountItems(c.items), c.count) << c.first;
        EXPECT_EQ(c.items[0], c.first);
    }
    TItemSlots kept = slots({"a", "b", "", "d"});
    CountItems(kept);
    EXPECT_EQ(kept[3], "d");
}

class ApplyItemsTest : public DesignSurfaceTest {};

TEST_F(ApplyItemsTest, RowsAndWidthFollowTheItemsAndColumns)
{
    struct Case {
        TItemSlots items;
        int columns, width;
        TPoint size;
    };
    const Case cases[] = {
        // Visible lengths 4, 9, 2 | 7, 3 in 2 columns: 9 + 7 + 2 * 6.
        {slots({"abcd", "abcdefghi", "ab", "abcdefg", "abc"}), 2, 0, {28, 3}},
        // "~" marks do not count: 5, 3 | 4 in 2 columns.
        {slots({"~A~bcde", "abc", "ab~c~d"}), 2, 0, {21, 2}},
        // One item in 3 columns: its length + 18.
        {slots({"Alpha"}), 3, 0, {23, 1}},
        // A given width is used as it is.
        {slots({"Alpha", "Beta"}), 1, 30, {30, 2}},
        // No item: a single blank.
        {slots({}), 1, 0, {7, 1}},
        // Sixteen items in 9 columns: 2 rows, 8 filled columns.
        {slots({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p"}), 9, 0, {62, 2}},
    };
    for (Case c : cases) {
        auto* cluster = new TDesignCheckBoxes(TRect(1, 1, 5, 2));
        ApplyItems(c.items, c.columns, c.width, *cluster);
        EXPECT_EQ(cluster->size, c.size) << c.items[0] << " in " << c.columns;
        const int n = CountItems(c.items);
        ASSERT_EQ(cluster->itemCount(), n);
        for (int i = 0; i < n; ++i) EXPECT_EQ(cluster->itemText(i), c.items[static_cast<std::size_t>(i)]);
        TObject::destroy(cluster);
    }
}

// The block in a dialog of its own; Lines are its item lines, top to bottom.
class ItemBlockTest : public DesignSurfaceTest {
protected:
    TDialog* dialog = nullptr;
    std::vector<TItemInputLine*> lines;
    void SetUp() override
    {
        DesignSurfaceTest::SetUp();
        dialog = new TDialog(TRect(0, 0, 40, 23), "Items");
        AddItemBlock(dialog, 5, true);
        // The first line is the one no other line points to.
        TItemInputLine* first = nullptr;
        dialog->forEach([&](TView* v) {
            auto* line = dynamic_cast<TItemInputLine*>(v);
            if (!line) return;
            bool below = false;
            dialog->forEach([&](TView* w) {
                if (auto* l = dynamic_cast<TItemInputLine*>(w); l && l->Below == line) below = true;
            });
            if (!below) first = line;
        });
        for (TItemInputLine* l = first; l; l = l->Below) lines.push_back(l);
    }
    void TearDown() override
    {
        TObject::destroy(dialog);
        DesignSurfaceTest::TearDown();
    }
    void fill(std::initializer_list<const char*> texts)
    {
        std::size_t i = 0;
        for (const char* t : texts) lines[i++]->data = t;
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> r;
        for (auto* l : lines) r.push_back(l->data);
        while (!r.empty() && r.back().empty()) r.pop_back();
        return r;
    }
    void press(std::size_t line, ushort key)
    {
        TEvent e;
        e.what = evKeyDown;
        e.keyDown.keyCode = key;
        lines[line]->handleEvent(e);
        EXPECT_EQ(e.what, evNothing);
    }
};

TEST_F(ItemBlockTest, TheBlockHasSixteenLinesAndTheMaskColumn)
{
    ASSERT_EQ(lines.size(), 16u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k]->getBounds(), TRect(8, 5 + static_cast<int>(k), 34, 6 + static_cast<int>(k)));
        EXPECT_EQ(lines[k]->helpCtx, hcItemText);
        EXPECT_EQ(lines[k]->maxLen, 70);
    }
    TMaskCheckBoxes* mask = nullptr;
    dialog->forEach([&](TView* v) {
        if (auto* m = dynamic_cast<TMaskCheckBoxes*>(v)) mask = m;
    });
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getBounds(), TRect(2, 5, 7, 21));
    EXPECT_EQ(mask->itemCount(), 16);
    // Every box has the column's help context, whichever is focused.
    mask->sel = 7;
    EXPECT_EQ(mask->getHelpCtx(), hcItemMask);
    // The data record: the mask, then one slot pointer per line.
    EXPECT_EQ(dialog->dataSize(), sizeof(std::int32_t) + 16 * sizeof(std::string*));
}

TEST_F(ItemBlockTest, InsertAndDeleteMoveTheTextsBelow)
{
    using Texts = std::vector<std::string>;
    struct Case {
        const char* what;
        std::size_t line;
        ushort key;
        Texts want;
    };
    const Case cases[] = {
        {"Ctrl-N on the third of five", 2, kbCtrlN, {"1", "2", "", "3", "4", "5"}},
        {"Ctrl-N on the first", 0, kbCtrlN, {"", "1", "2", "3", "4", "5"}},
        {"Ctrl-Y on the first", 0, kbCtrlY, {"2", "3", "4", "5"}},
        {"Ctrl-Y on the fourth", 3, kbCtrlY, {"1", "2", "3", "5"}},
        {"Ctrl-Y on an empty line below the items", 8, kbCtrlY, {"1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        for (auto* l : lines) l->data.clear();
        fill({"1", "2", "3", "4", "5"});
        press(c.line, c.key);
        EXPECT_EQ(texts(), c.want) << c.what;
        EXPECT_EQ(lines[c.line]->curPos, 0) << c.what;
    }
}

TEST_F(ItemBlockTest, TheSixteenthTextIsLostByAnInsertAndTheLastLineIgnoresBothKeys)
{
    for (std::size_t k = 0; k < 16; ++k) lines[k]->data = std::to_string(k + 1);
    press(0, kbCtrlN);
    EXPECT_EQ(lines[0]->data, "");
    EXPECT_EQ(lines[15]->data, "15");
    press(15, kbCtrlN);
    EXPECT_EQ(lines[15]->data, "15");
    press(15, kbCtrlY);
    EXPECT_EQ(lines[15]->data, "15");
}

TEST_F(ItemBlockTest, CtrlPThenCtrlNPutsTheCharacterIntoTheText)
{
    lines[0]->data = "ab";
    lines[1]->data = "cd";
    lines[0]->setState(sfSelected, true);
    lines[0]->selectAll(false);
    TEvent e;
    e.what = evKeyDown;
    e.keyDown.keyCode = kbCtrlP;
    lines[0]->handleEvent(e);
    e.what = evKeyDown;
    e.keyDown.keyCode = kbCtrlN;
    lines[0]->handleEvent(e);
    EXPECT_EQ(lines[0]->data, std::string("\x0E") + "ab");
    EXPECT_EQ(lines[1]->data, "cd");
}

TEST_F(ItemBlockTest, DataGoesToTheSlotsOnlyThroughGetData)
{
    TItemSlots items = slots({"one", std::string(80, 'x').c_str()});
    std::string* ptr = &items[1];
    lines[1]->setData(&ptr);
    // A text longer than the line is cut to 70 when shown.
    EXPECT_EQ(lines[1]->data.size(), 70u);
    EXPECT_EQ(lines[1]->selEnd, 70);
    lines[1]->data = "two";
    EXPECT_EQ(items[1].size(), 80u);
    lines[1]->getData(&ptr);
    EXPECT_EQ(items[1], "two");
}

// Through the real program: Ctrl-C opens the check-box dialog.
class ItemKeysTest : public DesignSurfaceTest {
protected:
    // The focused view of the modal dialog on the desktop.
    static TView* focused()
    {
        auto* d = dynamic_cast<TDialog*>(TProgram::deskTop->current);
        return d ? d->current : nullptr;
    }
};

TEST_F(ItemKeysTest, ArrowsMoveBetweenTheLinesAndOffTheBlock)
{
    // What has the focus at three moments (the dialog is gone afterwards).
    bool onSecondLine = false, onMask = false, hints = false;
    ushort afterLast = 0;
    term->pushKey(kbCtrlC);
    term->pushKey(kbTab);
    term->pushKey(kbTab); // the first item line
    term->pushText("One");
    term->pushKey(kbDown);
    term->pushText("Two");
    term->pushAction([&] {
        auto* line = dynamic_cast<TItemInputLine*>(focused());
        onSecondLine = line && line->data == "Two";
        hints = onScreen("^N Insert Label") && onScreen("^Y Delete Label") && onScreen("Move Up");
    });
    term->pushKey(kbUp);
    term->pushKey(kbUp);
    term->pushAction([&] { onMask = dynamic_cast<TMaskCheckBoxes*>(focused()) != nullptr; });
    term->pushKey(kbTab);
    for (int i = 0; i < 16; ++i) term->pushKey(kbDown);
    term->pushAction([&] { afterLast = focused() ? focused()->helpCtx : 0; });
    term->pushKey(kbEnter);
    runScript();
    EXPECT_TRUE(onSecondLine);
    EXPECT_TRUE(hints);
    EXPECT_TRUE(onMask);
    // Down from the sixteenth line: the field name.
    EXPECT_EQ(afterLast, 31);
    auto* c = onlyControl<TDesignCheckBoxes>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->itemCount(), 2);
    EXPECT_EQ(c->itemText(1), "Two");
}

} // namespace
