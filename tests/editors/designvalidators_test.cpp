// The design validators: their dialogs (the set definition and the picture
// refused with a message), their defaults, try mode, script lines and
// conversion from Turbo Vision validators.
#include "editors/designvalidators.h"
#include "editors/setdefinitionvalidator.h"

#include "common/scriptsink.h"
#include "support/designsurface.h"
#include "tv/collections/stringcollection.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

namespace {

// Fixture for the validator dialogs, run on the design surface so that queued keys and actions
// drive each modal dialog the code under test opens.
class DesignValidatorsTest : public DesignSurfaceTest {
protected:
    void TearDown() override
    {
        // TryMode is global state. Resetting it here keeps a test that switched it on from making
        // the next test's validators check their ranges and lookups.
        TryMode = false;
        DesignSurfaceTest::TearDown();
    }
    static std::string linesOf(const TValidator* v)
    {
        // Renders a validator's script lines into a string. In the expected texts below, the first
        // line is the validator's kind number and type name, the second its settings, and each
        // ends with CR LF.
        TStringScriptSink out;
        dynamic_cast<const TDesignValidator*>(v)->WriteScriptLines(out);
        return out.text;
    }
    static bool onScreenIn(const std::string& shown, std::string_view text)
    {
        // Both the screen dump and the wanted text go through squeeze before the search, so the
        // message is matched in the same form on both sides.
        return squeeze(shown).find(squeeze(text)) != std::string::npos;
    }
    // The text of the message box that comes next; Enter closes it.
    void answerBox(std::string& shown)
    {
        // The action is queued behind the keys already pushed, so it runs while the message box is
        // up. Enter then dismisses the box and returns to the validator dialog.
        term->pushAction([this, &shown] { shown = screen(); });
        term->pushKey(kbEnter);
    }
    // The focused input line of the dialog on the screen.
    TInputLine* focusedLine()
    {
        // The desktop's current view is the validator dialog, and that dialog's current view is
        // its focused control; anything that is not an input line gives null.
        TView* v = TProgram::deskTop->current;
        auto* d = dynamic_cast<TGroup*>(v);
        return d ? dynamic_cast<TInputLine*>(d->current) : nullptr;
    }
};

// Each dialog's dataSize must equal the byte size of the record its validator kind hands over, so
// that setData and getData move exactly that many bytes.
TEST_F(DesignValidatorsTest, EachDialogExchangesExactlyItsRecord)
{
    struct Case {
        TDialog* (*make)();
        std::size_t size;
    };
    const Case cases[] = {{NewPictureValidatorDialog, 108}, {NewRangeValidatorDialog, 35},
                          {NewFilterValidatorDialog, 126}, {NewLookupValidatorDialog, 61}};
    for (const Case& c : cases) {
        TDialog* d = c.make();
        EXPECT_EQ(d->dataSize(), c.size) << d->title;
        TObject::destroy(d);
    }
}

TEST_F(DesignValidatorsTest, ANewRangeValidatorConfirmedAsItIs)
{
    // Keys are queued before the call because NewDesignValidator runs its dialog modally. Enter
    // accepts the defaults, and the Esc further down cancels, giving null.
    term->pushKey(kbEnter);
    TValidator* v = NewDesignValidator(vcRange);
    auto* range = dynamic_cast<TDesignRangeValidator*>(v);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->min, -2147483647);
    EXPECT_EQ(range->max, 2147483647);
    EXPECT_TRUE(range->options & voTransfer);
    // Kind 1 and the type name, then the default limits and 1 for the voTransfer option that is
    // set.
    EXPECT_EQ(linesOf(v), "  1 \"PRangeValidator\"\r\n  -2147483647 2147483647 1\r\n");
    delete v;
    // Cancel gives none.
    term->pushKey(kbEsc);
    EXPECT_EQ(NewDesignValidator(vcRange), nullptr);
}

TEST_F(DesignValidatorsTest, EditingARangeTakesTheLimitsAndTheTransferMethod)
{
    term->pushKey(kbEnter);
    auto* v = dynamic_cast<TDesignRangeValidator*>(NewDesignValidator(vcRange));
    ASSERT_NE(v, nullptr);
    // Minimum, Maximum ($FF is 255), then By String.
    term->pushKey(kbCtrlY);
    term->pushText("1");
    term->pushKey(kbTab);
    term->pushKey(kbCtrlY);
    term->pushText("$FF");
    term->pushKey(kbTab);
    term->pushKey(kbDown);
    term->pushKey(kbEnter);
    EXPECT_TRUE(v->Edit());
    EXPECT_EQ(v->min, 1);
    EXPECT_EQ(v->max, 255);
    EXPECT_FALSE(v->options & voTransfer);
    // The keys follow the lower limit: no "-" for a positive one.
    EXPECT_FALSE(v->validChars.has('-'));
    EXPECT_EQ(linesOf(v), "  1 \"PRangeValidator\"\r\n  1 255 0\r\n");
    // Outside try mode anything passes; in try mode the range counts.
    EXPECT_TRUE(v->isValid("500"));
    TryMode = true;
    EXPECT_FALSE(v->isValid("500"));
    EXPECT_TRUE(v->isValid("7"));
    delete v;
}

