// Static and coloured texts: how the record becomes the view's text and
// size, adding one with Ctrl-S, the kind buttons of its dialog, the
// dialog's colour, its script lines and its answers to the design protocol.
#include "controls/designstatictext.h"

#include "common/commands.h"
#include "common/scriptsink.h"
#include "editors/colorselect.h"
#include "runtime/inputlong.h"
#include "support/designsurface.h"
#include "tv/controls/label.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

namespace {

// Fixture over the design surface; its helpers put a static text into the current design and find
// the dialog that F7 or Ctrl-S opens.
class StaticTextTest : public DesignSurfaceTest {
protected:
    // Builds a text the way the designer does: the record is filled first and ApplyRecord turns it
    // into the view's text and size, so the move only places a view that is already sized. For
    // "Hello\r\nWorld" at the default (5, 3) the bounds become (5, 3, 10, 5), the numbers the
    // script test expects.
    TDesignStaticText* addText(std::string_view text, TPoint at = {5, 3})
    {
        TDesignStaticText* t = TDesignStaticText::NewStaticText(CurrentDesign);
        t->SetRecordText(text);
        t->ApplyRecord(CurrentDesign);
        t->moveTo(at.x, at.y);
        CurrentDesign->insert(t);
        return t;
    }
    // The dialog on the screen.
    static TDialog* openDialog() { return dynamic_cast<TDialog*>(TProgram::deskTop->current); }
};

TEST_F(StaticTextTest, TheRecordBecomesTheViewsTextAndSize)
{
    // One row per record: text, centring, width and height go in, and the view's text and size are
    // expected out. Width or height 0 lets the text decide, so "Hello\r\nWorld" gives 5 by 2 and
    // the hundred x's are cut to 78, while a width of 30 or a height of 5 is taken as given.
    struct Case {
        const char* text;
        int centred, width, height;
        const char* viewText;
        TPoint size;
    };
    const std::string hundred(100, 'x');
    const Case cases[] = {
        {"Hello\r\nWorld", 0, 0, 0, "Hello\rWorld", {5, 2}},
        {"Hello\r\nWorld", 1, 0, 0, "\x03Hello\r\x03World", {5, 2}},
        {"One\r\n", 0, 0, 0, "One\r", {3, 1}},        // a closing line break adds no line
        {"One\r", 0, 0, 0, "One\r", {3, 2}},          // a CR alone does
        {"", 0, 0, 0, "", {2, 1}},                    // an empty text: one line, at least 2 wide
        {"A", 0, 0, 0, "A", {2, 1}},
        {hundred.c_str(), 0, 0, 0, hundred.c_str(), {78, 1}},
        {hundred.c_str(), 0, 30, 0, hundred.c_str(), {30, 1}},
        {"ab\r\nabcd\r\nc", 0, 0, 5, "ab\rabcd\rc", {4, 5}},
        {"a\x03" "b", 0, 0, 0, "a\x03" "b", {3, 1}}, // a typed character 3 counts as a column
        {"a\r\nb", 1, 0, 0, "\x03" "a\r\x03" "b", {2, 2}},
    };
    // Each case starts from a fresh view that is never inserted, so the loop body destroys it at
    // the end.
    for (const Case& c : cases) {
        TDesignStaticText* t = TDesignStaticText::NewStaticText(CurrentDesign);
        t->SetRecordText(c.text);
        t->Rec.Centered = static_cast<std::uint16_t>(c.centred);
        t->Rec.Width = c.width;
        t->Rec.Height = c.height;
        // The expected texts show the conversion: each CR LF becomes one CR, and with centring
        // each line gets a leading character 3.
        t->ApplyRecord(CurrentDesign);
        EXPECT_EQ(t->text, c.viewText) << c.text;
        EXPECT_EQ(t->size, c.size) << c.text;
        EXPECT_EQ(t->attr, 0x70) << c.text; // a plain text takes the gray dialog's static-text colour
        EXPECT_TRUE(t->options & ofSelectable);
        TObject::destroy(t);
    }
}

// Typed text goes into the text's new dialog, and the queued keys only run at runScript, where
// Alt-K accepts the dialog. The two 4-character lines give a 4 by 2 view, hence the bounds (55,
// 15, 59, 17).
TEST_F(StaticTextTest, CtrlSAddsAStaticTextInTheBottomRightCorner)
{
    term->pushKey(kbCtrlS);
    term->pushText("Name");
    term->pushKey(kbEnter); // the memo takes Enter as a line break
    term->pushText("here");
    term->pushKey(kbAltK);
    runScript();
    auto controls = CurrentDesign->Controls();
    ASSERT_EQ(controls.size(), 1u);
    auto* t = dynamic_cast<TDesignStaticText*>(controls[0]);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->RecordText(), "Name\r\nhere");
    EXPECT_EQ(t->text, "Name\rhere");
    EXPECT_EQ(t->getBounds(), TRect(55, 15, 59, 17));
    EXPECT_EQ(t->Rec.TypeName.get(), "PStaticText");
    EXPECT_EQ(t->Rec.VarName.get(), "Control");
    EXPECT_EQ(std::uint16_t{t->Rec.Kind}, 0);
    // 0x1001 is the record's 0x1000 plus the selectable bit the design adds, the same pair that
    // the try-mode test switches between.
    EXPECT_EQ(t->options, 0x1001);
    // The record's event mask carries the broadcast bit and the view takes it over, so the text
    // hears the design's broadcasts.
    EXPECT_EQ(std::uint16_t{t->Rec.Options.EventMask}, 0x0111);
    EXPECT_TRUE(t->eventMask & evBroadcast);
    // A new control ends up focused and selected, with the design marked modified.
    EXPECT_EQ(CurrentDesign->current, t);
    EXPECT_TRUE(SelectionList.IsSelected(t));
    EXPECT_TRUE(Modified);
    // A static text never gets a label.
    EXPECT_FALSE(t->MayHaveLabel());
}

