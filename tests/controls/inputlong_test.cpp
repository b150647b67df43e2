// Long-integer input lines: adding one with Ctrl-G (limits in hexadecimal,
// blank limits, the flags), the limits' range check, the script record and
// the design view that never complains.
#include "controls/designhistory.h"
#include "controls/designinputlong.h"

#include "common/commands.h"
#include "common/scriptsink.h"
#include "controls/inputlinekinds.h"
#include "controls/labelling.h"
#include "support/designsurface.h"

namespace {

class InputLongTest : public DesignSurfaceTest {
protected:
    void TearDown() override
    {
        InputLongDefaultWidth = 8;
        DesignSurfaceTest::TearDown();
    }
    TDesignInputLong* theLine()
    {
        // Returns the first input-long control in the design's control list, or nullptr when the
        // design holds none.
        for (TView* v : CurrentDesign->Controls())
            if (auto* l = dynamic_cast<TDesignInputLong*>(v)) return l;
        return nullptr;
    }
    std::string scriptOf(TView* v)
    {
        // The target is built over the sink and stays alive for the whole broadcast, so whatever
        // the cmWriteScript handler writes for V lands in out.text.
        TStringScriptSink out;
        TScriptTarget target(out);
        message(CurrentDesign, evBroadcast, cmWriteScript, v);
        return out.text;
    }
    // The dialog opens on the label; the lower limit is four fields on.
    void toLowerLimit()
    {
        // Four Tabs from the label field reach the lower limit, so the tests depend on the order
        // of the dialog's fields.
        for (int i = 0; i < 4; ++i) term->pushKey(kbTab);
    }
};

TEST_F(InputLongTest, CtrlGAddsALineWithItsLimitsAndFlags)
{
    term->pushKey(kbCtrlG);
    term->pushText("~C~ount");
    toLowerLimit();
    // Ctrl-Y clears the field's default text before typing; "$FF" is hexadecimal for 255, as
    // checked below.
    term->pushKey(kbCtrlY);
    term->pushText("$FF");
    term->pushKey(kbTab);
    term->pushKey(kbCtrlY);
    term->pushText("1000");
    term->pushKey(kbTab);
    // The Space toggles the hex check box, the field focused after the upper limit.
    term->pushKey(kbSpace); // Allow he~x~
    term->pushKey(kbAltK);
    runScript();
    TDesignInputLong* line = theLine();
    ASSERT_NE(line, nullptr);
    // The width is 59 - 51 = 8, the default width restored in TearDown.
    EXPECT_EQ(line->getBounds(), TRect(51, 16, 59, 17));
    EXPECT_EQ(line->maxLen, 6); // field width 8, string width 0
    EXPECT_EQ(std::int32_t{line->Rec.StringWidth}, 6);
    EXPECT_EQ(std::int32_t{line->Rec.LowerLimit}, 255);
    EXPECT_EQ(line->lLim, 255);
    EXPECT_EQ(line->uLim, 1000);
    // Only the hex flag is set, because the Space toggled just that one box.
    EXPECT_EQ(line->ilOptions, ilHex);
    EXPECT_EQ(line->Rec.TypeName.get(), "PInputLong");
    EXPECT_EQ(line->Rec.FieldName.get(), "Field1");
    ASSERT_NE(FindLabel(line), nullptr);
    EXPECT_EQ(FindLabel(line)->Rec.Text.get(), "~C~ount");
    // Adding an input line creates no history view.
    EXPECT_EQ(FindHistory(line), nullptr);
    EXPECT_TRUE(Modified);
}

TEST_F(InputLongTest, ABlankLimitCountsAsZeroAndALimitOutOfRangeIsRefused)
{
    std::string shown;
    term->pushKey(kbCtrlG);
    toLowerLimit();
    // Ctrl-Y empties the lower limit, and the blank is read as 0.
    term->pushKey(kbCtrlY); // blank: 0
    term->pushKey(kbTab);
    term->pushKey(kbCtrlY);
    // 3000000000 is above 2147483647, the largest signed 32-bit value, so leaving the field fails.
    term->pushText("3000000000");
    term->pushKey(kbTab); // refused: the message, the field keeps the focus
    // The screen is captured while the range message is up; Enter then dismisses it and the upper
    // limit is retyped as 9.
    term->pushAction([&] { shown = screen(); });
    term->pushKey(kbEnter);
    term->pushKey(kbCtrlY);
    term->pushText("9");
    term->pushKey(kbAltK);
    runScript();
    // The message names the field by its label.
    EXPECT_NE(squeeze(shown).find("\"Upperlimit\"Valuenotwithinrange"), std::string::npos) << shown;
    TDesignInputLong* line = theLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->lLim, 0);
    EXPECT_EQ(line->uLim, 9);
}

