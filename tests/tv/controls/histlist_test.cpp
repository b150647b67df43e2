#include "tv/controls/histlist.h"

#include <gtest/gtest.h>

namespace {

class HistListTest : public ::testing::Test {
protected:
    void SetUp() override { clearHistory(); }
    void TearDown() override
    {
        clearHistory();
        historySize = 1024;
    }
};

TEST_F(HistListTest, NewestFirstPerList)
{
    historyAdd(1, "one");
    historyAdd(2, "other list");
    historyAdd(1, "two");
    historyAdd(1, "three");
    ASSERT_EQ(historyCount(1), 3);
    EXPECT_EQ(historyStr(1, 0), "three");
    EXPECT_EQ(historyStr(1, 1), "two");
    EXPECT_EQ(historyStr(1, 2), "one");
    EXPECT_EQ(historyStr(1, 3), "");
    EXPECT_EQ(historyStr(1, -1), "");
    EXPECT_EQ(historyCount(2), 1);
    EXPECT_EQ(historyStr(2, 0), "other list");
    EXPECT_EQ(historyCount(3), 0);
}

TEST_F(HistListTest, EqualEntryMovesToFrontAndEmptyIsIgnored)
{
    historyAdd(1, "a");
    historyAdd(1, "b");
    historyAdd(2, "a");
    historyAdd(1, "a");
    historyAdd(1, "");
    ASSERT_EQ(historyCount(1), 2);
    EXPECT_EQ(historyStr(1, 0), "a");
    EXPECT_EQ(historyStr(1, 1), "b");
    // The same text in another list is a separate entry.
    EXPECT_EQ(historyCount(2), 1);
    EXPECT_EQ(historyUsed(), 3 * 3);
}

TEST_F(HistListTest, OldestEntriesOfAnyListGoWhenFull)
{
    historySize = 20; // each entry of four characters costs 6 bytes
    historyAdd(1, "aaaa");
    historyAdd(2, "bbbb");
    historyAdd(1, "cccc");
    EXPECT_EQ(historyUsed(), 18);
    historyAdd(1, "dddd");
    EXPECT_EQ(historyUsed(), 18);
    EXPECT_EQ(historyCount(1), 2);
    EXPECT_EQ(historyStr(1, 0), "dddd");
    EXPECT_EQ(historyStr(1, 1), "cccc");
    EXPECT_EQ(historyCount(2), 1);
    // An entry larger than the whole store is not kept (and drops nothing).
    historyAdd(2, std::string(30, 'x'));
    EXPECT_EQ(historyCount(2), 1);
}

TEST_F(HistListTest, LongStringsAreKeptWholeOrNotAtAll)
{
    // A path longer than 255 characters is remembered whole.
    historyAdd(4, std::string(300, 'q'));
    EXPECT_EQ(historyStr(4, 0), std::string(300, 'q'));
    // One that does not fit the store at all is not remembered, never cut.
    historyAdd(4, std::string(historySize, 'r'));
    EXPECT_EQ(historyStr(4, 0), std::string(300, 'q'));
    EXPECT_EQ(historyCount(4), 1);
}

} // namespace