// Esc in the new text's dialog leaves no control behind and must not set the modified flag.
TEST_F(StaticTextTest, CancelAddsNothing)
{
    term->pushKey(kbCtrlS);
    term->pushText("Gone");
    term->pushKey(kbEsc);
    runScript();
    EXPECT_TRUE(CurrentDesign->Controls().empty());
    EXPECT_FALSE(Modified);
}

// F7 edits the focused text. Actions run between the queued keys while the dialog is open, reading
// the attribute field and the cmSelectColor state after each kind change.
TEST_F(StaticTextTest, TheKindButtonsShowAndHideTheAttribute)
{
    TDesignStaticText* t = addText("Hi");
    CurrentDesign->FocusControl(t);
    // Each flag starts opposite to the expected value, so an action that never runs makes the test
    // fail.
    bool attrShownAtFirst = true, selectEnabledAtFirst = true, attrShownColored = false, selectEnabledColored = false;
    std::string typeNameColored, typeNameBack, attributeBack;
    TInputLong* attribute = nullptr;
    TInputLine* typeName = nullptr;
    term->pushKey(kbF7);
    term->pushAction([&] {
        // The fields are found by what tells them apart: the long-input field with upper limit 255
        // is the attribute, and the input line at (17, 10) is the type name. Later actions reuse
        // these pointers, which stay valid while the same dialog is open.
        openDialog()->forEach([&](TView* v) {
            if (auto* l = dynamic_cast<TInputLong*>(v); l && l->uLim == 255) attribute = l;
            if (auto* l = dynamic_cast<TInputLine*>(v); l && l->origin == TPoint{17, 10}) typeName = l;
        });
        attrShownAtFirst = attribute->state & sfVisible;
        selectEnabledAtFirst = TView::commandEnabled(cmSelectColor);
    });
    term->pushKey(kbAltC); // T~C~oloredText
    term->pushAction([&] {
        attrShownColored = attribute->state & sfVisible;
        selectEnabledColored = TView::commandEnabled(cmSelectColor);
        typeNameColored = typeName->data;
    });
    term->pushKey(kbAltS); // T~S~taticText
    term->pushAction([&] {
        typeNameBack = typeName->data;
        attributeBack = attribute->data;
    });
    term->pushKey(kbAltC);
    term->pushKey(kbAltK);
    runScript();
    EXPECT_FALSE(attrShownAtFirst);
    EXPECT_FALSE(selectEnabledAtFirst);
    EXPECT_TRUE(attrShownColored);
    EXPECT_TRUE(selectEnabledColored);
    EXPECT_EQ(typeNameColored, "PColoredText");
    EXPECT_EQ(typeNameBack, "PStaticText");
    // Going back to static leaves the attribute field holding the colour as $70, which the final
    // Alt-C and Alt-K then store in the record.
    EXPECT_EQ(attributeBack, "$70");
    // The command is the whole program's: on again after the dialog.
    EXPECT_TRUE(TView::commandEnabled(cmSelectColor));
    EXPECT_EQ(std::uint16_t{t->Rec.Kind}, 1);
    EXPECT_EQ(t->Rec.TypeName.get(), "PColoredText");
    EXPECT_EQ(std::int32_t{t->Rec.Attribute}, 0x70);
    EXPECT_EQ(t->attr, 0x70);
}

// Only the kind's default type names are swapped; a name the user typed survives the change to
// coloured.
TEST_F(StaticTextTest, ATypeNameOfOnesOwnStaysWhenTheKindChanges)
{
    TDesignStaticText* t = addText("Hi");
    t->Rec.TypeName.set("PMyText");
    CurrentDesign->FocusControl(t);
    term->pushKey(kbF7);
    term->pushKey(kbAltC);
    term->pushKey(kbAltK);
    runScript();
    EXPECT_EQ(t->Rec.TypeName.get(), "PMyText");
    EXPECT_EQ(std::uint16_t{t->Rec.Kind}, 1);
}