TEST_F(DesignValidatorsTest, AFilterDefinitionIsCompletedAndParsed)
{
    // The typed text has no brackets; the dialog completes it to a set definition before it is
    // parsed.
    term->pushText("'a'..'z'");
    term->pushKey(kbEnter);
    auto* v = dynamic_cast<TDesignFilterValidator*>(NewDesignValidator(vcFilter));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Rec.CharsText.get(), "['a'..'z']");
    EXPECT_TRUE(v->validChars.has('q'));
    EXPECT_FALSE(v->validChars.has('Q'));
    // The eight numbers after the text cover the 256 codes, 32 to a group. 134217726 is 2^27 - 2,
    // bits 1 to 26: in the fourth group (codes 96 to 127) 'a' (97) is bit 1 and 'z' (122) is bit
    // 26.
    EXPECT_EQ(linesOf(v), "  2 \"PFilterValidator\"\r\n  \"['a'..'z']\" 0 0 0 134217726 0 0 0 0\r\n");
    delete v;
    // The capital letters: bits 1 to 26 of the third group.
    TDesignFilterValidator capitals;
    capitals.Rec.CharsText.set("['A'..'Z']");
    EXPECT_EQ(linesOf(&capitals), "  2 \"PFilterValidator\"\r\n  \"['A'..'Z']\" 0 0 134217726 0 0 0 0 0\r\n");
}

TEST_F(DesignValidatorsTest, ABadSetDefinitionIsRefusedWithTheCursorAtTheError)
{
    std::string shown;
    int cursorAt = -1;
    std::string text;
    // The b is not quoted, so parsing fails. After the message box the dialog stays open, and the
    // queued action reads the focused line's text and cursor.
    term->pushText("['a', b]");
    term->pushKey(kbEnter);
    answerBox(shown);
    term->pushAction([&] {
        if (TInputLine* line = focusedLine()) {
            cursorAt = line->curPos;
            text = line->data;
        }
    });
    term->pushKey(kbEsc);
    EXPECT_EQ(NewDesignValidator(vcFilter), nullptr);
    EXPECT_TRUE(onScreenIn(shown, "Syntax error in set definition")) << shown;
    EXPECT_EQ(text, "['a', b]");
    EXPECT_EQ(cursorAt, 6); // on the b
}

TEST_F(DesignValidatorsTest, TheSetDefinitionValidatorCompletesTheText)
{
    struct Case {
        const char* typed;
        const char* completed;
    };
    const Case cases[] = {
        {"", "[]"}, {"'a'", "['a']"}, {"['a'   ", "['a']"}, {"'a']", "['a']"}, {"[]", "[]"}};
    // Completed adds a missing bracket at either end and drops trailing blanks; an empty text
    // becomes the empty set "[]".
    for (const Case& c : cases) EXPECT_EQ(TSetDefinitionValidator::Completed(c.typed), c.completed) << c.typed;
    // The line's maximum length is 6, so the validator completes the line's own text and also
    // checks that the completed form fits.
    TInputLine line(TRect(0, 0, 20, 1), 6);
    TSetDefinitionValidator v(&line);
    line.data = "'a', 'b'"; // completed it would be too long for the line
    // Completed, "'a', 'b'" would become "['a', 'b']", 10 characters, which is over the limit of
    // 6, so it is refused. "['a']" has 5 characters and is written back into the line.
    EXPECT_FALSE(v.isValid(""));
    line.data = "'a'";
    EXPECT_TRUE(v.isValid(""));
    EXPECT_EQ(line.data, "['a']");
}

TEST_F(DesignValidatorsTest, APictureMustHaveEntryAndMustCompile)
{
    std::string empty, bad;
    // The first Enter, on an empty line, brings the "must have entry" box; the second, on an
    // unclosed bracket, brings the format error. Each answerBox closes its box, and the dialog
    // stays open for the next try.
    term->pushKey(kbCtrlY);
    term->pushKey(kbEnter);
    answerBox(empty);
    term->pushText("[###");
    term->pushKey(kbEnter);
    answerBox(bad);
    term->pushKey(kbCtrlY);
    term->pushText("###-##");
    term->pushKey(kbTab);
    term->pushKey(kbTab);
    term->pushKey(kbSpace); // Auto Fill
    term->pushKey(kbEnter);
    // The call comes after all input is queued. Only the third attempt passes, so the validator is
    // built from "###-##" with Auto Fill marked, which the script shows as the 1 before the
    // picture.
    auto* v = dynamic_cast<TDesignPictureValidator*>(NewDesignValidator(vcPicture));
    EXPECT_TRUE(onScreenIn(empty, "Picture String must have entry")) << empty;
    EXPECT_TRUE(onScreenIn(bad, "Picture String has a format error")) << bad;
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getPicture(), "###-##");
    EXPECT_TRUE(v->options & voFill);
    EXPECT_EQ(v->status, vsOk);
    EXPECT_EQ(linesOf(v), "  0 \"PPXPictureValidator\"\r\n  1 \"###-##\"\r\n");
    delete v;
}

