/*
 * Checks HexForm and ParseLong on int32 values. HexForm gives a $-prefixed upper-case hex form,
 * with a leading minus for negatives. ParseLong takes decimal or $-hex text with leading blanks
 * and one sign, and rejects trailing characters and values outside the 32-bit range. The
 * round-trip test shows that every HexForm result parses back to its number.
 */
#include "runtime/longnumber.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct HexCase {
    int32 n;
    const char* text;
};

TEST(LongNumber, HexForm)
{
    // INT32_MIN is expected as -$80000000, a minus and its magnitude, and not as its bit pattern
    // $80000000.
    const HexCase cases[] = {{255, "$FF"},
                             {0, "$0"},
                             {-31, "-$1F"},
                             {16, "$10"},
                             {INT32_MAX, "$7FFFFFFF"},
                             {INT32_MIN, "-$80000000"}};
    for (const auto& c : cases) EXPECT_EQ(HexForm(c.n), c.text) << c.n;
}

struct ParseCase {
    const char* text;
    bool ok;
    int32 value;
};

TEST(LongNumber, ParseFollowsTheNumberSyntax)
{
    // Unsigned hex reads as the 32-bit pattern, so $FFFFFFFF gives -1, while $100000000 no longer
    // fits and fails.
    const ParseCase cases[] = {
        {"12", true, 12},          {"  12", true, 12},        {"+5", true, 5},
        {"-5", true, -5},          {"$FF", true, 255},        {"$ff", true, 255},
        {"-$1F", true, -31},       {"$FFFFFFFF", true, -1},   {"$000000FF", true, 255},
        {"-2147483648", true, INT32_MIN}, {"2147483647", true, INT32_MAX},
        {"", false, 0},            {"-", false, 0},           {"$", false, 0},
        {"12a", false, 0},         {"12 ", false, 0},         {"2147483648", false, 0},
        {"-2147483649", false, 0}, {"$100000000", false, 0},  {"$G", false, 0},
        {"+-1", false, 0},         {"1.5", false, 0},
    };
    for (const auto& c : cases) {
        // v starts at a value no case expects, so a successful parse that left v alone would fail
        // the check; after a failed parse v is not checked.
        int32 v = 12345;
        EXPECT_EQ(ParseLong(c.text, v), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(v, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(LongNumber, HexFormParsesBack)
{
    for (int32 n : {0, 1, -1, 255, -31, 65536, INT32_MAX, INT32_MIN}) {
        int32 v = 0;
        ASSERT_TRUE(ParseLong(HexForm(n), v)) << n;
        EXPECT_EQ(v, n);
    }
}

}