// The attribute starts at 0x70, foreground 0 on background 7. Right makes the foreground 1 and
// Down wraps the background from 7 to 0, so 0x01 is stored.
TEST_F(StaticTextTest, PickingAColourInTheDialogColoursTheText)
{
    TDesignStaticText* t = addText("Hi");
    CurrentDesign->FocusControl(t);
    term->pushKey(kbF7);
    term->pushKey(kbAltC);  // coloured: the attribute field shows $70
    term->pushKey(kbAltE);  // S~e~lect: the Color Selection dialog
    term->pushKey(kbRight); // foreground 0 -> 1
    term->pushKey(kbTab);
    term->pushKey(kbDown);  // background 7 -> 0 (the snake's end wraps)
    term->pushKey(kbEnter); // Ok
    term->pushKey(kbAltK);
    runScript();
    EXPECT_EQ(std::int32_t{t->Rec.Attribute}, 0x01);
    EXPECT_EQ(t->attr, 0x01);
    // Drawn in its colour when another control has the focus.
    addButton(TRect(20, 5, 30, 7));
    // The redraw and run put the text on the screen, so the cell under its first character can be
    // read back with its attribute.
    CurrentDesign->RedrawControls();
    run();
    const TPoint p = t->makeGlobal({0, 0});
    EXPECT_EQ(term->charAt(p.x, p.y), 'H');
    EXPECT_EQ(term->attrAt(p.x, p.y), 0x01);
}

// Accepting the dialog untouched keeps a size set by hand. Clearing the width and height fields
// with Ctrl-Y sets both to 0, so the size is computed again: "Hi" is 2 wide and one line, giving 2
// by 1.
TEST_F(StaticTextTest, EditingKeepsTheSizeUnlessTheFieldsAreCleared)
{
    TDesignStaticText* t = addText("Hi");
    t->growTo(20, 3);
    CurrentDesign->FocusControl(t);
    term->pushKey(kbF7);
    term->pushKey(kbAltK);
    runScript();
    EXPECT_EQ(t->size, (TPoint{20, 3}));
    term->pushKey(kbF7);
    term->pushKey(kbAltW);
    term->pushKey(kbCtrlY);
    term->pushKey(kbAltH);
    term->pushKey(kbCtrlY);
    term->pushKey(kbAltK);
    runScript();
    EXPECT_EQ(t->size, (TPoint{2, 1}));
}

// Once the design's palette changes and the broadcast goes out, a plain text takes the blue
// dialog's colour 0x1E in both view and record, while a coloured text keeps its own 0x4E.
TEST_F(StaticTextTest, APaletteChangeRecoloursPlainTextsOnly)
{
    TDesignStaticText* plain = addText("Plain");
    TDesignStaticText* colored = addText("Own", {5, 6});
    colored->Rec.Kind = stkColoredText;
    colored->Rec.Attribute = 0x4E;
    colored->ApplyRecord();
    CurrentDesign->palette = dpBlueDialog;
    message(CurrentDesign, evBroadcast, cmPaletteChanged, nullptr);
    EXPECT_EQ(plain->attr, 0x1E);
    EXPECT_EQ(std::int32_t{plain->Rec.Attribute}, 0x1E);
    EXPECT_EQ(colored->attr, 0x4E);
    CurrentDesign->palette = dpGrayDialog;
}

// cmGetExtras is answered with the text's own Extras and cmGetVarName with nothing. cmBeginTry
// puts the record's options on the view unchanged, and cmEndTry brings back the design options
// with the selectable bit.
TEST_F(StaticTextTest, AnswersOnlyItsPartOfTheProtocol)
{
    TDesignStaticText* t = addText("Hi");
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmGetExtras, t), &t->Extras);
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmGetVarName, t), nullptr);
    t->Rec.Options.Options = 0x1000;
    message(CurrentDesign, evBroadcast, cmBeginTry, nullptr);
    EXPECT_EQ(t->options, 0x1000);
    message(CurrentDesign, evBroadcast, cmEndTry, nullptr);
    EXPECT_EQ(t->options, 0x1001);
}

