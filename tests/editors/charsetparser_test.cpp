// The set-definition parser: every syntax rule, every message and the
// position at which it is reported, and writing a set back as a definition.
#include "editors/charsetparser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TCharSet setOf(std::initializer_list<std::pair<int, int>> ranges)
{
    TCharSet s;
    for (auto [lo, hi] : ranges) s.addRange(static_cast<uchar>(lo), static_cast<uchar>(hi));
    return s;
}

struct Good {
    const char* text;
    TCharSet want;
};

TEST(ParseCharSet, ValidDefinitions)
{
    const Good cases[] = {
        {"['a'..'z']", setOf({{'a', 'z'}})},
        {"'a'..'z'", setOf({{'a', 'z'}})},                // brackets are optional
        {"['a'..'z'", setOf({{'a', 'z'}})},               // the closing one too
        {"[#65..#$5A]", setOf({{'A', 'Z'}})},             // decimal and hexadecimal numbers
        {"[#$5a]", setOf({{'Z', 'Z'}})},                  // hex digits in either case
        {"[^A..^Z]", setOf({{1, 26}})},                   // control letters
        {"[^a, ^z]", setOf({{1, 1}, {26, 26}})},          // in either case
        {"['0'..'9', 'A'..'Z']", setOf({{'0', '9'}, {'A', 'Z'}})},
        {"['a' 'b']", setOf({{'b', 'b'}})},               // without a comma the first item is dropped
        {"[]", TCharSet()},
        {"", TCharSet()},
        {"  [ 'a' , ' ' ]  ", setOf({{'a', 'a'}, {' ', ' '}})}, // blanks between tokens; a quoted blank
        {"['''']", setOf({{'\'', '\''}})},                // the quote as four quotes
        {"['A', 'a']", setOf({{'A', 'A'}, {'a', 'a'}})},  // quoted characters keep their case
        {"[#0..#255]", setOf({{0, 255}})},
        {"[#000000000000065]", setOf({{'A', 'A'}})},      // fifteen digits
        {"[#0000000000000650]", setOf({{'A', 'A'}})},     // only the first fifteen count
        {"['a'..'a']", setOf({{'a', 'a'}})},
        {"['x',]", setOf({{'x', 'x'}})},                  // a comma before the closing bracket
    };
    for (const Good& c : cases) {
        TCharSet got = setOf({{'!', '!'}});
        TCharSetError error;
        EXPECT_TRUE(ParseCharSet(c.text, got, &error)) << c.text << ": " << error.message;
        EXPECT_EQ(got, c.want) << c.text;
        EXPECT_EQ(error.message, "") << c.text;
    }
}

struct Bad {
    const char* text;
    const char* message;
    // From 1, of the character after the one at which the error was found:
    // a number is judged once it has been read, at the character after it.
    int position;
};

TEST(ParseCharSet, ErrorsWithTheirPositions)
{
    const Bad cases[] = {
        {"[a]", "Syntax error", 3},         // a letter outside quotes
        {"[(]", "Syntax error", 3},
        {"['a'-'b']", "Syntax error", 6},   // "-" starts no token
        {"['a'] x", "Syntax error", 8},     // the x cannot start a token
        {"[''']", "Quote expected", 6},     // two quotes and a third, then no closing quote
        {"['']", "Quote error", 5},         // an empty item
        {"['ab']", "Quote expected", 5},    // a quoted character not closed right after it
        {"[#$]", "Hex number expected", 5},
        {"[#$G]", "Hex number expected", 5},
        {"[#256]", "Bad number format", 7}   ,
        {"[#$100]", "Bad number format", 7},
        {"[#9999999999999999999]", "Bad number format", 23},
        {"[65]", "Improper item", 5},       // a bare number
        {"[^1]", "Improper item", 4},       // "^" not followed by a letter
        {"[#'a']", "Improper item", 7},     // "#" followed by no number
        {"[.]", "Improper item", 4},
        {"[!]", "Improper item", 4},
        {"['z'..'a']", "Wrong order", 11},
        {"['a'],", "End expected", 7},      // something after the closing bracket
        {"['a']]", "End expected", 7},
    };
    for (const Bad& c : cases) {
        const TCharSet before = setOf({{'!', '!'}});
        TCharSet got = before;
        TCharSetError error;
        EXPECT_FALSE(ParseCharSet(c.text, got, &error)) << c.text;
        EXPECT_EQ(error.message, c.message) << c.text;
        EXPECT_EQ(error.position, c.position) << c.text;
        EXPECT_EQ(got, before) << c.text << ": a refused definition leaves the set alone";
    }
}

TEST(ParseCharSet, OnlyTheFirstErrorCounts)
{
    TCharSet s;
    TCharSetError error;
    EXPECT_FALSE(ParseCharSet("[#999, 'z'..'a'] x", s, &error));
    EXPECT_EQ(error.message, "Bad number format");
    EXPECT_EQ(error.position, 7);
}

TEST(CharSetText, WritesRunsAndEachFormOfCharacter)
{
    struct Case {
        TCharSet set;
        const char* text;
    };
    const Case cases[] = {
        {setOf({{'0', '9'}, {'A', 'Z'}}), "['0'..'9', 'A'..'Z']"},
        {setOf({{0, 255}}), "[#0..#255]"},
        {TCharSet(), "[]"},
        {setOf({{1, 1}, {26, 27}, {31, 32}}), "[^A, ^Z..#27, #31..' ']"},
        {setOf({{'\'', '\''}}), "['''']"},
        {setOf({{'a', 'a'}, {'c', 'c'}}), "['a', 'c']"},
        {setOf({{127, 128}, {250, 255}}), "[#127..#128, #250..#255]"},
        {setOf({{255, 255}}), "[#255]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharSetText(c.set), c.text);
        // What is written parses back to the same set.
        TCharSet back;
        EXPECT_TRUE(ParseCharSet(CharSetText(c.set), back)) << c.text;
        EXPECT_EQ(back, c.set) << c.text;
    }
}

TEST(CharSetText, IsCutAtOneHundredCharacters)
{
    TCharSet every2nd;
    for (int c = 'A'; c < 256; c += 2) every2nd += static_cast<uchar>(c);
    const std::string text = CharSetText(every2nd);
    EXPECT_EQ(text.size(), 100u);
    EXPECT_EQ(text.substr(0, 16), "['A', 'C', 'E', ");
}

} // namespace
