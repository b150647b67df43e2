// Matching of inputs against pictures: each case gives the picture, the input,
// whether literals are filled in, the result and the input afterwards.
#include "tv/validators/pictureprogram.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One case holds the picture, the starting input, the fill flag, the expected result and the
// expected text after matching.
struct PicCase {
    const char* pic;
    const char* input;
    bool fill;
    TPicResult result;
    const char* output;
};

std::ostream& operator<<(std::ostream& os, const PicCase& c)
{
    return os << "picture \"" << c.pic << "\" input \"" << c.input << "\"" << (c.fill ? " (fill)" : "");
}

// A fresh program is built for each case, so one case's input edits cannot carry over to the next.
void runCases(const PicCase* begin, const PicCase* end)
{
    for (const PicCase* c = begin; c != end; ++c) {
        TPictureProgram program(c->pic);
        std::string s = c->input;
        EXPECT_EQ(program.match(s, c->fill), c->result) << *c;
        EXPECT_EQ(s, c->output) << *c;
    }
}

#define RUN_CASES(table) runCases(std::begin(table), std::end(table))

TEST(PictureMatch, SingleCharacterOperators)
{
    // '&' upper-cases letters, while '!' upper-cases and accepts any character. The non-ASCII byte
    // is therefore refused by '?' but passed unchanged by '!', and '@' accepts anything, space
    // included.
    const PicCase cases[] = {
        {"###", "123", false, prComplete, "123"},
        {"###", "12", false, prIncomplete, "12"},
        {"###", "12a", false, prError, "12a"},
        {"###", "1234", false, prError, "1234"},
        {"###", "", false, prEmpty, ""},
        {"??", "aB", false, prComplete, "aB"},
        {"??", "a1", false, prError, "a1"},
        {"?", "\xE4", false, prError, "\xE4"}, // letters are ASCII letters
        {"&&", "ab", false, prComplete, "AB"},
        {"&", "1", false, prError, "1"},
        {"!!!", "a1-", false, prComplete, "A1-"},
        {"!", "\xE4", false, prComplete, "\xE4"},
        {"@@", "a-", false, prComplete, "a-"},
        {"@", " ", false, prComplete, " "},
        // Literals match ignoring case and take the picture's case.
        {"ABC", "abc", false, prComplete, "ABC"},
        {"abc", "AbC", false, prComplete, "abc"},
        {"a-b", "a+b", false, prError, "a+b"},
        {" ", " ", false, prComplete, " "},
    };
    RUN_CASES(cases);
}

TEST(PictureMatch, LiteralEscapes)
{
    // ';' makes the next picture character a literal, so ";#;*" requires a literal '#' then a
    // literal '*'. "*3;#" repeats the escaped '#' three times, and ";a" writes "a" over typed "A"
    // because literals take the picture's case.
    const PicCase cases[] = {
        {";#;*", "#*", false, prComplete, "#*"},
        {";#;*", "1*", false, prError, "1*"},
        {"#;;", "1;", false, prComplete, "1;"},
        {";{#;}", "{5}", false, prComplete, "{5}"},
        {";,", ",", false, prComplete, ","},
        {";a", "A", false, prComplete, "a"},
        {"*3;#", "###", false, prComplete, "###"},
        {"*3;#", "#1", false, prError, "#1"},
        {"#;-#", "1", true, prIncomplete, "1-"},
    };
    RUN_CASES(cases);
}

