/*
 * Tests TPXPictureValidator on top of picture matching. The autoFill constructor argument sets
 * voFill, which lets isValidInput append literals unless suppressFill is passed. isValidInput
 * rejects only errors and may change case, while isValid needs a complete match and never fills.
 * An empty picture checks nothing. A bad picture sets vsSyntax and is reported once through the
 * hook, and setPicture with a good picture clears that state.
 */
#include "tv/validators/pxpicture.h"

#include <gtest/gtest.h>

#include "messagehook.h"

namespace {

TEST(PXPictureValidator, AutoFillOptionControlsFillingWhileTyping)
{
    TPXPictureValidator filling("###-####", true);
    EXPECT_EQ(filling.options & voFill, voFill);
    std::string s = "555";
    EXPECT_TRUE(filling.isValidInput(s, false));
    EXPECT_EQ(s, "555-");

    s = "555";
    EXPECT_TRUE(filling.isValidInput(s, true)) << "suppressFill";
    EXPECT_EQ(s, "555");

    TPXPictureValidator plain("###-####", false);
    EXPECT_EQ(plain.options & voFill, 0);
    s = "555";
    EXPECT_TRUE(plain.isValidInput(s, false));
    EXPECT_EQ(s, "555");
}

TEST(PXPictureValidator, IsValidInputRejectsOnlyErrorsAndUpCases)
{
    TPXPictureValidator v("&&-##", false);
    std::string s = "ab";
    EXPECT_TRUE(v.isValidInput(s, false));
    // The text is upper-cased in place even though the match is still incomplete.
    EXPECT_EQ(s, "AB");
    s = "a1";
    EXPECT_FALSE(v.isValidInput(s, false));
    s = "";
    // Empty input matches as prEmpty, which isValidInput accepts.
    EXPECT_TRUE(v.isValidInput(s, false)) << "an empty line can still be typed into";
}

TEST(PXPictureValidator, IsValidNeedsACompleteMatch)
{
    // The picture the multi check box dialog uses for "at least two characters".
    TPXPictureValidator v("@@*@", false);
    struct Case {
        const char* text;
        bool valid;
    };
    // The '*' may repeat zero times, so "@@*@" needs at least two characters, and spaces count as
    // characters.
    const Case cases[] = {{"", false}, {"a", false}, {"ab", true}, {"abc", true}, {"a b c", true}};
    for (const Case& c : cases)
        EXPECT_EQ(v.isValid(c.text), c.valid) << c.text;

    TPXPictureValidator phone("[(###) ]###-####", true);
    EXPECT_TRUE(phone.isValid("555-1234"));
    EXPECT_TRUE(phone.isValid("(555) 555-1234"));
    EXPECT_FALSE(phone.isValid("555-123"));
    // "555" is only incomplete, and isValid does not append the "-" that typing would add.
    EXPECT_FALSE(phone.isValid("555")) << "isValid does not fill";
}

TEST(PXPictureValidator, EmptyPictureChecksNothing)
{
    TPXPictureValidator v("", true);
    EXPECT_EQ(v.status, vsOk);
    std::string s = "anything at all";
    EXPECT_TRUE(v.isValidInput(s, false));
    EXPECT_EQ(s, "anything at all");
    EXPECT_TRUE(v.isValid(""));
    EXPECT_TRUE(v.isValid("x"));
}

TEST(PXPictureValidator, BadPictureSetsSyntaxStatusAndIsReported)
{
    MessageCapture capture;
    TPXPictureValidator v("{#", false);
    EXPECT_EQ(v.status, vsSyntax);
    EXPECT_FALSE(v.syntaxCheck());
    std::string s = "1";
    EXPECT_EQ(v.picture(s, false), prSyntax);
    EXPECT_FALSE(v.valid("1"));
    ASSERT_EQ(capture.messages().size(), 1u);
    // The message joins its fixed text and the picture with a newline.
    EXPECT_EQ(capture.messages()[0], "Error in picture format:\n{#");
    EXPECT_EQ(capture.options()[0], validatorMessageOptions);

    v.setPicture("{#}");
    EXPECT_EQ(v.status, vsOk);
    EXPECT_TRUE(v.syntaxCheck());
    EXPECT_EQ(v.getPicture(), "{#}");
    EXPECT_TRUE(v.valid("1"));
    // After setPicture with a good picture, valid succeeds and no further message is added.
    EXPECT_EQ(capture.messages().size(), 1u);
}

TEST(PXPictureValidator, ValidReportsNonConformingInput)
{
    MessageCapture capture;
    TPXPictureValidator v("###", false);
    EXPECT_TRUE(v.valid("123"));
    EXPECT_TRUE(capture.messages().empty());
    EXPECT_FALSE(v.valid("12"));
    ASSERT_EQ(capture.messages().size(), 1u);
    EXPECT_EQ(capture.messages()[0], "Input does not conform to picture:\n###");
}

TEST(PXPictureValidator, ErrorWithoutHookShowsNothing)
{
    auto saved = validatorMessageHook;
    validatorMessageHook = nullptr;
    TPXPictureValidator v("#", false);
    EXPECT_FALSE(v.valid("x"));
    // With no hook, validatorMessage returns 0 and valid still fails without showing anything.
    EXPECT_EQ(validatorMessage("text"), 0);
    validatorMessageHook = saved;
}

} // namespace