// Each entry holds the kind number, the class and type names, the bounds, the options and event
// masks, six extra strings, the variable name, the attribute and the text constant; 112 here is
// the attribute 0x70.
TEST_F(StaticTextTest, ScriptLinesOfBothKindsInPascalAndCpp)
{
    TDesignStaticText* t = addText("Hello\r\nWorld", {5, 3});
    EXPECT_EQ(scriptOf(t),
              "2 \"TStaticText\"  \"PStaticText\"\r\n"
              // A static text keeps Turbo Vision's gfFixed.
              "  5 3 10 5 4096 4096 273 273 0 32\r\n"
              "  \"\" \"\" \"\" \"\" \"\" \"\"\r\n"
              "  \"\"\r\n"
              "  \"\"\r\n"
              "  \"Control\"\r\n"
              "  112\r\n"
              // The line break is within the last five characters: no continuation.
              "  \"Hello\\nWorld\"\r\n");
    t->Rec.Kind = stkColoredText;
    t->Rec.Attribute = 0x1E;
    // An empty type name falls back to the class name, which is why "TColoredText" appears twice
    // in the second script.
    t->Rec.TypeName.set("");
    t->Extras.strings[0] = "x";
    t->ApplyRecord();
    // With C++ as the target, the variable name is written as "control" and the attribute 0x1E as
    // 30.
    TargetLanguagePascal = false;
    EXPECT_EQ(scriptOf(t),
              "3 \"TColoredText\"  \"TColoredText\"\r\n"
              "  5 3 10 5 0 0 273 273 0 32\r\n"
              "  \"x\" \"\" \"\" \"\" \"\" \"\"\r\n"
              "  \"\"\r\n"
              "  \"\"\r\n"
              "  \"control\"\r\n"
              "  30\r\n"
              "  \"Hello\\nWorld\"\r\n");
}

// ScriptTextConstant writes the text as quoted pieces joined by "+", cutting a long text after 76
// characters, turning each CR into \n, escaping quotes and backslashes and dropping line feeds.
TEST_F(StaticTextTest, TheTextConstantOfTheScript)
{
    struct Case {
        std::string text, constant;
    };
    const std::string hundred(100, 'y');
    const Case cases[] = {
        {"", "  \"\""},
        // 76 characters, then a continuation for the other 24.
        {hundred, "  \"" + std::string(76, 'y') + "\"+\r\n  \"" + std::string(24, 'y') + "\""},
        // A line break within the last five characters gets no continuation.
        {"\x03" "a\r\x03" "b", "  \"\x03" "a\\n\x03" "b\""},
        {"say \"hi\" \\o/", "  \"say \\\"hi\\\" \\\\o/\""},
        {"one\rtwo three", "  \"one\\n\"+\r\n  \"two three\""},
        {"ab\ncd", "  \"abcd\""}, // a line feed writes nothing
    };
    // In "one\rtwo three" nine characters follow the CR, more than the last five, so the constant
    // breaks after "one\n".
    for (const Case& c : cases) EXPECT_EQ(ScriptTextConstant(c.text), c.constant) << c.text;
}

} // namespace

namespace {

// Constructing from a Turbo Vision view takes its bounds, text and colour: a TColoredText becomes
// kind 1, a TStaticText kind 0, and a view of neither class gives an empty text.
TEST_F(StaticTextTest, ConversionFromTurboVisionTexts)
{
    TColoredText colored(TRect(3, 4, 13, 6), "\x03" "Centre\rline", 0x2F);
    TDesignStaticText fromColored(colored, CurrentDesign);
    EXPECT_EQ(std::uint16_t{fromColored.Rec.Kind}, 1);
    EXPECT_EQ(fromColored.attr, 0x2F);
    EXPECT_EQ(std::int32_t{fromColored.Rec.Attribute}, 0x2F);
    EXPECT_EQ(fromColored.Rec.TypeName.get(), "PColoredText");
    // The centring mark makes the record centred and is not kept in it.
    EXPECT_EQ(std::uint16_t{fromColored.Rec.Centered}, 1);
    EXPECT_EQ(fromColored.RecordText(), "Centre\rline");
    EXPECT_EQ(fromColored.getBounds(), TRect(3, 4, 13, 6));
    EXPECT_TRUE(fromColored.options & ofVersion20);
    EXPECT_TRUE(fromColored.options & ofSelectable);
    // The source's Options (0) differ from the kind's default (0x1000).
    EXPECT_EQ(std::uint16_t{fromColored.Rec.Options.OptionsMode}, 1);
    EXPECT_EQ(std::uint16_t{fromColored.Rec.Options.EventMaskMode}, 0);

    TStaticText plain(TRect(1, 1, 6, 2), "Plain");
    TDesignStaticText fromPlain(plain, CurrentDesign);
    EXPECT_EQ(std::uint16_t{fromPlain.Rec.Kind}, 0);
    EXPECT_EQ(fromPlain.attr, 0x70);
    EXPECT_EQ(fromPlain.Rec.TypeName.get(), "PStaticText");
    TView bare(TRect(1, 1, 6, 2));
    TDesignStaticText fromView(bare, CurrentDesign);
    EXPECT_EQ(fromView.text, "");
}

} // namespace