TEST(PictureMatch, AutomaticFillOfLiterals)
{
    // Filling only appends after the end of the input and never inserts. "#-#" with "12" is
    // therefore an error, since '2' meets the literal '-'. For "(###) ###-####", "(555" gains ") "
    // and stops before the next '#'.
    const PicCase cases[] = {
        {"#-#", "1", true, prIncomplete, "1-"},
        {"#-#", "1", false, prIncomplete, "1"},
        {"#-#", "1-2", true, prComplete, "1-2"},
        {"#-#", "12", true, prError, "12"},
        {"(###) ###-####", "(555", true, prIncomplete, "(555) "},
        {"(###) ###-####", "(555) 123", true, prIncomplete, "(555) 123-"},
        {"(###) ###-####", "(555) 123-4567", true, prComplete, "(555) 123-4567"},
        {"(###) ###-####", "5", true, prError, "5"},
        // Filling runs through a whole word and completes it.
        {"#ABC", "1", true, prComplete, "1ABC"},
        {"#abc", "1A", true, prComplete, "1abc"},
        // Filling goes on past the end of a group.
        {"{#-}:#", "1", true, prIncomplete, "1-:"},
        // Nothing to fill on empty input.
        {"-#", "", true, prEmpty, ""},
        // The input ends where several things may come: nothing is filled.
        {"*#-", "12", true, prIncomplete, "12"},
        {"#[-#]", "1", true, prComplete, "1"},
        {"{#-,#/}", "1", true, prIncomplete, "1"},
    };
    RUN_CASES(cases);
}

TEST(PictureMatch, Repetition)
{
    // "*3#" needs exactly three digits and "*#" needs any number of them. "*0#x" skips the digit
    // entirely. "*2*3#" nests to six digits, and "*3[#]x" fails on four digits because only three
    // optional slots exist. "*#1" with "11" must give the second '1' back to the final literal.
    const PicCase cases[] = {
        {"*3#", "123", false, prComplete, "123"},
        {"*3#", "12", false, prIncomplete, "12"},
        {"*3#", "1234", false, prError, "1234"},
        {"*#", "12345", false, prComplete, "12345"},
        {"*#", "12a", false, prError, "12a"},
        {"*#", "", false, prEmpty, ""},
        {"&*?", "hello", false, prComplete, "Hello"},
        {"&*?", "h", false, prComplete, "H"},
        {"&*?", "h1", false, prError, "h1"},
        {"*&", "abc", false, prComplete, "ABC"},
        {"*12#", "123456789012", false, prComplete, "123456789012"},
        {"*12#", "12345678901", false, prIncomplete, "12345678901"},
        {"*0#x", "x", false, prComplete, "x"},
        {"*2{#-}", "1-2-", false, prComplete, "1-2-"},
        {"*2{#-}", "1-2", true, prComplete, "1-2-"},
        {"*2{#-}", "1", true, prIncomplete, "1-"},
        {"*2{#-}", "1-2-3", false, prError, "1-2-3"},
        {"*{#-}", "1", true, prComplete, "1-"},
        {"*{#-}#", "1-2", false, prComplete, "1-2"},
        {"*{#-}#", "1-2-3", false, prComplete, "1-2-3"},
        {"*2*3#", "123456", false, prComplete, "123456"},
        {"*2*3#", "12345", false, prIncomplete, "12345"},
        {"*[#]x", "12x", false, prComplete, "12x"},
        {"*3[#]x", "1234x", false, prError, "1234x"},
        {"*3[#]x", "x", false, prComplete, "x"},
        // A repetition can be followed by what it repeats.
        {"*#1", "11", false, prComplete, "11"},
    };
    RUN_CASES(cases);
}