TEST_F(InputLongTest, TheDesignViewNeverComplains)
{
    // Limits 1 to 5 with the text "99" are out of range, yet the design view accepts it for the
    // range check and for both commands.
    TDesignInputLong* line = TDesignInputLong::NewInputLong();
    line->lLim = 1;
    line->uLim = 5;
    line->data = "99";
    EXPECT_TRUE(line->rangeCheck());
    EXPECT_TRUE(line->valid(cmOK));
    EXPECT_TRUE(line->valid(cmQuit));
    // The line was never inserted into the design, so the test destroys it itself.
    TObject::destroy(line);
}

TEST_F(InputLongTest, ScriptRecordWithLabelAndHistory)
{
    TDesignInputLong* line = TDesignInputLong::NewInputLong();
    line->Rec.LowerLimit = -5;
    // 0x7FFFFFFF is 2147483647, which appears as the upper limit in the record.
    line->Rec.UpperLimit = 0x7FFFFFFF;
    line->Rec.Flags = ilHex | ilBlankEqZero;
    ushort remembered = 0;
    // The widths are derived from the record; the record written below shows MaxLen 6.
    ApplyLineWidths(*line, line->Rec, remembered);
    line->lLim = line->Rec.LowerLimit;
    line->uLim = line->Rec.UpperLimit;
    // 0x1005 is 4101 in decimal, as in the Pascal record; the C++ record shows 5, without the
    // 0x1000 bit.
    line->options = 0x1005;
    // At (4, 6) with width 8 and height 1, the bounds are written as 4 6 12 7.
    line->moveTo(4, 6);
    CurrentDesign->insert(line);
    // The history sits just right of the line, and its 2 comes back at the start of the history
    // record's last line.
    CurrentDesign->insert(new TDesignHistory(TRect(12, 6, 15, 7), line, 2));
    AttachLabel(nullptr, "~A~mount", line);
    EXPECT_EQ(scriptOf(line),
              "7  \"TInputLong\"  \"PInputLong\"\r\n"
              "  4 6 12 7 4101 4101 273 273 0 0\r\n"
              "  \"\" \"\" \"\" \"\" \"\" \"\"\r\n"
              "  \"hcNoContext\"\r\n"
              "  \"Field1\"\r\n"
              "  \"Control\"\r\n"
              // The label without its marks, MaxLen, the limits (two blanks between) and the flags.
              "  \"Amount\" 6 -5  2147483647 3\r\n"
              "6  \"THistory\"  \"PHistory\"\r\n"
              "  12 6 15 7 4128 4128 785 785 0 0\r\n"
              "  \"\" \"\" \"\" \"\" \"\" \"\"\r\n"
              "  \"\"\r\n"
              "  \"\"\r\n"
              "  \"\"\r\n"
              "  2 \"Control\"\r\n");
    // Without a label the text is empty.
    TDesignLabel* label = FindLabel(line);
    // The label is removed from the design before it is destroyed, so the design keeps no pointer
    // to it.
    CurrentDesign->remove(label);
    TObject::destroy(label);
    // In C++ the pointer type becomes "TInputLong" and the word "Control" is written in lower
    // case.
    TargetLanguagePascal = false;
    const std::string cpp = scriptOf(line);
    EXPECT_NE(cpp.find("7  \"TInputLong\"  \"TInputLong\"\r\n  4 6 12 7 5 5 273 273 0 0\r\n"), std::string::npos)
        << cpp;
    EXPECT_NE(cpp.find("  \"\" 6 -5  2147483647 3\r\n"), std::string::npos) << cpp;
    EXPECT_NE(cpp.find("  2 \"control\"\r\n"), std::string::npos) << cpp;
}

} // namespace
