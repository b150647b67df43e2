// The script records of push buttons and labels, written through the design
// protocol (cmWriteScript, cmWriteLinkedScript).
#include "support/designsurface.h"

#include "common/commands.h"
#include "common/scriptsink.h"

namespace {

// Checks the text records a push button and its linked label write when the design is asked for
// the button's script. SetUp puts a button with command cmOK, number 10 and bfDefault on the
// surface and attaches a label to it. The label's record is written right after the button's and
// takes the button's variable name and extras. ApplyRecord has to run after the record changes so
// that the view's flags and command match it.
class ControlScriptTest : public DesignSurfaceTest {
protected:
    TDesignButton* button = nullptr;
    TDesignLabel* label = nullptr;
    void SetUp() override
    {
        DesignSurfaceTest::SetUp();
        button = addButton(TRect(5, 2, 15, 4), "O~k~");
        button->Rec.CommandName.set("cmOK");
        button->Rec.Command = 10;
        button->Rec.Flags = bfDefault;
        button->ApplyRecord();
        label = addLabel(button, "~B~utton");
    }
};

TEST_F(ControlScriptTest, AButtonAndItsLabelInPascal)
{
    // The button record ends with its command name, then a line with the text, the command number
    // and the flags.
    EXPECT_EQ(scriptOf(button),
              "1  \"TButton\"  \"PButton\"\r\n"
              "  5 2 15 4 4149 4149 785 785 0 0\r\n"
              "  \"\" \"\" \"\" \"\" \"\" \"\"\r\n"
              "  \"hcNoContext\"\r\n"
              "  \"\"\r\n"
              "  \"Control\"\r\n"
              "  \"cmOK\"\r\n"
              "  \"O~k~\" 10 1\r\n"
              // The label: its own Options without ofSelectable, its event
              // mask, no help context, gfFixed; the button's variable name.
              "5  \"TLabel\"  \"PLabel\"\r\n"
              "  4 1 11 2 48 48 785 785 0 32\r\n"
              "  \"\" \"\" \"\" \"\" \"\" \"\"\r\n"
              "  \"\"\r\n"
              "  \"\"\r\n"
              "  \"\"\r\n"
              "  \"~B~utton\"\r\n"
              "  \"Control\"\r\n");
}

TEST_F(ControlScriptTest, AButtonAndItsLabelInCpp)
{
    TargetLanguagePascal = false;
    EXPECT_EQ(scriptOf(button),
              "1  \"TButton\"  \"TButton\"\r\n"
              "  5 2 15 4 53 53 785 785 0 0\r\n"
              "  \"\" \"\" \"\" \"\" \"\" \"\"\r\n"
              "  \"hcNoContext\"\r\n"
              "  \"\"\r\n"
              "  \"control\"\r\n"
              "  \"cmOK\"\r\n"
              "  \"O~k~\" 10 1\r\n"
              "5  \"TLabel\"  \"TLabel\"\r\n"
              "  4 1 11 2 48 48 785 785 0 32\r\n"
              "  \"\" \"\" \"\" \"\" \"\" \"\"\r\n"
              "  \"\"\r\n"
              "  \"\"\r\n"
              "  \"\"\r\n"
              "  \"~B~utton\"\r\n"
              "  \"control\"\r\n");
}

TEST_F(ControlScriptTest, TheLabelBorrowsTheVariableNameAndExtrasOfItsControl)
{
    button->Rec.VarName.set("okButton");
    button->Extras.strings = {"one", "", "say \"x\"", "", "", "six"};
    const std::string script = scriptOf(label); // a label writes nothing when visited itself
    EXPECT_EQ(script, "");
    const std::string both = scriptOf(button);
    const std::string labelPart = both.substr(both.find("5  \"TLabel\""));
    // The button's new extras and variable name show up in the label's record.
    EXPECT_NE(labelPart.find("  \"one\" \"\" \"say \"x\"\" \"\" \"\" \"six\"\r\n"), std::string::npos) << labelPart;
    EXPECT_NE(labelPart.find("  \"~B~utton\"\r\n  \"okButton\"\r\n"), std::string::npos) << labelPart;
}

TEST_F(ControlScriptTest, TheCommandNumberIsWrittenAsTypedAndTheFlagsAsTheViewHasThem)
{
    // "cmYes" gives the design-time command 164; the script keeps 12.
    button->Rec.CommandName.set("cmYes");
    button->Rec.Command = 12;
    button->Rec.Flags = bfDefault | bfBroadcast;
    // 0x12345 keeps only its low word, 0x2345, which is 9029.
    button->Rec.HelpCtx = 0x12345;
    button->ApplyRecord();
    EXPECT_EQ(button->command, cmOtherCommand);
    const std::string s = scriptOf(button);
    // bfDefault | bfBroadcast is 5, written as the view holds it.
    EXPECT_NE(s.find("  \"cmYes\"\r\n  \"O~k~\" 12 5\r\n"), std::string::npos) << s;
    // The help-context number goes as a word.
    EXPECT_NE(s.find(" 785 785 9029 0\r\n"), std::string::npos) << s;
}

TEST_F(ControlScriptTest, ALabelWithoutControlWritesNothing)
{
    // Unlink detaches the label from the button, so the button's script has no label record.
    label->Unlink();
    const std::string s = scriptOf(button);
    EXPECT_EQ(s.find("TLabel"), std::string::npos);
}

} // namespace
