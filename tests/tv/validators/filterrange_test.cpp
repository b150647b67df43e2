/*
 * Tests the character-set filter and the range validator. TCharSet stores one bit per byte value,
 * eight values to a byte with the lowest value in bit 0. The filter checks each character against
 * that set, both while typing and on a full check. The range validator adds digit and sign rules,
 * parses signed 32-bit values, and reports limits through the captured message hook. Its transfer
 * moves a 32-bit number only when voTransfer is set.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "messagehook.h"
#include "tv/validators/filter.h"
#include "tv/validators/range.h"

namespace {

TEST(CharSet, BitsFollowThePascalSetLayout)
{
    TCharSet set('A', 'Z');
    EXPECT_TRUE(set.has('A'));
    EXPECT_TRUE(set.has('Z'));
    EXPECT_FALSE(set.has('@'));
    EXPECT_FALSE(set.has('['));
    // 'A' is 65, which is byte 8 bit 1, so bits 1 to 7 give 0xFE. 'Z' is 90, which is byte 11 bit
    // 2, so bits 0 to 2 ('X', 'Y', 'Z') give 0x07.
    EXPECT_EQ(set.bytes[8], 0xFE);
    EXPECT_EQ(set.bytes[9], 0xFF);
    EXPECT_EQ(set.bytes[10], 0xFF);
    EXPECT_EQ(set.bytes[11], 0x07);
    set -= 'A';
    // Removing 'A' clears bit 1 of byte 8, so 0xFE becomes 0xFC.
    EXPECT_EQ(set.bytes[8], 0xFC);
    set += uchar(255);
    // The value 255 sits in the last byte, 31, at its top bit 7.
    EXPECT_EQ(set.bytes[31], 0x80);
    EXPECT_TRUE(set.has(char(0xFF)));
    TCharSet all(0, 255);
    for (uchar b : all.bytes)
        EXPECT_EQ(b, 0xFF);
    // A range whose low end is above its high end adds nothing and compares equal to an empty set.
    EXPECT_EQ(TCharSet(5, 4), TCharSet());
}

TEST(FilterValidator, AcceptsOnlyCharactersOfTheSet)
{
    MessageCapture capture;
    TFilterValidator v(TCharSet('0', '9'));
    struct Case {
        std::string text;
        bool valid;
    };
    // The two-character string whose second character is NUL is rejected, because the NUL counts
    // as a character outside the digit set rather than ending the text.
    const Case cases[] = {
        {"", true}, {"0123456789", true}, {"12a", false}, {" 1", false}, {std::string("1\0", 2), false},
    };
    for (const Case& c : cases) {
        std::string s = c.text;
        EXPECT_EQ(v.isValidInput(s, false), c.valid) << c.text;
        // The filter never rewrites the text, even when it rejects it.
        EXPECT_EQ(s, c.text);
        EXPECT_EQ(v.isValid(c.text), c.valid) << c.text;
    }
    // Only valid reports through the hook; the isValid and isValidInput calls above leave no
    // message, so exactly one is captured.
    EXPECT_FALSE(v.valid("x"));
    ASSERT_EQ(capture.messages().size(), 1u);
    EXPECT_EQ(capture.messages()[0], "Invalid character in input");
}

TEST(RangeValidator, TypingLetsDigitsAndSignsThrough)
{
    TRangeValidator positive(1, 10);
    TRangeValidator signedRange(-10, 10);
    struct Case {
        const char* text;
        bool positiveOk;
        bool signedOk;
    };
    // A lone "-" passes while typing only when the minimum is negative, whereas "+" is accepted
    // for both ranges.
    const Case cases[] = {
        {"", true, true},   {"5", true, true},     {"+5", true, true}, {"-", false, true},
        {"-5", false, true}, {"5a", false, false}, {"1.5", false, false}, {" 5", false, false},
    };
    for (const Case& c : cases) {
        std::string s = c.text;
        EXPECT_EQ(positive.isValidInput(s, false), c.positiveOk) << c.text;
        s = c.text;
        EXPECT_EQ(signedRange.isValidInput(s, false), c.signedOk) << c.text;
    }
}

TEST(RangeValidator, IsValidParsesAndChecksLimits)
{
    struct Case {
        int32 min, max;
        const char* text;
        bool valid;
    };
    // A leading "+" and leading zeros parse normally. Values one step beyond the 32-bit limits,
    // and longer digit strings, are rejected rather than wrapping around.
    const Case cases[] = {
        {1, 10, "5", true},
        {1, 10, "1", true},
        {1, 10, "10", true},
        {1, 10, "50", false},
        {1, 10, "0", false},
        {1, 10, "+5", true},
        {1, 10, "", false},
        {1, 10, "+", false},
        {1, 10, "5+", false},
        {1, 10, "-1", false},
        {-10, 10, "-10", true},
        {-10, 10, "-11", false},
        {-10, 10, "-", false},
        {-10, 10, "--1", false},
        {-10, 10, "007", true},
        {INT32_MIN, INT32_MAX, "2147483647", true},
        {INT32_MIN, INT32_MAX, "2147483648", false},
        {INT32_MIN, INT32_MAX, "-2147483648", true},
        {INT32_MIN, INT32_MAX, "-2147483649", false},
        {INT32_MIN, INT32_MAX, "99999999999999999999", false},
        {5, 1, "3", false}, // crossed limits accept nothing
    };
    for (const Case& c : cases) {
        TRangeValidator v(c.min, c.max);
        EXPECT_EQ(v.isValid(c.text), c.valid) << c.min << ".." << c.max << " \"" << c.text << "\"";
    }
}

TEST(RangeValidator, ErrorNamesTheLimits)
{
    MessageCapture capture;
    TRangeValidator small(-10, 10);
    EXPECT_TRUE(small.valid("-3"));
    EXPECT_FALSE(small.valid("50"));
    TRangeValidator wide(-2147483647, 2147483647);
    EXPECT_FALSE(wide.valid("x"));
    ASSERT_EQ(capture.messages().size(), 2u);
    EXPECT_EQ(capture.messages()[0], "Value not in the range -10 to 10");
    EXPECT_EQ(capture.messages()[1], "Value not in the range -2147483647 to 2147483647");
    // The hook receives validatorMessageOptions along with each text.
    EXPECT_EQ(capture.options()[0], validatorMessageOptions);
}

TEST(RangeValidator, TransferMovesA32BitNumberOnlyWithVoTransfer)
{
    TRangeValidator v(-100, 100);
    int32 buffer = 12345;
    std::string s = "42";
    // Without voTransfer, every transfer mode returns 0 and the buffer keeps 12345.
    EXPECT_EQ(v.transfer(s, &buffer, vtGetData), 0);
    EXPECT_EQ(buffer, 12345);
    EXPECT_EQ(v.transfer(s, &buffer, vtDataSize), 0);

    v.options |= voTransfer;
    EXPECT_EQ(v.transfer(s, nullptr, vtDataSize), 4);
    EXPECT_EQ(v.transfer(s, &buffer, vtGetData), 4);
    EXPECT_EQ(buffer, 42);
    s = "-7";
    v.transfer(s, &buffer, vtGetData);
    EXPECT_EQ(buffer, -7);
    s = "junk";
    v.transfer(s, &buffer, vtGetData);
    // Text that does not parse stores 0.
    EXPECT_EQ(buffer, 0);

    buffer = -2147483647 - 1;
    EXPECT_EQ(v.transfer(s, &buffer, vtSetData), 4);
    // vtSetData formats the buffer's value back into the string, including the most negative
    // 32-bit number.
    EXPECT_EQ(s, "-2147483648");

    // The buffer need not be aligned.
    unsigned char raw[8] = {};
    s = "258";
    // Writing at raw + 1 uses an odd address, and memcpy reads the four bytes back without relying
    // on alignment.
    v.transfer(s, raw + 1, vtGetData);
    int32 out = 0;
    std::memcpy(&out, raw + 1, 4);
    EXPECT_EQ(out, 258);
}

} // namespace
