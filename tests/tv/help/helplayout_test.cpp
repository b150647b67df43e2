// Laying a topic out at a width: wrapping, kept lines, and where cross
// references land.
#include "tv/help/helptopic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One layout case: the paragraphs are laid out at width, and lines is the expected text of every
// line from getLine.
struct LayoutCase {
    const char* name;
    std::vector<TParagraph> paragraphs;
    int width;
    std::vector<std::string> lines;
};

class HelpLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(HelpLayout, LinesAtWidth)
{
    THelpTopic topic;
    for (const TParagraph& p : GetParam().paragraphs) topic.addParagraph(p.text, p.wrap);
    // Asking numLines for a width lays the topic out at that width, and getLine below reuses that
    // layout.
    const int n = topic.numLines(GetParam().width);
    std::vector<std::string> got;
    for (int i = 0; i < n; ++i) got.push_back(topic.getLine(i, GetParam().width));
    EXPECT_EQ(got, GetParam().lines);
}

// Two traces at width 4. In "abcdefghij k" no space falls within a line, so the word is cut every
// 4 characters and "ij k" then fits. In "  abcdefg" the leading spaces are kept and the word is
// cut after "ab". Kept paragraphs never break, and width 0 is laid out as width 1. The last
// argument turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpLayout,
    ::testing::Values(
        LayoutCase{"FitsOnOneLine", {{"aaa bbb ccc\r", true}}, 11, {"aaa bbb ccc"}},
        LayoutCase{"BreaksAtLastSpace", {{"aaa bbb ccc\r", true}}, 7, {"aaa bbb", "ccc"}},
        LayoutCase{"BreaksEveryWord", {{"aaa bbb ccc\r", true}}, 6, {"aaa", "bbb", "ccc"}},
        LayoutCase{"SpaceRightAfterWidth", {{"abcd efg\r", true}}, 4, {"abcd", "efg"}},
        LayoutCase{"LongWordIsCut", {{"abcdefghij k\r", true}}, 4, {"abcd", "efgh", "ij k"}},
        LayoutCase{"LongWordAfterShortOne", {{"a bcdefgh\r", true}}, 4, {"a", "bcde", "fgh"}},
        LayoutCase{"SpacesAtBreakDropped", {{"ab   cd\r", true}}, 3, {"ab", "cd"}},
        LayoutCase{"LeadingSpacesThenLongWord", {{"  abcdefg\r", true}}, 4, {"  ab", "cdef", "g"}},
        LayoutCase{"ExtraLineEndsAreEmptyLines", {{"one two\r\r\r", true}}, 20, {"one two", "", ""}},
        LayoutCase{"EachLineEndStartsALine", {{"one\rtwo three\r", true}}, 5, {"one", "two", "three"}},
        LayoutCase{"NotWrappedKeptAsIs", {{"  long line here\r short\r", false}}, 5, {"  long line here", " short"}},
        LayoutCase{"ParagraphsFollowEachOther",
                   {{"See two now.\r\r", true}, {" aTwo\r", false}, {"x y\r", true}},
                   5,
                   {"See", "two", "now.", "", " aTwo", "x y"}},
        LayoutCase{"TextWithoutFinalLineEnd", {{"abc", true}, {"def", false}}, 10, {"abc", "def"}},
        LayoutCase{"EmptyParagraphHasNoLines", {{"", true}, {"a\r", false}}, 10, {"a"}},
        LayoutCase{"WidthBelowOneActsAsOne", {{"ab\r", true}}, 0, {"a", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// numLines(width) lays the topic out again each time the width changes. setWidth stores a width
// that numLines() and getLine() without an argument then use.
TEST(HelpLayoutWidth, ChangingTheWidthLaysOutAgain)
{
    THelpTopic topic;
    topic.addParagraph("aaa bbb ccc\r", true);
    EXPECT_EQ(topic.numLines(6), 3);
    EXPECT_EQ(topic.numLines(40), 1);
    topic.setWidth(7);
    EXPECT_EQ(topic.numLines(), 2);
    EXPECT_EQ(topic.getLine(1), "ccc");
    // A line index past the last line, or a negative one, gives an empty string rather than
    // failing.
    EXPECT_EQ(topic.getLine(5), "");
    EXPECT_EQ(topic.getLine(-1), "");
}

// longestLine is measured after layout, and kept lines are not cut.
TEST(HelpLayoutWidth, LongestLineCountsKeptLines)
{
    THelpTopic topic;
    topic.addParagraph("aaa bbb\r", true);
    topic.addParagraph(" a line longer than the width\r", false);
    topic.setWidth(4);
    // The kept line " a line longer than the width" is 29 characters, which is longer than the
    // width of 4.
    EXPECT_EQ(topic.longestLine(), 29);
}

// ref is the reference as added at its text offset, and loc is the expected column (x) and line
// (y) of its first byte after wrapping at width.
struct RefCase {
    const char* name;
    std::vector<TParagraph> paragraphs;
    TCrossRef ref;
    int width;
    TPoint loc;
};

class HelpCrossRefLayout : public ::testing::TestWithParam<RefCase> {};

TEST_P(HelpCrossRefLayout, PositionAfterWrapping)
{
    THelpTopic topic;
    for (const TParagraph& p : GetParam().paragraphs) topic.addParagraph(p.text, p.wrap);
    topic.addCrossRef(GetParam().ref);
    topic.setWidth(GetParam().width);
    TPoint loc;
    uchar length = 0;
    int ref = 0;
    // getCrossRef turns reference 0's text offset into a line and column under the current width.
    topic.getCrossRef(0, loc, length, ref);
    EXPECT_EQ(loc.x, GetParam().loc.x);
    EXPECT_EQ(loc.y, GetParam().loc.y);
    EXPECT_EQ(length, GetParam().ref.length);
    EXPECT_EQ(ref, GetParam().ref.ref);
    // The cell found holds the reference's first byte.
    EXPECT_EQ(topic.crossRefAt(loc), 0);
}

// This is the same text and paragraph split as topic 1 of the example help file.
const std::vector<TParagraph> example = {{"See two now.\r\r", true}, {" aTwo\r", false}};

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpCrossRefLayout,
    ::testing::Values(RefCase{"WideFirstParagraph", example, {4, 4, 3}, 20, {4, 0}},
                      RefCase{"WideSecondParagraph", example, {4, 16, 3}, 20, {2, 2}},
                      RefCase{"NarrowFirstParagraph", example, {4, 4, 3}, 5, {0, 1}},
                      RefCase{"NarrowSecondParagraph", example, {4, 16, 3}, 5, {2, 4}},
                      RefCase{"AfterCutWord", {{"abcdefghij xy\r", true}}, {7, 9, 1}, 4, {1, 2}},
                      RefCase{"LaterLineOfWrappedParagraph", {{"one two three four\r", true}}, {9, 14, 4}, 9, {0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HelpCrossRefSplit, ReferenceCutByWrappingCoversBothLines)
{
    THelpTopic topic;
    topic.addParagraph("go see also here\r", true);
    topic.addCrossRef({5, 3, 8}); // "see also"
    topic.setWidth(6);
    ASSERT_EQ(topic.getLine(0), "go see");
    ASSERT_EQ(topic.getLine(1), "also");
    TPoint loc;
    uchar length;
    int ref;
    topic.getCrossRef(0, loc, length, ref);
    EXPECT_EQ(loc, TPoint(3, 0));
    EXPECT_EQ(topic.crossRefAt({2, 0}), -1);
    EXPECT_EQ(topic.crossRefAt({5, 0}), 0);
    EXPECT_EQ(topic.crossRefAt({0, 1}), 0);
    EXPECT_EQ(topic.crossRefAt({3, 1}), 0);
    EXPECT_EQ(topic.crossRefAt({4, 1}), -1); // past the end of the line
    EXPECT_EQ(topic.crossRefAt({0, 2}), -1);
    // A line past the topic's last line has no reference in it.
    EXPECT_EQ(topic.crossRefAt({0, 9}), -1);
}

TEST(HelpCrossRefSplit, ReferenceStartingInABreakGoesToTheNextLine)
{
    THelpTopic topic;
    topic.addParagraph("ab cd\r", true);
    // With width 2 the lines are "ab" and "cd", so the reference starts on the dropped space.
    topic.addCrossRef({1, 2, 3}); // " cd": its space is dropped at the break
    topic.setWidth(2);
    TPoint loc;
    uchar length;
    int ref;
    topic.getCrossRef(0, loc, length, ref);
    EXPECT_EQ(loc, TPoint(0, 1));
}

// With no references added, index 0 is out of range.
TEST(HelpCrossRefSplit, IndexOutOfRangeGivesNothing)
{
    THelpTopic topic;
    topic.addParagraph("abc\r", true);
    TPoint loc{7, 7};
    uchar length = 9;
    int ref = 9;
    // getCrossRef overwrites the 7s and 9s with zeros instead of leaving the caller's values.
    topic.getCrossRef(0, loc, length, ref);
    EXPECT_EQ(loc, TPoint(0, 0));
    EXPECT_EQ(length, 0);
    EXPECT_EQ(ref, 0);
}

}
