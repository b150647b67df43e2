// Compiled help files compared byte for byte with layouts worked out by hand.
#include "help_compiler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using talvex::helpc::compileHelp;

namespace {

// Builds an expected byte string: raw appends the low byte of each int, text appends each
// character's byte, and both return *this for chaining.
struct TBytes {
    std::vector<std::uint8_t> v;
    TBytes& raw(std::initializer_list<int> bytes)
    {
        for (int b : bytes)
            v.push_back(static_cast<std::uint8_t>(b));
        return *this;
    }
    TBytes& text(const std::string& s)
    {
        for (char c : s)
            v.push_back(static_cast<std::uint8_t>(c));
        return *this;
    }
};

TEST(HelpGoldenBytes, TwoTopicsWithSharedNameReferencesAndBlankLine)
{
    const char* source =
        ".topic One=1, Uno\n"
        "See {two:Two}\n"
        "now.\n"
        "\n"
        " a{Two}\n"
        ".topic Two=4\n"
        "{{x}}\n";
    TBytes expected;
    // Header: "FBHF", then the file size minus 8 (91 - 8 = 83), then the index position 67, each
    // as a little-endian long.
    expected.text("FBHF").raw({83, 0, 0, 0}).raw({67, 0, 0, 0});
    // Topic One at 12: two paragraphs, two references to topic 4.
    expected.raw({0x10, 0x27}).raw({2, 0})
        .raw({14, 0}).raw({1}).text("See two now.\r\r")
        .raw({6, 0}).raw({0}).text(" aTwo\r")
        .raw({2, 0})
        .raw({4, 0, 4, 0, 3})
        .raw({4, 0, 16, 0, 3});
    // Topic Two at 54.
    expected.raw({0x10, 0x27}).raw({1, 0}).raw({4, 0}).raw({1}).text("{x}\r").raw({0, 0});
    // Index at 67: contexts 0 to 4.
    expected.raw({0x11, 0x27}).raw({5, 0})
        .raw({0, 0, 0, 0}).raw({12, 0, 0, 0}).raw({12, 0, 0, 0}).raw({0, 0, 0, 0}).raw({54, 0, 0, 0});
    // Sizes add up: header 12, topic One 42, topic Two 13, index 24.
    ASSERT_EQ(expected.v.size(), 91u);

    auto result = compileHelp(source, "golden.txt");
    ASSERT_TRUE(result.ok()) << result.errors.front().text();
    EXPECT_EQ(result.bytes, expected.v);
}

TEST(HelpGoldenBytes, EmptyTopicAndCrLfSource)
{
    TBytes expected;
    // File size 34 stored as 26; the index follows the six-byte topic at 12 and lists contexts 0
    // to 2, with only A=2 pointing at 12.
    expected.text("FBHF").raw({26, 0, 0, 0}).raw({18, 0, 0, 0});
    expected.raw({0x10, 0x27, 0, 0, 0, 0});
    expected.raw({0x11, 0x27, 3, 0}).raw({0, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0});

    // Covers a ';' line, CR-LF line ends and an upper-case .TOPIC.
    auto result = compileHelp("; nothing to say\r\n.TOPIC A=2\r\n\r\n", "empty.txt");
    ASSERT_TRUE(result.ok()) << result.errors.front().text();
    EXPECT_EQ(result.bytes, expected.v);
}

TEST(HelpGoldenBytes, LongPositionsAndWideNumbers)
{
    // A reference to a high topic number and a paragraph longer than 255 bytes
    // check the high bytes of words and longs.
    std::string words(300, 'w');
    std::string source = ".topic Big=1000\n" + words + " {x:Big}\n";
    auto result = compileHelp(source, "big.txt");
    ASSERT_TRUE(result.ok()) << result.errors.front().text();

    TBytes topic;
    // Paragraph length 0x012F = 303 (300 letters plus " x\r"); the reference is topic 1000
    // (0x03E8) at offset 0x012D = 301, length 1.
    topic.raw({0x10, 0x27, 1, 0}).raw({0x2F, 0x01, 1}).text(words + " x\r")
        .raw({1, 0}).raw({0xE8, 0x03, 0x2D, 0x01, 1});
    const std::size_t indexPos = 12 + topic.v.size();
    // 1001 index entries for contexts 0 to 1000, count 0x03E9; the total of 4337 bytes needs only
    // two bytes of each long.
    const std::size_t fileSize = indexPos + 4 + 4 * 1001;
    TBytes expected;
    expected.text("FBHF")
        .raw({int(fileSize - 8) & 0xFF, int(fileSize - 8) >> 8, 0, 0})
        .raw({int(indexPos) & 0xFF, int(indexPos) >> 8, 0, 0});
    expected.v.insert(expected.v.end(), topic.v.begin(), topic.v.end());
    expected.raw({0x11, 0x27, 0xE9, 0x03});
    for (int n = 0; n < 1000; ++n)
        expected.raw({0, 0, 0, 0});
    expected.raw({12, 0, 0, 0});
    EXPECT_EQ(result.bytes, expected.v);
}

}  // namespace
