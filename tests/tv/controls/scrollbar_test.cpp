/*
 * Drives scroll bars inside a dialog. It covers drawing in both orientations, clamping in
 * setParams, setRange and setValue with the cmScrollBarChanged broadcasts a BroadcastSpy records,
 * and mouse work on the arrows, page areas and thumb, including a held arrow. It also covers keys
 * on a selectable bar, a scroller following two bars, and where standardScrollBar puts its bars on
 * the frame. make inserts the spy before the bar so the bar's broadcasts are seen.
 */
#include "controls_fixture.h"
#include "spy.h"
#include "tv/controls/scrollbar.h"
#include "tv/controls/scroller.h"

namespace {

class ScrollBarTest : public ControlsTest {
protected:
    TScrollBar* bar = nullptr;
    BroadcastSpy* spy = nullptr;
    void make(const TRect& r)
    {
        spy = new BroadcastSpy;
        dialog->insert(spy);
        bar = new TScrollBar(r);
        dialog->insert(bar);
    }
    // text reads one row, so this reads cell 0 of each row from top to bottom to get a vertical
    // bar's characters.
    std::string column(const TView* v)
    {
        std::string s;
        for (int y = 0; y < v->size.y; ++y) {
            TPoint p = at(v, 0, y);
            s += static_cast<char>(term->charAt(p.x, p.y));
        }
        return s;
    }
};

TEST_F(ScrollBarTest, DrawsBothOrientations)
{
    make(TRect(50, 2, 51, 12));
    auto* h = new TScrollBar(TRect(2, 14, 12, 15));
    dialog->insert(h);
    // The arguments are value, minimum, maximum, page step and arrow step, as the clamping test
    // below shows.
    bar->setParams(0, 0, 100, 10, 1);
    open();
    EXPECT_EQ(column(bar), "\x1E\xFE\xB1\xB1\xB1\xB1\xB1\xB1\xB1\x1F");
    // Gray dialog entries 4 and 5: application 0x13 for arrows, page and thumb.
    EXPECT_EQ(attr(bar, 0, 0), 0x13);
    EXPECT_EQ(attr(bar, 0, 1), 0x13);
    // A bar with an empty range shows no thumb.
    EXPECT_EQ(text(h), "\x11\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\x10");
    // Value 50 of 0..100 puts the thumb at cell 5. Value 100 puts it at cell 8, the last cell
    // before the lower arrow.
    bar->setValue(50);
    run();
    EXPECT_EQ(bar->getPos(), 5);
    EXPECT_EQ(column(bar), "\x1E\xB1\xB1\xB1\xB1\xFE\xB1\xB1\xB1\x1F");
    bar->setValue(100);
    EXPECT_EQ(bar->getPos(), 8);
}

TEST_F(ScrollBarTest, AHorizontalBarOfManyRowsDrawsItsLineOnEach)
{
    // 38 x 14, as a damaged design file may hold: horizontal, every row alike.
    make(TRect(2, 2, 40, 16));
    open();
    for (int y = 0; y < 14; ++y) {
        // The first, middle and last columns are checked on every one of the 14 rows.
        const TPoint first = at(bar, 0, y), middle = at(bar, 18, y), end = at(bar, 37, y);
        EXPECT_EQ(term->charAt(first.x, first.y), 0x11) << "row " << y;
        EXPECT_EQ(term->charAt(middle.x, middle.y), 0xB2) << "row " << y;
        EXPECT_EQ(term->charAt(end.x, end.y), 0x10) << "row " << y;
    }
}

TEST_F(ScrollBarTest, ParamsAreClampedAndChangesBroadcast)
{
    make(TRect(50, 2, 51, 12));
    open();
    // A minimum of 10 above a maximum of 3 raises the maximum to 10, and the value 5 is raised to
    // 10. Because the value changed, one broadcast goes out.
    bar->setParams(5, 10, 3, 4, 1);
    EXPECT_EQ(bar->minVal, 10);
    EXPECT_EQ(bar->maxVal, 10);
    EXPECT_EQ(bar->value, 10);
    EXPECT_EQ(spy->count(cmScrollBarChanged, bar), 1);
    // Value 10 already lies inside 0..50, so no new broadcast is sent.
    bar->setRange(0, 50);
    EXPECT_EQ(spy->count(cmScrollBarChanged, bar), 1); // value unchanged
    // 80 is clamped to the maximum 50, and that change is broadcast.
    bar->setValue(80);
    EXPECT_EQ(bar->value, 50);
    EXPECT_EQ(spy->count(cmScrollBarChanged, bar), 2);
}

TEST_F(ScrollBarTest, MouseOnArrowsPagesAndThumb)
{
    make(TRect(50, 2, 51, 12));
    bar->setParams(0, 0, 100, 10, 1);
    open();
    // Cell 9 is the lower arrow. One arrow step moves 0 to 1, sending one clicked and one changed
    // broadcast.
    click(bar, 0, 9); // down arrow
    EXPECT_EQ(bar->value, 1);
    EXPECT_EQ(spy->count(cmScrollBarClicked, bar), 1);
    EXPECT_EQ(spy->count(cmScrollBarChanged, bar), 1);
    // The page area adds the page step of 10, so 1 becomes 11. The up arrow then takes it back to
    // 10.
    click(bar, 0, 6); // page area below the thumb
    EXPECT_EQ(bar->value, 11);
    click(bar, 0, 0); // up arrow
    EXPECT_EQ(bar->value, 10);
    // Drag the thumb (at cell 2) to cell 8, the last cell before the arrow.
    ASSERT_EQ(bar->getPos(), 2);
    // The clock moves on so the drag is not taken as part of the earlier clicks.
    term->advance(1000);
    term->pushMouse(at(bar, 0, 2), mbLeftButton);
    term->pushMouse(at(bar, 0, 5), mbLeftButton);
    term->pushMouse(at(bar, 0, 8), mbLeftButton);
    term->pushMouse(at(bar, 0, 8), 0);
    run();
    // Dragging the thumb to the last thumb cell gives the maximum.
    EXPECT_EQ(bar->value, 100);
    term->advance(1000);
    term->pushMouse(at(bar, 0, 8), mbLeftButton);
    term->pushMouse(at(bar, 0, 4), mbLeftButton);
    term->pushMouse(at(bar, 0, 4), 0);
    run();
    // The thumb cells run from 1 to 8, seven steps, and cell 4 is three steps in. That gives the 3
    // and 7 of the formula.
    EXPECT_EQ(bar->value, 43); // (3 * 100 + 3) / 7
}

TEST_F(ScrollBarTest, HeldArrowRepeats)
{
    make(TRect(50, 2, 51, 12));
    bar->setParams(0, 0, 100, 10, 1);
    open();
    term->advance(1000);
    term->pushMouse(at(bar, 0, 9), mbLeftButton);
    // With the button held for 2000 the arrow repeats, taking the value well past a single step.
    term->pushDelay(2000);
    term->pushMouse(at(bar, 0, 9), 0);
    run();
    EXPECT_GT(bar->value, 3);
}

struct BarKey {
    const char* name;
    bool vertical;
    ushort key;
    int expected;
};

class ScrollBarKeys : public ScrollBarTest, public ::testing::WithParamInterface<BarKey> {};

TEST_P(ScrollBarKeys, KeysMoveASelectableBar)
{
    make(GetParam().vertical ? TRect(50, 2, 51, 12) : TRect(2, 14, 22, 15));
    // Only a selectable bar can be selected and get keys.
    bar->options |= ofSelectable;
    // Value 50 in 0..100 with page 10 and arrow 2. Arrows move by 2, pages by 10, and Ctrl pages
    // or Home/End go to the ends. Left does nothing on a vertical bar.
    bar->setParams(50, 0, 100, 10, 2);
    open();
    bar->select();
    key(GetParam().key);
    run();
    EXPECT_EQ(bar->value, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ScrollBarKeys,
    ::testing::Values(BarKey{"Up", true, kbUp, 48}, BarKey{"Down", true, kbDown, 52}, BarKey{"PgUp", true, kbPgUp, 40},
                      BarKey{"PgDn", true, kbPgDn, 60}, BarKey{"CtrlPgUp", true, kbCtrlPgUp, 0},
                      BarKey{"CtrlPgDn", true, kbCtrlPgDn, 100}, BarKey{"LeftIgnoredWhenVertical", true, kbLeft, 50},
                      BarKey{"Left", false, kbLeft, 48}, BarKey{"Right", false, kbRight, 52},
                      BarKey{"CtrlLeft", false, kbCtrlLeft, 40}, BarKey{"Home", false, kbHome, 0},
                      BarKey{"End", false, kbEnd, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollBarTest, ScrollerFollowsItsBars)
{
    make(TRect(30, 2, 31, 7));
    auto* h = new TScrollBar(TRect(2, 7, 30, 8));
    dialog->insert(h);
    auto* scroller = new TScroller(TRect(2, 2, 30, 7), h, bar);
    dialog->insert(scroller);
    open();
    // The scroller view is 28 by 5. The vertical maximum is 40 - 5 = 35 with page step 4, and the
    // horizontal maximum is 100 - 28 = 72.
    scroller->setLimit(100, 40);
    EXPECT_EQ(bar->maxVal, 35);
    EXPECT_EQ(bar->pgStep, 4);
    EXPECT_EQ(h->maxVal, 72);
    scroller->scrollTo(10, 20);
    EXPECT_EQ(scroller->delta, TPoint(10, 20));
    // Cell 4 is the lower arrow of the five-row vertical bar, so delta.y moves by one.
    click(bar, 0, 4); // down arrow
    EXPECT_EQ(scroller->delta, TPoint(10, 21));
    // Scroller palette: entry 6 of the gray dialog -> application 0x70.
    EXPECT_EQ(attr(scroller, 0), 0x70);
}

TEST_F(ScrollBarTest, StandardScrollBarSitsOnTheFrame)
{
    // The vertical bar takes the dialog's right frame column below the top row. sbHandleKeyboard
    // gives it ofPostProcess, which the horizontal bar, made without that flag, lacks.
    TScrollBar* v = standardScrollBar(dialog, sbVertical | sbHandleKeyboard);
    TScrollBar* hb = standardScrollBar(dialog, sbHorizontal);
    EXPECT_EQ(v->getBounds(), TRect(59, 1, 60, 19));
    EXPECT_TRUE(v->options & ofPostProcess);
    EXPECT_EQ(hb->getBounds(), TRect(2, 19, 58, 20));
    EXPECT_FALSE(hb->options & ofPostProcess);
}

} // namespace
