// TMemo: its data record and its place in a dialog.
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/controls/button.h"
#include "tv/editors/memo.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <memory>
#include <vector>

namespace {

class MemoTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        app = std::make_unique<TApplication>();
    }
    void TearDown() override
    {
        app.reset();
        HeadlessTest::TearDown();
    }
    // A gray dialog at the desktop's top left with the memo at dialog (2,2)-(30,6),
    // screen (2,3)-(30,7), and a default OK button below it.
    TMemo* openDialog(uint bufSize)
    {
        dialog = new TDialog(TRect(0, 0, 40, 11), "Memo");
        memo = new TMemo(TRect(2, 2, 30, 6), nullptr, nullptr, nullptr, bufSize);
        dialog->insert(memo);
        button = new TButton(TRect(2, 7, 12, 9), "O~K~", cmOK, bfDefault);
        dialog->insert(button);
        TProgram::deskTop->insert(dialog);
        memo->select();
        app->processPendingEvents();
        return memo;
    }

    std::unique_ptr<TApplication> app;
    TDialog* dialog = nullptr;
    TMemo* memo = nullptr;
    TButton* button = nullptr;
};

TEST_F(MemoTest, DataRecordIsLengthWordThenBufSizeBytes)
{
    openDialog(8);
    EXPECT_EQ(memo->dataSize(), 10);
    term->pushText("hi");
    term->pushKey(kbEnter);
    term->pushText("x");
    term->pushKey(kbLeft); // the gap inside the text must not show in the record
    app->processPendingEvents();
    std::vector<uchar> rec(10, 0xEE);
    memo->getData(rec.data());
    const std::vector<uchar> golden = {0x05, 0x00, 'h', 'i', 0x0D, 0x0A, 'x', 0x00, 0x00, 0x00};
    EXPECT_EQ(rec, golden);
}

TEST_F(MemoTest, SetDataLoadsTextWithCursorAtStart)
{
    openDialog(8);
    std::vector<uchar> rec = {0x03, 0x00, 'a', '\t', 'b', 'Z', 'Z', 'Z', 'Z', 'Z'};
    memo->setData(rec.data());
    EXPECT_EQ(memo->getText(), "a\tb");
    EXPECT_EQ(memo->curPtr, 0u);
    EXPECT_FALSE(memo->modified);
    // A record whose length exceeds bufSize is cut to the buffer.
    std::vector<uchar> bad = {0xFF, 0xFF, '1', '2', '3', '4', '5', '6', '7', '8'};
    memo->setData(bad.data());
    EXPECT_EQ(memo->getText(), "12345678");
    // Through the dialog's own data transfer.
    std::vector<uchar> round(10);
    dialog->getData(round.data());
    const std::vector<uchar> golden = {0x08, 0x00, '1', '2', '3', '4', '5', '6', '7', '8'};
    EXPECT_EQ(round, golden);
}

TEST_F(MemoTest, EnterEndsALineAndTabMovesToNextControl)
{
    openDialog(100);
    term->pushText("a");
    term->pushKey(kbEnter);
    term->pushText("b");
    term->pushKey(kbCtrlI); // Ctrl-I types a tab into the memo
    app->processPendingEvents();
    EXPECT_EQ(memo->getText(), "a\r\nb\t");
    EXPECT_TRUE(memo->getState(sfFocused));
    term->pushKey(kbTab);
    app->processPendingEvents();
    EXPECT_TRUE(button->getState(sfFocused));
    EXPECT_EQ(memo->getText(), "a\r\nb\t");
}

TEST_F(MemoTest, DrawsWithMemoPaletteInDialog)
{
    openDialog(100);
    term->pushText("ab");
    term->pushKey(kbLeft, kbLeftShift);
    app->processPendingEvents();
    // Gray dialog: memo entries 0x1A and 0x1B give 0x30 and 0x2F.
    EXPECT_EQ(term->charAt(2, 3), 'a');
    EXPECT_EQ(term->attrAt(2, 3), 0x30);
    EXPECT_EQ(term->attrAt(3, 3), 0x2F);
    EXPECT_EQ(term->attrAt(10, 5), 0x30);
}

TEST_F(MemoTest, BufSizeCanShrinkWithinTheAllocation)
{
    openDialog(255);
    memo->bufSize = 4;
    memo->setBufLen(0);
    term->pushText("abcdef");
    app->processPendingEvents();
    EXPECT_EQ(memo->getText(), "abcd");
    EXPECT_EQ(memo->dataSize(), 6);
    EXPECT_EQ(memo->buffer.size(), 255u);
}

} // namespace
