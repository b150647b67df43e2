// Input lines with their labels, histories and validators: adding one with
// Ctrl-I, the validator choice of the dialog, editing, deleting, the script
// record and the answers to the design protocol.
#include "controls/designhistory.h"
#include "controls/designinputline.h"
#include "controls/inputlinekinds.h"

#include "common/commands.h"
#include "common/scriptsink.h"
#include "controls/labelling.h"
#include "design/selectioncommands.h"
#include "support/designsurface.h"
#include "tv/controls/radiobuttons.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

namespace {

// Exercises input lines on the design surface. Ctrl-I and F7 open the line's dialog, whose label,
// History ID and validator choice create, change or remove a linked label, a history control and a
// validator. A validator choice takes effect only through its Add, Change or Delete button, and a
// choice still pending when Ok is pressed is asked about in a message box. ApplyLineWidths derives
// maxLen and the field width from the record and reports the width to remember. scriptOf,
// broadcasts and a converting constructor check the written records and the protocol answers.
class InputLineTest : public DesignSurfaceTest {
protected:
    void TearDown() override
    {
        // Puts the remembered field width back so that every test starts from 12 columns.
        InputLineDefaultWidth = 12;
        DesignSurfaceTest::TearDown();
    }
    // The only input line of the design.
    TDesignInputLine* theLine()
    {
        TDesignInputLine* found = nullptr;
        // The last input line found wins; each test adds at most one.
        for (TView* v : CurrentDesign->Controls())
            if (auto* l = dynamic_cast<TDesignInputLine*>(v)) found = l;
        return found;
    }
    // Keys of the input line's dialog, which opens on the label: its text,
    // then the History ID (three fields on; Alt-H goes to Help Context).
    void typeLabelAndHistory(std::string_view label, std::string_view historyId)
    {
        // Ctrl-Y clears a Turbo Vision input line before the new text is typed, so editing
        // replaces the old value rather than adding to it.
        term->pushKey(kbCtrlY);
        term->pushText(label);
        for (int i = 0; i < 3; ++i) term->pushKey(kbTab);
        term->pushKey(kbCtrlY);
        term->pushText(historyId);
    }
    static bool onScreenIn(const std::string& shown, std::string_view text)
    {
        return squeeze(shown).find(squeeze(text)) != std::string::npos;
    }
    std::string boxText;
    // Answers the message box that comes next with Key, keeping its screen.
    void answer(ushort key)
    {
        // The screen is read while the box is still up, before the key closes it.
        term->pushAction([this] { boxText = screen(); });
        term->pushKey(key);
    }
};

TEST_F(InputLineTest, CtrlIAddsALineWithItsLabelHistoryAndValidator)
{
    term->pushKey(kbCtrlI);
    typeLabelAndHistory("~N~ame", "5");
    term->pushKey(kbAltD); // Vali~d~ator
    term->pushKey(kbDown);
    term->pushKey(kbDown); // Range: the button becomes "~A~dd"
    // Alt-A adds the chosen validator, which opens the validator's own dialog.
    term->pushKey(kbAltA);
    term->pushKey(kbEnter); // the range validator's dialog as it is
    term->pushKey(kbAltK);
    runScript();
    TDesignInputLine* line = theLine();
    ASSERT_NE(line, nullptr);
    // Twelve columns (the remembered width), three further left for the history.
    EXPECT_EQ(line->getBounds(), TRect(44, 16, 56, 17));
    // A string width of 0 makes maxLen two less than the field width: 12 - 2 = 10.
    EXPECT_EQ(line->maxLen, 10);
    EXPECT_EQ(std::int32_t{line->Rec.StringWidth}, 10);
    EXPECT_EQ(line->Rec.FieldName.get(), "Field1");
    EXPECT_EQ(line->Rec.TypeName.get(), "PInputLine");
    EXPECT_EQ(std::uint16_t{line->Rec.ValidatorKind}, vcRange);
    EXPECT_NE(dynamic_cast<TDesignRangeValidator*>(line->getValidator()), nullptr);
    EXPECT_EQ(line->options, 0x1005);
    TDesignLabel* label = FindLabel(line);
    ASSERT_NE(label, nullptr);
    // The label sits one row above the line and one column to its left, "Name" plus one wide.
    EXPECT_EQ(label->getBounds(), TRect(43, 15, 48, 16));
    TDesignHistory* history = FindHistory(line);
    ASSERT_NE(history, nullptr);
    // The history takes the three columns to the right of the line.
    EXPECT_EQ(history->getBounds(), TRect(56, 16, 59, 17));
    EXPECT_EQ(history->historyId, 5);
    EXPECT_EQ(CurrentDesign->current, line);
    EXPECT_EQ(SelectionList.Count(), 3);
    EXPECT_TRUE(SelectionList.IsSelected(history));
    EXPECT_TRUE(Modified);
}

TEST_F(InputLineTest, APendingValidatorChoiceIsAskedAboutOnOk)
{
    term->pushKey(kbCtrlI);
    term->pushKey(kbAltD);
    term->pushKey(kbDown); // Picture, not added yet
    term->pushKey(kbAltK);
    answer(kbAltY);         // Yes: the picture dialog opens, the line's dialog stays
    term->pushKey(kbEnter); // "*@"
    term->pushKey(kbAltK);
    runScript();
    // onScreenIn squeezes both texts before comparing, so the box's line breaks do not matter.
    EXPECT_TRUE(onScreenIn(boxText, "Add the validator before")) << boxText;
    TDesignInputLine* line = theLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(std::uint16_t{line->Rec.ValidatorKind}, vcPicture);
    EXPECT_NE(dynamic_cast<TDesignPictureValidator*>(line->getValidator()), nullptr);
}

TEST_F(InputLineTest, NoToThePendingChoiceAcceptsWithoutIt)
{
    term->pushKey(kbCtrlI);
    term->pushKey(kbAltD);
    term->pushKey(kbDown);
    term->pushKey(kbAltK);
    answer(kbAltN);
    runScript();
    TDesignInputLine* line = theLine();
    ASSERT_NE(line, nullptr);
    // Answering No closes the line's dialog with no validator.
    EXPECT_EQ(line->getValidator(), nullptr);
    EXPECT_EQ(std::uint16_t{line->Rec.ValidatorKind}, vcNone);
}

TEST_F(InputLineTest, ChoosingNoneAndYesDeletesTheValidator)
{
    term->pushKey(kbCtrlI);
    term->pushKey(kbAltD);
    term->pushKey(kbDown);
    term->pushKey(kbAltA);
    term->pushKey(kbEnter);
    term->pushKey(kbAltK);
    runScript();
    TDesignInputLine* line = theLine();
    ASSERT_NE(line, nullptr);
    // One Down selected Picture, and Alt-A with Enter added it.
    ASSERT_NE(line->getValidator(), nullptr);
    // F7, None ("Dele~t~e" pending), Ok, Yes.
    term->pushKey(kbF7);
    term->pushKey(kbAltD);
    term->pushKey(kbUp);
    term->pushKey(kbAltK);
    answer(kbAltY);
    runScript();
    // The box wraps its text after "before".
    EXPECT_TRUE(onScreenIn(boxText, "Delete the validator before")) << boxText;
    EXPECT_EQ(line->getValidator(), nullptr);
    EXPECT_EQ(std::uint16_t{line->Rec.ValidatorKind}, vcNone);
}

TEST_F(InputLineTest, CancelKeepsTheLinesOwnValidator)
{
    term->pushKey(kbCtrlI);
    term->pushKey(kbAltD);
    term->pushKey(kbDown);
    term->pushKey(kbAltA);
    term->pushKey(kbEnter);
    term->pushKey(kbAltK);
    runScript();
    TDesignInputLine* line = theLine();
    ASSERT_NE(line, nullptr);
    // The pointer is kept to show that the same validator object survives the cancel.
    TValidator* own = line->getValidator();
    // Change it to a lookup validator, then cancel the line's dialog.
    term->pushKey(kbF7);
    term->pushKey(kbAltD);
    term->pushKey(kbDown);
    term->pushKey(kbDown);
    term->pushKey(kbAltC); // "~C~hange"
    term->pushKey(kbEnter);
    term->pushKey(kbEsc);
    runScript();
    EXPECT_EQ(line->getValidator(), own);
    // Cancelling also keeps the record's kind.
    EXPECT_EQ(std::uint16_t{line->Rec.ValidatorKind}, vcPicture);
}

TEST_F(InputLineTest, EditingChangesTheLabelAndTheHistory)
{
    term->pushKey(kbCtrlI);
    typeLabelAndHistory("~N~ame", "5");
    term->pushKey(kbAltK);
    runScript();
    TDesignInputLine* line = theLine();
    ASSERT_NE(line, nullptr);
    // With the line, its label and history selected F7 is off: a click
    // selects the line alone.
    click(line->origin + TPoint{1, 0});
    // The label's text changes; the history goes with ID 0.
    term->pushKey(kbF7);
    typeLabelAndHistory("~F~ull name", "0");
    term->pushKey(kbAltK);
    runScript();
    ASSERT_NE(FindLabel(line), nullptr);
    EXPECT_EQ(FindLabel(line)->Rec.Text.get(), "~F~ull name");
    // Ten columns: "Full name" is nine visible characters plus one.
    EXPECT_EQ(FindLabel(line)->size.x, 10);
    EXPECT_EQ(FindHistory(line), nullptr);
    // The line and its label remain.
    EXPECT_EQ(CurrentDesign->Controls().size(), 2u);
    // An empty label text removes the label; a new ID brings a history back.
    term->pushKey(kbF7);
    typeLabelAndHistory("", "7");
    term->pushKey(kbAltK);
    runScript();
    EXPECT_EQ(FindLabel(line), nullptr);
    ASSERT_NE(FindHistory(line), nullptr);
    EXPECT_EQ(FindHistory(line)->historyId, 7);
    // The new history starts right after the line's last column.
    EXPECT_EQ(FindHistory(line)->origin, (line->origin + TPoint{line->size.x, 0}));
}

TEST_F(InputLineTest, StringWidthZeroFollowsTheFieldWidth)
{
    struct Case {
        int stringWidth, fieldWidth, maxLen;
    };
    // A string width of 0 gives the field width minus 2 (12 gives 10, 3 gives 1). Any other string
    // width stands, even one wider than the field. The field width is reported as the width to
    // remember in each case.
    const Case cases[] = {{0, 12, 10}, {0, 3, 1}, {20, 8, 20}, {255, 80, 255}};
    for (const Case& c : cases) {
        TDesignInputLine* line = TDesignInputLine::NewInputLine();
        line->Rec.StringWidth = c.stringWidth;
        line->Rec.FieldWidth = c.fieldWidth;
        ushort remembered = 0;
        // remembered receives the width here, so the global default is left alone.
        ApplyLineWidths(*line, line->Rec, remembered);
        EXPECT_EQ(line->maxLen, c.maxLen);
        EXPECT_EQ(std::int32_t{line->Rec.StringWidth}, c.maxLen);
        EXPECT_EQ(line->size.x, c.fieldWidth);
        EXPECT_EQ(remembered, c.fieldWidth);
        TObject::destroy(line);
    }
}

TEST_F(InputLineTest, DeletingTheLineDeletesItsLabelAndHistory)
{
    term->pushKey(kbCtrlI);
    typeLabelAndHistory("~N~ame", "5");
    term->pushKey(kbAltK);
    runScript();
    ASSERT_EQ(CurrentDesign->Controls().size(), 3u);
    SelectionList.SelectOnly(theLine());
    // Only the line is selected, yet its label and history are deleted too.
    DeleteSelected(CurrentDesign);
    EXPECT_TRUE(CurrentDesign->Controls().empty());
}

TEST_F(InputLineTest, InCppModeTheValidatorCannotBeChosen)
{
    TargetLanguagePascal = false;
    TDesignInputLine* line = TDesignInputLine::NewInputLine();
    TDialog* d = NewInputLineDialog(line);
    TRadioButtons* radio = nullptr;
    d->forEach([&](TView* v) {
        if (auto* r = dynamic_cast<TRadioButtons*>(v)) radio = r;
    });
    ASSERT_NE(radio, nullptr);
    // In C++ mode no validator button is enabled, and the cluster cannot take the focus.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(radio->buttonState(i)) << i;
    EXPECT_FALSE(radio->options & ofSelectable);
    // The dialog's data still has the size of the full record.
    EXPECT_EQ(d->dataSize(), sizeof(TDialogData<TInputLineRecord>));
    TObject::destroy(d);
    TObject::destroy(line);
}

TEST_F(InputLineTest, ScriptRecordWithValidatorAndHistory)
{
    TDesignInputLine* line = TDesignInputLine::NewInputLine();
    line->Rec.FieldWidth = 20;
    line->Rec.StringWidth = 30;
    ushort remembered = 0;
    // Field width 20 and string width 30 give a 20-column line with maxLen 30.
    ApplyLineWidths(*line, line->Rec, remembered);
    line->options = 0x1005;
    line->moveTo(10, 4);
    line->Rec.VarName.set("nameLine");
    line->Extras.strings[5] = "six";
    auto* picture = new TDesignPictureValidator;
    picture->setPicture("&*?");
    line->setValidator(picture);
    CurrentDesign->insert(line);
    // The history is tied to the line with history ID 12.
    CurrentDesign->insert(new TDesignHistory(TRect(30, 4, 33, 5), line, 12));
    AttachLabel(nullptr, "~N~ame", line);
    const std::string pascal = scriptOf(line);
    // The line's record ends with its string width and its validator lines. The history's record
    // follows with the line's extras, its ID and the line's variable name.
    EXPECT_EQ(pascal.substr(0, pascal.find("5  \"TLabel\"")),
              "4  \"TInputLine\"  \"PInputLine\"\r\n"
              "  10 4 30 5 4101 4101 273 273 0 0\r\n"
              "  \"\" \"\" \"\" \"\" \"\" \"six\"\r\n"
              "  \"hcNoContext\"\r\n"
              "  \"Field1\"\r\n"
              "  \"nameLine\"\r\n"
              "  30\r\n"
              "  0 \"PPXPictureValidator\"\r\n"
              "  0 \"&*?\"\r\n"
              "6  \"THistory\"  \"PHistory\"\r\n"
              "  30 4 33 5 4128 4128 785 785 0 0\r\n"
              "  \"\" \"\" \"\" \"\" \"\" \"six\"\r\n"
              "  \"\"\r\n"
              "  \"\"\r\n"
              "  \"\"\r\n"
              "  12 \"nameLine\"\r\n");
    // The label follows with the line's variable name.
    EXPECT_NE(pascal.find("  \"~N~ame\"\r\n  \"nameLine\"\r\n"), std::string::npos) << pascal;
    TargetLanguagePascal = false;
    const std::string cpp = scriptOf(line);
    // In C++ mode the validator is written as -1 with an empty name and no picture line, and 4101
    // and 4128 lose their version bits, becoming 5 and 32.
    EXPECT_EQ(cpp.substr(0, cpp.find("5  \"TLabel\"")),
              "4  \"TInputLine\"  \"TInputLine\"\r\n"
              "  10 4 30 5 5 5 273 273 0 0\r\n"
              "  \"\" \"\" \"\" \"\" \"\" \"six\"\r\n"
              "  \"hcNoContext\"\r\n"
              "  \"Field1\"\r\n"
              "  \"nameLine\"\r\n"
              "  30\r\n"
              "  -1 \"\"\r\n"
              "6  \"THistory\"  \"THistory\"\r\n"
              "  30 4 33 5 32 32 785 785 0 0\r\n"
              "  \"\" \"\" \"\" \"\" \"\" \"six\"\r\n"
              "  \"\"\r\n"
              "  \"\"\r\n"
              "  \"\"\r\n"
              "  12 \"nameLine\"\r\n");
}

TEST_F(InputLineTest, ALineWithoutValidatorOrHistory)
{
    TDesignInputLine* line = TDesignInputLine::NewInputLine();
    ushort remembered = 0;
    ApplyLineWidths(*line, line->Rec, remembered);
    line->moveTo(2, 2);
    CurrentDesign->insert(line);
    const std::string s = scriptOf(line);
    // Without a validator the string width 10 is followed by -1 and an empty name, and no history
    // record is written.
    EXPECT_NE(s.find("  10\r\n  -1 \"\"\r\n"), std::string::npos) << s;
    EXPECT_EQ(s.find("THistory"), std::string::npos) << s;
}

TEST_F(InputLineTest, AnswersTheDesignProtocol)
{
    TDesignInputLine* line = TDesignInputLine::NewInputLine();
    CurrentDesign->insert(line);
    auto* history = new TDesignHistory(TRect(30, 4, 33, 5), line, 3);
    CurrentDesign->insert(history);
    EXPECT_EQ(FindHistory(line), history);
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmGetVarName, line), &line->Rec.VarName);
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmGetExtras, line), &line->Extras);
    // cmFindDependent answers with the history linked to the line.
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmFindDependent, line), history);
    HelpCtxNames->Add("hcName", 40);
    line->Rec.HelpCtxName.set("hcName");
    message(CurrentDesign, evBroadcast, cmResolveHelpCtx, nullptr);
    EXPECT_EQ(std::int32_t{line->Rec.HelpCtx}, 40);
    message(CurrentDesign, evBroadcast, cmBeginTry, nullptr);
    // Try mode makes the history unselectable and leaves the line's options as they are; cmEndTry
    // makes the history selectable again.
    EXPECT_FALSE(history->options & ofSelectable);
    EXPECT_EQ(line->options, 0x1005);
    message(CurrentDesign, evBroadcast, cmEndTry, nullptr);
    EXPECT_TRUE(history->options & ofSelectable);
    // A history takes no label and names the line as its linked view.
    EXPECT_FALSE(history->MayHaveLabel());
    EXPECT_EQ(history->LinkedView(), line);
}

} // namespace

