/*
 * Checks messageBox: which command each button or key gives, where the box, its title, text lines
 * and buttons land on the 80x23 desktop, clicking a button, and how messageBoxSize grows a box for
 * long text. Each test builds its own TApplication on the headless terminal, and queued keys,
 * clicks or actions run inside messageBox's modal loop.
 */
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/dialogs/msgbox.h"

#include <string>

namespace {

class MessageBoxTest : public HeadlessTest {};

// The name becomes the test's suffix through the name generator below; the options choose the
// buttons, and the key pressed should give the expected command.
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
        // The text starts three columns and two rows into the box, each line padded with spaces to
        // the 12 columns read.
        line1 = term->rowText(10, 23, 12);
        line2 = term->rowText(11, 23, 12);
        buttons = term->rowText(14, 20, 40);
    });
    term->pushKey(kbEsc);
    // "\r\n" splits the text into the two lines read above.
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

TEST(MessageBoxSize, GrowsForATextThatDoesNotFit)
{
    const std::string path = "/" + std::string(120, 'p') + "/plan.DLG";
    struct Case {
        const char* what;
        std::string text;
        TPoint room, size;
    } cases[] = {
        {"short", "Saved", {80, 23}, {40, 9}},
        {"four lines of 35", std::string(35 * 4, 'x'), {80, 23}, {40, 9}},
        // Wider first (up to 64 columns) ...
        {"a long name", "Cannot write " + path + ": permission denied", {80, 23}, {56, 9}},
        // ... then taller, as far as the room goes.
        {"a very long name", std::string(600, 'y'), {80, 23}, {64, 16}},
        {"more than the screen", std::string(3000, 'z'), {80, 23}, {64, 23}},
        {"a narrow screen", std::string(200, 'w'), {50, 18}, {48, 10}},
    };
    // For example 600 characters at the full width of 64 need a box 16 rows high, 3000 are capped
    // at the room's 23 rows, and a room 50 wide allows at most 48.
    for (const Case& c : cases) EXPECT_EQ(messageBoxSize(c.text, c.room), c.size) << c.what;
}

TEST_F(MessageBoxTest, ALongNameIsShownWhole)
{
    TApplication app;
    const std::string name = "/" + std::string(100, 'd') + "/plan.DLG";
    std::string screen;
    term->pushAction([&] { screen = term->screenText(); });
    term->pushKey(kbEnter);
    messageBox("Cannot write " + name, mfError | mfOKButton);
    std::string shown;
    // The message has no other lowercase 'd', so 100 of them on the screen means the name's
    // directory part was drawn whole.
    for (char c : screen)
        if (c == 'd') shown += c;
    EXPECT_EQ(shown.size(), 100u);
    EXPECT_NE(screen.find("/plan.DLG"), std::string::npos);
}

}
