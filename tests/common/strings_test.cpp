/*
 * Tests small string helpers: trimming blanks, removing tildes, ASCII-only upper-casing and
 * comparison, a 1-based substring search, and upper-case hex formatting of a byte and a word.
 */
#include "common/strings.h"

#include <gtest/gtest.h>

namespace {

struct TrimCase {
    std::string in, out;
};

TEST(TrimBlanks, RemovesControlCharactersAndSpacesAtBothEndsOnly)
{
    // The rows show that every character up to and including space (0x00–0x20) counts as a blank
    // at either end. DEL and characters above 0x7F are kept, and so is anything between the first
    // and last non-blank character.
    const TrimCase cases[] = {
        {"", ""},
        {"   ", ""},
        {"abc", "abc"},
        {"  abc  ", "abc"},
        {"\tabc\r\n", "abc"},
        {std::string("\x01\x1F a b \x20", 8), "a b"},
        {"a\tb", "a\tb"},
        {" a \t b ", "a \t b"},
        {"\x7F" "a", "\x7F" "a"},           // DEL (127) is not a blank
        {"\xA0" "a" "\xFF", "\xA0" "a" "\xFF"}, // high characters are kept
        {std::string("\0a\0", 3), "a"},
    };
    for (const TrimCase& c : cases)
        EXPECT_EQ(TrimBlanks(c.in), c.out) << "input of length " << c.in.size();
}

TEST(StripTildes, RemovesEveryTilde)
{
    EXPECT_EQ(StripTildes("~O~k"), "Ok");
    EXPECT_EQ(StripTildes("C~l~ass Name"), "Class Name");
    EXPECT_EQ(StripTildes("~~~"), "");
    EXPECT_EQ(StripTildes("plain"), "plain");
    EXPECT_EQ(StripTildes(""), "");
}

TEST(UpperCaseStr, ChangesOnlyAsciiLettersInPlace)
{
    std::string s = "abc xyz 09 AZ {}`@ \xE4\xE9";
    UpperCaseStr(s);
    // Only a–z change. "{}`@" sit next to the letters in ASCII and stay as they are, and so do the
    // bytes above 0x7F.
    EXPECT_EQ(s, "ABC XYZ 09 AZ {}`@ \xE4\xE9");
    std::string empty;
    UpperCaseStr(empty);
    EXPECT_EQ(empty, "");
}

struct SameTextCase {
    std::string a, b;
    bool same;
};

TEST(SameText, ComparesIgnoringAsciiCase)
{
    const SameTextCase cases[] = {
        {"", "", true},
        {"cmOK", "CMok", true},
        {"hcNoContext", "HCNOCONTEXT", true},
        {"abc", "abcd", false},
        {"abcd", "abc", false},
        {"abc", "abd", false},
        {"[", "{", false},        // '{' is not the lower case of '['
        {"\xE4", "\xC4", false},  // no upper-casing beyond ASCII
        {"a b", "A B", true},
    };
    for (const SameTextCase& c : cases)
        EXPECT_EQ(SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
}

struct PosCase {
    std::string sub, s;
    int start, pos;
};

TEST(PosFrom, FindsOneBasedPositionFromStart)
{
    // Positions are 1-based and 0 means not found. A start below 1 counts as 1. A match must fit
    // entirely from start on, so "abc" from 5 in a 6-character string gives 0.
    const PosCase cases[] = {
        {"b", "abcabc", 1, 2},
        {"b", "abcabc", 2, 2},
        {"b", "abcabc", 3, 5},
        {"b", "abcabc", 6, 0},
        {"c", "abcabc", 6, 6},
        {"abc", "abcabc", 0, 1},   // start below 1 counts as 1
        {"abc", "abcabc", -7, 1},
        {"abc", "abcabc", 2, 4},
        {"abc", "abcabc", 5, 0},   // would run past the end
        {"x", "abcabc", 1, 0},
        {"b", "abcabc", 7, 0},     // start past the end
        {"b", "abcabc", 1000, 0},
        {"", "abc", 1, 0},         // an empty Sub is never found
        {"a", "", 1, 0},
        {"..", "..\\PLAN", 1, 1},
    };
    for (const PosCase& c : cases)
        EXPECT_EQ(PosFrom(c.sub, c.s, c.start), c.pos) << c.sub << " in " << c.s << " from " << c.start;
}

TEST(Hex, UpperCaseDigitsHighByteFirst)
{
    EXPECT_EQ(HexByte(0x00), "00");
    EXPECT_EQ(HexByte(0x0A), "0A");
    EXPECT_EQ(HexByte(0xAB), "AB");
    EXPECT_EQ(HexByte(0xFF), "FF");
    EXPECT_EQ(HexWord(0x0000), "0000");
    EXPECT_EQ(HexWord(0x012C), "012C");
    EXPECT_EQ(HexWord(0xBEEF), "BEEF");
    EXPECT_EQ(HexWord(0x00FF), "00FF");
    // The high byte comes first, so 0xFF00 gives "FF00" and 0x00FF gives "00FF".
    EXPECT_EQ(HexWord(0xFF00), "FF00");
}

} // namespace
