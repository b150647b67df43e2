#include "controls_fixture.h"
#include "tv/controls/inputline.h"
#include "tv/controls/label.h"

namespace {

class LabelTest : public ControlsTest {
protected:
    TInputLine* first = nullptr;
    TInputLine* second = nullptr;
    TLabel* label = nullptr;
    void SetUp() override
    {
        ControlsTest::SetUp();
        first = new TInputLine(TRect(12, 2, 30, 3), 20);
        second = new TInputLine(TRect(12, 4, 30, 5), 20);
        dialog->insert(first);
        dialog->insert(second);
        label = new TLabel(TRect(2, 4, 11, 5), "~S~econd", second);
        dialog->insert(label);
        first->select();
        open();
    }
};

TEST_F(LabelTest, DrawsDarkUntilItsLinkHasTheFocus)
{
    EXPECT_EQ(text(label), " Second  ");
    // Gray dialog entries 7 and 9: application 0x70 and 0x7E.
    EXPECT_EQ(attr(label, 2), 0x70);
    EXPECT_EQ(attr(label, 1), 0x7E); // the hot letter
    second->select();
    run();
    EXPECT_TRUE(label->light);
    EXPECT_EQ(attr(label, 2), 0x7F); // entry 8
    EXPECT_EQ(attr(label, 1), 0x7E);
    first->select();
    run();
    EXPECT_FALSE(label->light);
    EXPECT_EQ(attr(label, 2), 0x70);
}

TEST_F(LabelTest, AltHotLetterFocusesTheLink)
{
    key(kbAltS);
    run();
    EXPECT_TRUE(second->getState(sfFocused));
}

TEST_F(LabelTest, ClickFocusesTheLink)
{
    click(label, 3);
    EXPECT_TRUE(second->getState(sfFocused));
}

TEST_F(LabelTest, LetterAloneIsTakenByTheFocusedInputLine)
{
    // The input line takes printable keys, so the letter never reaches the
    // label's post-process.
    term->pushText("s");
    run();
    EXPECT_TRUE(first->getState(sfFocused));
    EXPECT_EQ(first->data, "s");
}

TEST_F(LabelTest, LetterAloneFocusesWhenTheFocusedViewPassesIt)
{
    // A view that takes no letters has the focus: the label sees 's' in post-process.
    auto* passive = new TView(TRect(40, 10, 45, 11));
    passive->options |= ofSelectable;
    dialog->insert(passive);
    passive->select();
    run();
    term->pushText("s");
    run();
    EXPECT_TRUE(second->getState(sfFocused));
}

TEST_F(LabelTest, DisabledLinkIsNotFocused)
{
    second->options &= ~ofSelectable;
    key(kbAltS);
    run();
    EXPECT_TRUE(first->getState(sfFocused));
}

} // namespace
