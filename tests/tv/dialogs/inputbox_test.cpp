/*
 * Drives inputBox on a headless terminal: each test queues keys, with actions that inspect the
 * drawn dialog in between, then checks the command inputBox returns and the string it leaves
 * behind. The fixture builds an application with a status line, menu bar and desktop in SetUp and
 * releases it in TearDown before the terminal is torn down.
 */
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/dialogs/inputbox.h"

#include <memory>

namespace {

class InputBoxApp : public TApplication {
public:
    InputBoxApp() : TProgInit(&TProgram::initStatusLine, &TProgram::initMenuBar, &TProgram::initDeskTop) {}
};

class InputBoxTest : public HeadlessTest {
protected:
    std::unique_ptr<InputBoxApp> app;
    void SetUp() override
    {
        HeadlessTest::SetUp();
        app = std::make_unique<InputBoxApp>();
    }
    void TearDown() override
    {
        // Released before the headless teardown, the reverse of the order SetUp built them in.
        app.reset();
        HeadlessTest::TearDown();
    }
};

TEST_F(InputBoxTest, ShowsCentredDialogAndReturnsTheText)
{
    std::string s = "old";
    term->pushAction([&] {
        // 60x8 centred on the 80x23 desktop: columns 10-69, rows 8-15.
        EXPECT_EQ(term->rowText(8, 10, 60).substr(0, 1), "\xC9");
        EXPECT_NE(term->rowText(8, 10, 60).find(" Rename "), std::string::npos);
        EXPECT_EQ(term->rowText(10, 12, 10), " New name ");
        // The input line starts at column 22 and shows the starting text "old" after one leading
        // space.
        EXPECT_EQ(term->rowText(10, 22, 6), " old  ");
        EXPECT_NE(term->rowText(12, 10, 60).find("OK"), std::string::npos);
        EXPECT_NE(term->rowText(12, 10, 60).find("Cancel"), std::string::npos);
        // The label of the focused line is lit (gray dialog entry 8 -> 0x7F).
        EXPECT_EQ(term->attrAt(14, 10), 0x7F);
    });
    term->pushText("plan.dlg");
    term->pushKey(kbEnter);
    EXPECT_EQ(inputBox("Rename", "~N~ew name", s, 12), cmOK);
    EXPECT_EQ(s, "plan.dlg");
}

TEST_F(InputBoxTest, CancelKeepsTheText)
{
    std::string s = "keep";
    // "other" is typed, but Esc gives cmCancel and the string is left as it was.
    term->pushText("other");
    term->pushKey(kbEsc);
    EXPECT_EQ(inputBox("Title", "~L~abel", s, 20), cmCancel);
    EXPECT_EQ(s, "keep");
}

TEST_F(InputBoxTest, LimitCutsStartAndTyping)
{
    std::string s = "abcdefgh";
    // A limit of 5 cuts the starting "abcdefgh" to "abcde", and "xyz" typed at the end adds
    // nothing because the field is already full.
    term->pushKey(kbEnd);
    term->pushText("xyz");
    term->pushKey(kbEnter);
    EXPECT_EQ(inputBox("Title", "~L~abel", s, 5), cmOK);
    EXPECT_EQ(s, "abcde");
}

} // namespace