TEST(PictureMatch, GroupsAndAlternatives)
{
    // With fill, "f" becomes "Feb" because only one alternative starts with it. "j" stays "J"
    // because "Jan", "Jun" and "Jul" differ at the next letter, and "ju" stops at "Ju" for the
    // same reason. "{#,##}#" with "123" must retry with the longer alternative before the last
    // digit.
    const PicCase cases[] = {
        {"{Jan,Feb,Mar}", "f", true, prComplete, "Feb"},
        {"{Jan,Feb,Mar}", "mA", false, prIncomplete, "Ma"},
        {"{Jan,Feb,Mar}", "x", false, prError, "x"},
        {"{Jan,Jun,Jul}", "j", true, prIncomplete, "J"},
        {"{Jan,Jun,Jul}", "ju", true, prIncomplete, "Ju"},
        {"{Jan,Jun,Jul}", "jul", true, prComplete, "Jul"},
        // Alternatives at the top level.
        {"#,??", "1", false, prComplete, "1"},
        {"#,??", "ab", false, prComplete, "ab"},
        {"#,??", "1a", false, prError, "1a"},
        // The earlier alternative decides how characters change.
        {"{&,@}", "a", false, prComplete, "A"},
        {"{@,&}", "a", false, prComplete, "a"},
        // A later, longer alternative is still found.
        {"{#,#-#}", "1-", false, prIncomplete, "1-"},
        {"{#,#-#}", "1-2", false, prComplete, "1-2"},
        {"{#,##}#", "12", false, prComplete, "12"},
        {"{#,##}#", "123", false, prComplete, "123"},
        // Nested groups.
        {"{#{-#,/#}}", "1-2", false, prComplete, "1-2"},
        {"{#{-#,/#}}", "1/2", false, prComplete, "1/2"},
        {"{#{-#,/#}}", "1", true, prIncomplete, "1"},
        {"{#{-#,/#}}", "1x", false, prError, "1x"},
        {"{{{#}}}", "5", false, prComplete, "5"},
        // Empty groups and empty alternatives.
        {"{}#", "1", false, prComplete, "1"},
        {"{#,}x", "x", false, prComplete, "x"},
        {"{#,}x", "1x", false, prComplete, "1x"},
        {"{#,}", "y", false, prError, "y"},
    };
    RUN_CASES(cases);
}

TEST(PictureMatch, OptionalParts)
{
    // An optional part is tried, but a path that completes wins. For "[&]@", "a" stays unchanged
    // as the '@', while "ab" becomes "Ab". For the phone picture, "(55" gets nothing filled,
    // whereas "(555" gets ") ".
    const PicCase cases[] = {
        {"#[#]", "1", false, prComplete, "1"},
        {"#[#]", "12", false, prComplete, "12"},
        {"#[#]", "123", false, prError, "123"},
        {"[(###) ]###-####", "555-1234", false, prComplete, "555-1234"},
        {"[(###) ]###-####", "(555) 555-1234", false, prComplete, "(555) 555-1234"},
        {"[(###) ]###-####", "(", false, prIncomplete, "("},
        {"[(###) ]###-####", "(55", true, prIncomplete, "(55"},
        {"[(###) ]###-####", "(555", true, prIncomplete, "(555) "},
        // Greedy optional part, but a complete match is preferred.
        {"[&]@", "a", false, prComplete, "a"},
        {"[&]@", "ab", false, prComplete, "Ab"},
        {"[#,?]x", "ax", false, prComplete, "ax"},
        {"[[#]-]#", "-1", false, prComplete, "-1"},
        {"[[#]-]#", "1-1", false, prComplete, "1-1"},
        {"[[#]-]#", "1", false, prComplete, "1"},
        {"*2{[#]-}", "--", false, prComplete, "--"},
        {"*2{[#]-}", "1-", true, prIncomplete, "1-"},
        {"*2{[#]-}", "1-2-", false, prComplete, "1-2-"},
    };
    RUN_CASES(cases);
}

TEST(PictureMatch, BadPicturesGiveSyntax)
{
    // Each of these has an unclosed or mismatched bracket, a dangling ';', a '*' with nothing to
    // repeat, or a repeat applied to a comma. The match returns prSyntax and leaves the input
    // untouched, even when it is empty.
    const char* const bad[] = {
        "{#", "#}", "[#", "#]", "{#]", "[#}", "{[#}]", "#;", ";", "*", "*3", "#*", "{*}", "[*3]", "*,#", "}", "]",
        "{{#}", "#}}",
    };
    for (const char* pic : bad) {
        TPictureProgram program(pic);
        EXPECT_FALSE(program.isValid()) << pic;
        std::string s = "1";
        EXPECT_EQ(program.match(s, true), prSyntax) << pic;
        EXPECT_EQ(s, "1") << pic;
        s.clear();
        EXPECT_EQ(program.match(s, true), prSyntax) << pic;
    }
    // An empty picture, empty groups, an empty alternative, an escaped ';' or '*', and a repeat of
    // a repeat all parse.
    const char* const good[] = {"", "{}", "[]", "{,}", "*{}", ";;", "*;*", "**#", "{#},{#}"};
    for (const char* pic : good)
        EXPECT_TRUE(TPictureProgram(pic).isValid()) << pic;
}

