#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/dialogs/msgbox.h"

#include <string>

namespace {

class MessageBoxTest : public HeadlessTest {};

struct ButtonCase {
    const char* name;
    ushort options;
    ushort key;
    ushort expected;
};

class MessageBoxButtons : public MessageBoxTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MessageBoxButtons, ReturnTheCommandOfTheButtonUsed)
{
    TApplication app;
    term->pushKey(GetParam().key);
    EXPECT_EQ(messageBox("Question?", GetParam().options), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    All, MessageBoxButtons,
    ::testing::Values(ButtonCase{"EnterOnFirstButton", mfConfirmation | mfYesNoCancel, kbEnter, cmYes},
                      ButtonCase{"HotLetterNo", mfConfirmation | mfYesNoCancel, 0x316E /* n */, cmNo},
                      ButtonCase{"AltY", mfWarning | mfYesButton | mfNoButton, kbAltY, cmYes},
                      ButtonCase{"EscCancels", mfError | mfOKButton, kbEsc, cmCancel},
                      ButtonCase{"OkByAltK", mfInformation | mfOKCancel, kbAltK, cmOK}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageBoxTest, CentredWithTitleTextLinesAndButtons)
{
    TApplication app;
    std::string top, line1, line2, buttons;
    term->pushAction([&] {
        // 40x9 centred on the 80x23 desktop: desktop (20,7), screen row 8.
        top = term->rowText(8, 20, 40);
        line1 = term->rowText(10, 23, 12);
        line2 = term->rowText(11, 23, 12);
        buttons = term->rowText(14, 20, 40);
    });
    term->pushKey(kbEsc);
    messageBox("First line\r\nSecond line", mfError | mfOKButton | mfCancelButton);
    EXPECT_NE(top.find(" Error "), std::string::npos);
    EXPECT_EQ(line1, "First line  ");
    EXPECT_EQ(line2, "Second line ");
    EXPECT_NE(buttons.find("O"), std::string::npos);
    EXPECT_NE(buttons.find("Cancel"), std::string::npos);
}

TEST_F(MessageBoxTest, ClickOnAButton)
{
    TApplication app;
    // One OK button: 10 wide, centred: x = (40 - 10) / 2 = 15 in the box; box at screen (20, 8).
    term->pushClick({20 + 15 + 3, 8 + 6});
    EXPECT_EQ(messageBox("Click me", mfInformation | mfOKButton), cmOK);
}

}
