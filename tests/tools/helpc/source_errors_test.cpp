// Bad help source gives file:line messages and no output.
#include "help_compiler.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using talvex::helpc::compileHelp;
using talvex::helpc::THelpSourceFile;

namespace {

// Holds the source files to compile and the exact messages expected, in order.
struct TErrorCase {
    const char* name;
    std::vector<THelpSourceFile> sources;
    std::vector<std::string> messages;
};

// Unnumbered names continue from the previous number. So in "A=5" then "B=4, C", C takes 5 and
// collides with A, and "A=32767, B" pushes B to 32768. TopicTooLong's 32767 x's plus the line end
// make 32768 bytes, reported at the heading's line. The last case shows that compiling continues
// after an error, listing the messages of both files in source order.
const std::vector<TErrorCase> errorCases = {
    {"TextBeforeFirstTopicReportedOnce", {{"s.txt", "hello\nagain\n.topic A=1\nx\n"}},
     {"s.txt:1: text before the first .topic heading"}},
    {"HeadingWithoutName", {{"s.txt", ".topic\nx\n"}}, {"s.txt:1: missing topic name after .topic"}},
    {"HeadingWithBadName", {{"s.txt", ".topic 9lives=1\n"}}, {"s.txt:1: bad topic name '9lives'"}},
    {"HeadingWithEmptyItem", {{"s.txt", ".topic A=1,\n"}}, {"s.txt:1: empty topic name in .topic heading"}},
    {"HeadingWithBadNumber", {{"s.txt", ".topic A=1x\n"}}, {"s.txt:1: bad topic number '1x' for 'A'"}},
    {"HeadingWithMissingNumber", {{"s.txt", ".topic A=\n"}}, {"s.txt:1: bad topic number '' for 'A'"}},
    {"FirstTopicNeedsNumber", {{"s.txt", ".topic A\n"}}, {"s.txt:1: topic 'A' needs a number (no topic before it)"}},
    {"NumberZero", {{"s.txt", ".topic A=0\n"}}, {"s.txt:1: topic number of 'A' out of range (1 to 32767)"}},
    {"NumberTooLarge", {{"s.txt", ".topic A=32768\n"}}, {"s.txt:1: topic number of 'A' out of range (1 to 32767)"}},
    {"ContinuedNumberTooLarge", {{"s.txt", ".topic A=32767, B\n"}},
     {"s.txt:1: topic number of 'B' out of range (1 to 32767)"}},
    {"DuplicateNumber", {{"s.txt", ".topic A=5\n.topic B=4, C\n"}},
     {"s.txt:2: duplicate topic number 5 (already used by 'A' at s.txt:1)"}},
    {"DuplicateNameIgnoringCase", {{"a.txt", ".topic Help=1\n"}, {"b.txt", "\n.topic HELP=2\n"}},
     {"b.txt:2: duplicate topic name 'HELP' (first defined at a.txt:1)"}},
    {"UnknownTarget", {{"s.txt", ".topic A=1\nsee\n{x:Nowhere}\n"}}, {"s.txt:3: unknown cross-reference target 'Nowhere'"}},
    {"UnterminatedBrace", {{"s.txt", ".topic A=1\nsee {the\nend\n"}},
     {"s.txt:2: unterminated '{' (cross-reference not closed on this line)"}},
    {"UnmatchedClosingBrace", {{"s.txt", ".topic A=1\na } b\n"}},
     {"s.txt:2: unmatched '}' (write '}}' for a literal brace)"}},
    {"BraceInsideReference", {{"s.txt", ".topic A=1\n{a{b}\n"}}, {"s.txt:2: '{' inside a cross-reference"}},
    {"BadTarget", {{"s.txt", ".topic A=1\n{text:two words}\n"}}, {"s.txt:2: bad cross-reference target 'two words'"}},
    {"EmptyReferenceText", {{"s.txt", ".topic A=1\n{:A}\n"}}, {"s.txt:2: empty cross-reference text for 'A'"}},
    {"ReferenceTextTooLong", {{"s.txt", ".topic A=1\n{" + std::string(256, 'x') + ":A}\n"}},
     {"s.txt:2: cross-reference text longer than 255 characters"}},
    {"ControlCharacter", {{"s.txt", ".topic A=1\na\x01z\n"}}, {"s.txt:2: control character 0x01 in text"}},
    {"TopicTooLong", {{"s.txt", ".topic A=1\n" + std::string(32767, 'x') + "\n"}},
     {"s.txt:1: topic text is 32768 bytes, more than 32767"}},
    {"NoTopics", {{"s.txt", "; only a comment\n\n"}}, {"s.txt:1: no .topic heading in the help source"}},
    {"ErrorsInSourceOrderOverFiles",
     {{"a.txt", ".topic A=1\n{Later}\n}\n"}, {"b.txt", ".topic B=2\n{Gone}\n"}},
     {"a.txt:2: unknown cross-reference target 'Later'", "a.txt:3: unmatched '}' (write '}}' for a literal brace)",
      "b.txt:2: unknown cross-reference target 'Gone'"}},
};

void PrintTo(const TErrorCase& c, std::ostream* os) { *os << c.name; }

class HelpSourceErrors : public ::testing::TestWithParam<TErrorCase> {};

// Every case must fail completely: the message list matches exactly, ok() is false and no bytes
// are produced.
TEST_P(HelpSourceErrors, AreReported)
{
    const TErrorCase& c = GetParam();
    auto result = compileHelp(c.sources);
    std::vector<std::string> messages;
    // text() gives the "file:line: message" form that the expected strings use.
    for (const auto& e : result.errors)
        messages.push_back(e.text());
    EXPECT_EQ(messages, c.messages);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.bytes.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpSourceErrors, ::testing::ValuesIn(errorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HelpSourceLimits, LongestTopicAndReferenceAccepted)
{
    std::string ref = std::string(255, 'r');
    // 32767 - 256 - 1 = 32510 x's, plus one space, 255 reference characters and one line end,
    // totals exactly 32767. That is the largest topic size, 255 is the longest reference text and
    // 32767 the largest topic number, so all three limits are reached at once.
    std::string body(32767 - 256 - 1, 'x');  // body, space, reference, line end
    auto result = compileHelp(".topic A=32767\n" + body + " {" + ref + ":A}\n", "max.txt");
    ASSERT_TRUE(result.ok()) << result.errors.front().text();
}

}  // namespace
