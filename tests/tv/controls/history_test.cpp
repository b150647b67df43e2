#include "controls_fixture.h"
#include "tv/controls/histlist.h"
#include "tv/controls/history.h"
#include "tv/controls/inputline.h"

namespace {

class HistoryTest : public ControlsTest {
protected:
    TInputLine* line = nullptr;
    THistory* history = nullptr;
    void SetUp() override
    {
        ControlsTest::SetUp();
        clearHistory();
        historyAdd(7, "first");
        historyAdd(7, "second");
        line = new TInputLine(TRect(2, 2, 20, 3), 10);
        dialog->insert(line);
        history = new THistory(TRect(20, 2, 23, 3), line, 7);
        dialog->insert(history);
        open();
    }
    void TearDown() override
    {
        clearHistory();
        ControlsTest::TearDown();
    }
};

TEST_F(HistoryTest, DrawsArrowButton)
{
    EXPECT_EQ(text(history), "\xDE\x19\xDD");
    // Gray dialog entries 22 and 23: application 0x20 (arrow) and 0x72 (sides).
    EXPECT_EQ(attr(history, 1), 0x20);
    EXPECT_EQ(attr(history, 0), 0x72);
}

TEST_F(HistoryTest, DownOpensWindowAndEnterTakesTheEntry)
{
    term->pushText("now");
    key(kbDown);
    term->pushAction([&] {
        // The window opens over the line and lists the current text first,
        // then the older entries; the one before the current text is focused.
        TPoint p = at(line, 0, 0);
        EXPECT_EQ(term->rowText(p.y, p.x + 1, 6), "now   ");
        EXPECT_EQ(term->rowText(p.y + 1, p.x + 1, 6), "second");
        EXPECT_EQ(term->rowText(p.y + 2, p.x + 1, 6), "first ");
        // History window palette entry 7 -> dialog 20 -> application 0x2F (focused).
        EXPECT_EQ(term->attrAt(p.x + 1, p.y + 1), 0x2F);
        EXPECT_EQ(term->attrAt(p.x + 1, p.y), 0x1F);
    });
    key(kbDown);
    key(kbEnter);
    run();
    EXPECT_EQ(line->data, "first");
    EXPECT_EQ(line->selEnd, 5);
    // The typed text was recorded when the window opened.
    EXPECT_EQ(historyStr(7, 0), "now");
}

TEST_F(HistoryTest, EscLeavesTheText)
{
    term->pushText("kept");
    key(kbDown);
    key(kbEsc);
    run();
    EXPECT_EQ(line->data, "kept");
}

TEST_F(HistoryTest, ClickOpensAndDoubleClickChooses)
{
    term->advance(1000);
    term->pushClick(at(history, 1, 0));
    // The list starts on the line's row: "second", then "first".
    TPoint row = at(line, 2, 1);
    term->pushAction([this, row] {
        term->advance(1000);
        term->pushClick(row);
        term->pushClick(row);
    });
    run();
    EXPECT_EQ(line->data, "first");
}

TEST_F(HistoryTest, RecordsOnBroadcast)
{
    line->data = "saved";
    message(dialog, evBroadcast, cmRecordHistory, nullptr);
    EXPECT_EQ(historyStr(7, 0), "saved");
    EXPECT_EQ(historyCount(7), 3);
}

} // namespace