namespace {

TEST_F(InputLineTest, ConversionFromATurboVisionInputLine)
{
    // The source has maxLen 15 and a range validator from 1 to 9.
    TInputLine source(TRect(2, 3, 22, 4), 15, new TRangeValidator(1, 9));
    source.data = "7";
    source.helpCtx = 1;
    TDesignInputLine line(source);
    EXPECT_EQ(line.getBounds(), TRect(2, 3, 22, 4));
    EXPECT_EQ(line.data, "7");
    EXPECT_EQ(std::int32_t{line.Rec.StringWidth}, 15);
    // The field width comes from the source's bounds: 22 - 2 = 20.
    EXPECT_EQ(std::int32_t{line.Rec.FieldWidth}, 20);
    // Help context 1 becomes its name, hcDragging, while the view's own context goes to 0.
    EXPECT_EQ(line.Rec.HelpCtxName.get(), "hcDragging");
    EXPECT_EQ(line.helpCtx, hcNoContext);
    // The validator is turned into the design kind and keeps its limits.
    EXPECT_EQ(std::uint16_t{line.Rec.ValidatorKind}, vcRange);
    auto* range = dynamic_cast<TDesignRangeValidator*>(line.getValidator());
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->max, 9);
    EXPECT_TRUE(line.options & ofSelectable);
    EXPECT_TRUE(line.eventMask & evBroadcast);
}

} // namespace
