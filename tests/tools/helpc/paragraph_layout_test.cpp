// How source lines become paragraphs, line ends and cross-reference offsets,
// checked by reading the compiled file back.
#include "help_compiler.h"
#include "helpc/help_file_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using helpc_test::readHelpFile;
using helpc_test::TReadParagraph;
using helpc_test::TReadRef;
using talvex::helpc::compileHelp;

namespace {

// Describes one compile of a single topic numbered 1, with the paragraphs and references expected
// after reading the file back.
struct TLayoutCase {
    const char* name;
    std::string body;  // text after ".topic T=1"
    std::vector<TReadParagraph> paragraphs;
    std::vector<TReadRef> refs;
};

// Lines end in '\r'. Reference offsets count bytes across the whole topic text. For "ab\n\n
// x{yz:T}", "ab\r\r" is 4 bytes and " x" adds 2, giving offset 6 and length 2 for "yz". In "see
// {the topic:T}", "see " gives offset 4 and "the topic" gives length 9.
const std::vector<TLayoutCase> layoutCases = {
    {"LinesJoinWithOneSpace", "one\ntwo  \nthree\n", {{true, "one two three\r"}}, {}},
    {"TrailingBlanksAndCrDropped", "text \t \r\n more  \r\n", {{true, "text\r"}, {false, " more\r"}}, {}},
    {"UnwrappedLinesKeptAsIs", "  a  b\n c\n", {{false, "  a  b\r c\r"}}, {}},
    {"WrappedAfterUnwrappedStartsNewParagraph", " code\ntext\n", {{false, " code\r"}, {true, "text\r"}}, {}},
    {"EachBlankLineBecomesAnEmptyLine", "a\n\n\nb\n", {{true, "a\r\r\r"}, {true, "b\r"}}, {}},
    {"BlankLinesAtTopicEdgesDropped", "\n\na\n\n\n", {{true, "a\r"}}, {}},
    {"TabsExpandInUnwrappedLines", " a\tb\n\tc\n", {{false, " a      b\r        c\r"}}, {}},
    {"TabBecomesSpaceInWrappedLines", "a\tb\n", {{true, "a b\r"}}, {}},
    {"DoubledBracesAreLiteral", "{{a}} b}}\n", {{true, "{a} b}\r"}}, {}},
    {"CommentLineInsideParagraphIgnored", "a\n; note\nb\n", {{true, "a b\r"}}, {}},
    {"HighBytesCopied", "\xB0\xDB\n", {{true, "\xB0\xDB\r"}}, {}},
    {"ReferenceWithText", "see {the topic:T} now\n", {{true, "see the topic now\r"}}, {{1, 4, 9}}},
    {"ReferenceByNameTrimsBlanks", "{ T }\n", {{true, "T\r"}}, {{1, 0, 1}}},
    {"ReferenceTextRunsToLastColon", "{a:b:T}\n", {{true, "a:b\r"}}, {{1, 0, 3}}},
    {"ReferenceNameIgnoresCase", "{x:t}\n", {{true, "x\r"}}, {{1, 0, 1}}},
    {"OffsetCountsJoiningSpace", "a\n{b:T}\n", {{true, "a b\r"}}, {{1, 2, 1}}},
    {"OffsetCountsEarlierParagraphsAndBlankLines", "ab\n\n x{yz:T}\n",
     {{true, "ab\r\r"}, {false, " xyz\r"}}, {{1, 6, 2}}},
    {"OffsetAfterTabExpansion", " \t{r:T}\n", {{false, "        r\r"}}, {{1, 8, 1}}},
    {"SeveralReferencesInOrder", "{a:T} {b:T}\n{c:T}\n", {{true, "a b c\r"}}, {{1, 0, 1}, {1, 2, 1}, {1, 4, 1}}},
};

// gtest prints a parameter through this overload, so failures show the case name rather than the
// struct's bytes.
void PrintTo(const TLayoutCase& c, std::ostream* os) { *os << c.name; }

class HelpParagraphLayout : public ::testing::TestWithParam<TLayoutCase> {};

TEST_P(HelpParagraphLayout, CompilesTo)
{
    const TLayoutCase& c = GetParam();
    auto result = compileHelp(".topic T=1\n" + c.body, "layout.txt");
    ASSERT_TRUE(result.ok()) << result.errors.front().text();
    auto image = readHelpFile(result.bytes);
    ASSERT_EQ(image.error, "");
    const auto* topic = image.topic(1);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->paragraphs, c.paragraphs);
    EXPECT_EQ(topic->refs, c.refs);
}

// The case name becomes the test name, so each name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Cases, HelpParagraphLayout, ::testing::ValuesIn(layoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HelpTopicNumbering, NamesWithoutNumberContinueAcrossFiles)
{
    // A=7 puts B on the same topic, and an unnumbered name continues from the previous number,
    // even into the next file. So B is 8 and C is 9, while D is set to 3 explicitly.
    auto result = compileHelp({{"a.txt", ".topic A=7, B\nx {C}\n"}, {"b.txt", ".topic C\ny\n.topic D=3\nz\n"}});
    ASSERT_TRUE(result.ok()) << result.errors.front().text();
    ASSERT_EQ(result.names.size(), 4u);
    EXPECT_EQ(result.names[1].name, "B");
    EXPECT_EQ(result.names[1].number, 8);
    EXPECT_EQ(result.names[2].number, 9);
    EXPECT_EQ(result.names[3].number, 3);

    auto image = readHelpFile(result.bytes);
    ASSERT_EQ(image.error, "");
    // Entries run from 0 up to 9, the highest number used.
    ASSERT_EQ(image.index.size(), 10u);
    EXPECT_EQ(image.index[7], image.index[8]);  // A and B share one topic
    // "x " places C's reference at offset 2, with length 1.
    EXPECT_EQ(image.topic(7)->refs, (std::vector<TReadRef>{{9, 2, 1}}));  // forward reference into b.txt
    EXPECT_EQ(image.topic(9)->text(), "y\r");
    EXPECT_EQ(image.topic(3)->text(), "z\r");
    for (int n : {0, 1, 2, 4, 5, 6})
        EXPECT_EQ(image.index[n], 0u) << n;
}

TEST(HelpTopicNumbering, TopicsAreWrittenInSourceOrder)
{
    auto result = compileHelp(".topic Late=9\na\n.topic Early=2\nb\n", "order.txt");
    ASSERT_TRUE(result.ok());
    auto image = readHelpFile(result.bytes);
    ASSERT_EQ(image.error, "");
    // 12 is the first byte after the 4-byte signature, the size field and the index position
    // field. The topic written first in the source comes right after the header, even though its
    // number is larger.
    EXPECT_EQ(image.index[9], 12u);
    EXPECT_GT(image.index[2], image.index[9]);
}

}  // namespace