TEST(PictureMatch, DetailedResultsKeepAmbiguity)
{
    struct Case {
        const char* pic;
        const char* input;
        bool fill;
        TPicResult detailed;
    };
    // matchDetailed keeps results that match folds away. "*#" and "#[#]" with "1" give prAmbiguous
    // here but prComplete from match. "##" with "1" gives prIncompNoFill because the next item is
    // a digit slot that fill cannot supply.
    const Case cases[] = {
        {"*#", "1", false, prAmbiguous},
        {"#[#]", "1", false, prAmbiguous},
        {"#", "1", false, prComplete},
        {"#-#", "1", false, prIncomplete},
        {"{Jan,Jun}", "J", true, prIncompNoFill},
        {"##", "1", true, prIncompNoFill},
    };
    for (const Case& c : cases) {
        std::string s = c.input;
        EXPECT_EQ(TPictureProgram(c.pic).matchDetailed(s, c.fill), c.detailed) << c.pic << " / " << c.input;
    }
}

TEST(PictureMatch, InputLongerThanAPascalStringIsAnError)
{
    TPictureProgram program("*@");
    // 255 characters is the most the matcher takes; the 256th makes the result prError.
    std::string s(255, 'x');
    EXPECT_EQ(program.match(s, false), prComplete);
    s += 'x';
    EXPECT_EQ(program.match(s, false), prError);
}

TEST(PictureMatch, FillingStopsAt255Characters)
{
    TPictureProgram program("*300-");
    std::string s = "-";
    // Filling "*300-" grows the input to 255 dashes and then stops, so the result stays
    // prIncomplete.
    EXPECT_EQ(program.match(s, true), prIncomplete);
    EXPECT_EQ(s, std::string(255, '-'));
}

// These pictures would loop or backtrack without end in a naive matcher;
// each must give its answer.
TEST(PictureMatch, PathologicalPicturesFinish)
{
    const std::string digits(255, '7');
    // "*{}" repeats an empty group and must still end, giving an error for "a". A count of
    // 99999999999999 still gives prIncomplete for two digits. "*255*255*255*255#" asks for far
    // more than 255 digits, so the result is prIncomplete.
    const PicCase cases[] = {
        {"*{*{*{*#}}}", digits.c_str(), false, prComplete, digits.c_str()},
        {"*{}", "a", false, prError, "a"},
        {"*[*[#]]", "123", false, prComplete, "123"},
        {"*{[#],[?]}", "a1b2c3", false, prComplete, "a1b2c3"},
        {"*{#,#,#,#}*{#,#}x", "12345678", false, prIncomplete, "12345678"},
        {"*99999999999999#", "12", false, prIncomplete, "12"},
        {"*255*255*255*255#", digits.c_str(), false, prIncomplete, digits.c_str()},
        {"*{*#}#", "123", false, prComplete, "123"},
    };
    RUN_CASES(cases);

    // Nesting too deep to be a real picture is refused, not recursed into.
    std::string deep = std::string(70, '{') + "#" + std::string(70, '}');
    // 70 nested groups are refused while 60 are accepted; 100 chained stars and 100000 nested
    // brackets are refused too.
    EXPECT_FALSE(TPictureProgram(deep).isValid());
    std::string ok = std::string(60, '{') + "#" + std::string(60, '}');
    EXPECT_TRUE(TPictureProgram(ok).isValid());
    EXPECT_FALSE(TPictureProgram(std::string(100, '*') + "#").isValid());
    EXPECT_FALSE(TPictureProgram(std::string(100000, '[') + std::string(100000, ']')).isValid());

    // A picture whose program would be huge is refused as well.
    EXPECT_FALSE(TPictureProgram("*255{*255{*255[#]}}").isValid());

    // A long but flat picture works.
    const std::string longPic(5000, '#');
    // 5000 '#' is flat and accepted, but 255 digits can never complete it, so the result is
    // prIncomplete.
    TPictureProgram flat(longPic);
    ASSERT_TRUE(flat.isValid());
    std::string s = digits;
    EXPECT_EQ(flat.match(s, false), prIncomplete);
}

} // namespace
