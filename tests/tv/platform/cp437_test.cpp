/*
 * Tests the code page 437 conversions. Selected bytes must map to their expected code points.
 * Every nonzero byte must have a distinct glyph that converts back to it. Characters with no glyph
 * must give 0. UTF-8 encoding must write the replacement character for surrogates and values past
 * U+10FFFF.
 */
#include "tv/platform/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(Cp437, KnownGlyphs)
{
    const struct {
        uchar byte;
        char32_t cp;
    } cases[] = {
        {0x00, 0x0020}, {0x01, 0x263A}, {0x07, 0x2022}, {0x10, 0x25BA}, {0x11, 0x25C4}, {0x18, 0x2191},
        {0x19, 0x2193}, {0x1E, 0x25B2}, {0x1F, 0x25BC}, {0x41, 0x0041}, {0x7F, 0x2302}, {0x80, 0x00C7},
        {0xB0, 0x2591}, {0xB1, 0x2592}, {0xB2, 0x2593}, {0xB3, 0x2502}, {0xB4, 0x2524}, {0xC4, 0x2500},
        {0xC9, 0x2554}, {0xCD, 0x2550}, {0xDB, 0x2588}, {0xDD, 0x258C}, {0xDE, 0x2590}, {0xE1, 0x00DF},
        {0xFE, 0x25A0}, {0xFF, 0x00A0},
    };
    // The byte is streamed as an int so that a failure prints a number, not a raw character.
    for (const auto& c : cases) EXPECT_EQ(cp437ToUnicode(c.byte), c.cp) << "byte " << int(c.byte);
}

TEST(Cp437, RoundTripOfEveryByteWithItsOwnGlyph)
{
    // 0x00 shows as a space, which types back as 0x20; every other byte has a
    // glyph of its own.
    std::set<char32_t> seen;
    for (int b = 1; b < 256; ++b) {
        char32_t cp = cp437ToUnicode(static_cast<uchar>(b));
        // insert().second is false when an earlier byte already produced this code point.
        EXPECT_TRUE(seen.insert(cp).second) << "duplicate glyph for byte " << b;
        EXPECT_EQ(unicodeToCp437(cp), b) << "byte " << b;
    }
    EXPECT_EQ(unicodeToCp437(cp437ToUnicode(0)), 0x20);
}

TEST(Cp437, CharactersOutsideTheCodePage)
{
    // 0 is the result for any character that the code page cannot show.
    EXPECT_EQ(unicodeToCp437(0x20AC), 0); // euro sign
    EXPECT_EQ(unicodeToCp437(0x4E2D), 0);
    EXPECT_EQ(unicodeToCp437(0x1F600), 0);
    EXPECT_EQ(unicodeToCp437(0x110000), 0);
    EXPECT_EQ(unicodeToCp437(0x03B2), 0xE1); // Greek beta looks like the sharp s
}

TEST(Cp437, Utf8Encoding)
{
    const struct {
        char32_t cp;
        std::string bytes;
    } cases[] = {
        {0x41, "A"},
        {0xA0, "\xC2\xA0"},
        {0x2500, "\xE2\x94\x80"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0xD800, "\xEF\xBF\xBD"},   // a surrogate is not a character
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        // Four bytes is the longest UTF-8 form. encodeUtf8 returns how many of them it wrote.
        char buf[4];
        std::size_t n = encodeUtf8(c.cp, buf);
        EXPECT_EQ(std::string(buf, n), c.bytes) << std::hex << static_cast<unsigned>(c.cp);
    }
    std::string s;
    // appendCp437Utf8 maps the byte to its glyph and appends that as UTF-8, so 0x00 becomes a
    // plain space.
    appendCp437Utf8(s, 0xC9);
    appendCp437Utf8(s, 'x');
    appendCp437Utf8(s, 0x00);
    EXPECT_EQ(s, "\xE2\x95\x94x ");
}