TEST_F(DesignValidatorsTest, DefaultsOfTheOtherKinds)
{
    // With the defaults accepted, a picture validator gets "*@" without auto fill, and a lookup
    // validator writes Nil for its empty string list.
    term->pushKey(kbEnter);
    TValidator* picture = NewDesignValidator(vcPicture);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(linesOf(picture), "  0 \"PPXPictureValidator\"\r\n  0 \"*@\"\r\n");
    term->pushKey(kbEnter);
    TValidator* lookup = NewDesignValidator(vcLookup);
    ASSERT_NE(lookup, nullptr);
    EXPECT_EQ(linesOf(lookup), "  3 \"PStringLookupValidator\"\r\n  \"Nil\"\r\n");
    // The lookup holds no strings: in try mode it refuses every entry.
    EXPECT_TRUE(lookup->isValid("x"));
    TryMode = true;
    EXPECT_FALSE(lookup->isValid("x"));
    // ValidatorKind gives the design validators' script numbers (0 for picture, 3 for lookup) and
    // 4 for a plain Turbo Vision validator or for null.
    EXPECT_EQ(ValidatorKind(picture), 0);
    EXPECT_EQ(ValidatorKind(lookup), 3);
    TRangeValidator plain(1, 2);
    EXPECT_EQ(ValidatorKind(&plain), 4);
    EXPECT_EQ(ValidatorKind(nullptr), 4);
    delete picture;
    delete lookup;
}

TEST_F(DesignValidatorsTest, ConversionFromTurboVisionValidators)
{
    // The set holds the digits and the quote. The quote is written doubled inside its own quotes,
    // and reading the text back with ParseCharSet must give the same set.
    TCharSet set;
    set.addRange('0', '9');
    set += '\'';
    TFilterValidator filter(set);
    TValidator* f = DesignValidatorFrom(&filter);
    auto* df = dynamic_cast<TDesignFilterValidator*>(f);
    ASSERT_NE(df, nullptr);
    EXPECT_EQ(df->Rec.CharsText.get(), "['''', '0'..'9']");
    TCharSet back;
    EXPECT_TRUE(ParseCharSet(df->Rec.CharsText.get(), back));
    EXPECT_EQ(back, set);

    TRangeValidator range(-5, 5);
    TValidator* r = DesignValidatorFrom(&range);
    auto* dr = dynamic_cast<TDesignRangeValidator*>(r);
    ASSERT_NE(dr, nullptr);
    EXPECT_EQ(dr->min, -5);
    // A plain range validator converts with transfer method 1.
    EXPECT_EQ(dr->Rec.TransferMethod, 1);

    TPXPictureValidator picture("##", true);
    TValidator* p = DesignValidatorFrom(&picture);
    ASSERT_NE(dynamic_cast<TDesignPictureValidator*>(p), nullptr);
    EXPECT_EQ(linesOf(p), "  0 \"PPXPictureValidator\"\r\n  1 \"##\"\r\n");

    // The lookup's strings are not carried over: the converted design lookup holds no collection.
    TStringLookupValidator lookup(new TStringCollection(2, 2));
    TValidator* l = DesignValidatorFrom(&lookup);
    ASSERT_NE(dynamic_cast<TDesignLookupValidator*>(l), nullptr);
    EXPECT_EQ(dynamic_cast<TDesignLookupValidator*>(l)->strings, nullptr);

    // A copy of a design validator keeps its record.
    dr->Rec.TypeName.set("PMyRange");
    // Converting a design validator copies its whole record, including a type name set by hand, so
    // both write the same script lines.
    TValidator* copy = DesignValidatorFrom(dr);
    EXPECT_EQ(dynamic_cast<TDesignRangeValidator*>(copy)->Rec.TypeName.get(), "PMyRange");
    EXPECT_EQ(linesOf(copy), linesOf(dr));
    for (TValidator* v : {f, r, p, l, copy}) delete v;
}

TEST_F(DesignValidatorsTest, AManyPiecedSetIsCutInItsTextButWhollyInTheScript)
{
    TCharSet set;
    // Stepping by 2 from 'A' (65) stops at 'y' (121), giving 29 odd codes. The set's written text
    // is cut to 100 characters, while the script still carries every code.
    for (int c = 'A'; c <= 'z'; c += 2) set += static_cast<uchar>(c);
    TFilterValidator filter(set);
    TValidator* f = DesignValidatorFrom(&filter);
    const std::string lines = linesOf(f);
    EXPECT_EQ(dynamic_cast<TDesignFilterValidator*>(f)->Rec.CharsText.get().size(), 100u);
    // Bytes 8 to 15 hold 'A' (65) to 'y' (121): every odd code.
    EXPECT_NE(lines.find(" 0 0 -1431655766 44739242 0 0 0 0\r\n"), std::string::npos) << lines;
    delete f;
}

} // namespace
