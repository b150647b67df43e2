/*
 * Tests TNameList, a list of name and number pairs kept sorted by upper-cased name that refuses
 * names equal ignoring case. Also tests the global HelpCtxNames and CommandNames lists that
 * CreateNameLists makes and DisposeNameLists frees. NameListsTest creates the globals for each
 * test and frees them afterwards. The plain NameListTest cases build their own local lists.
 */
#include "common/namelist.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::string, ushort>> contents(const TNameList& list)
{
    std::vector<std::pair<std::string, ushort>> out;
    // The pairs are copied in list order, which is the sorted order.
    for (int i = 0; i < list.getCount(); ++i) out.emplace_back(list.Entry(i)->name, list.Entry(i)->value);
    return out;
}

class NameListsTest : public ::testing::Test {
protected:
    void SetUp() override { CreateNameLists(); }
    void TearDown() override { DisposeNameLists(); }
};

TEST(NameListTest, SortsIgnoringCaseAndRefusesTheSameNameInAnyCase)
{
    TNameList list(6, 5);
    EXPECT_TRUE(list.Add("beta", 2));
    EXPECT_TRUE(list.Add("Alpha", 1));
    EXPECT_TRUE(list.Add("GAMMA", 3));
    // A refused Add returns false and leaves the first entry and its value in place.
    EXPECT_FALSE(list.Add("ALPHA", 9));
    EXPECT_FALSE(list.Add("alpha", 9));
    using V = std::vector<std::pair<std::string, ushort>>;
    EXPECT_EQ(contents(list), (V{{"Alpha", 1}, {"beta", 2}, {"GAMMA", 3}}));

    int index = -1;
    // A hit sets index to the entry's position.
    EXPECT_TRUE(list.SearchName("BETA", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(list.SearchName("b", index));
    // A miss sets index to the insertion point: "b" goes before "beta" at 1, and "zeta" goes past
    // the end at 3, the count.
    EXPECT_EQ(index, 1); // where "b" would go
    EXPECT_FALSE(list.SearchName("zeta", index));
    EXPECT_EQ(index, 3);
}

TEST(NameListTest, ComparesUpperCasedNamesSoUnderscoreSortsAfterLetters)
{
    // Upper-cased, 'Z' (0x5A) comes before '_' (0x5F); lower-cased it would not.
    TNameList list(6, 5);
    list.Add("hc_Last", 1);
    list.Add("hcz", 2);
    list.Add("hc", 3);
    // "hc" is a prefix of the others, so it sorts first.
    EXPECT_EQ(list.Entry(0)->name, "hc");
    EXPECT_EQ(list.Entry(1)->name, "hcz");
    EXPECT_EQ(list.Entry(2)->name, "hc_Last");
}

TEST(NameListTest, NameOfGivesTheFirstEntryInListOrder)
{
    TNameList list(6, 5);
    list.Add("second", 5);
    list.Add("First", 5);
    list.Add("other", 7);
    std::string name = "unchanged";
    // NameOf scans in list order, and "First" sorts before "second", so it is the one returned for
    // 5.
    EXPECT_TRUE(list.NameOf(5, name));
    EXPECT_EQ(name, "First");
    EXPECT_TRUE(list.NameOf(7, name));
    EXPECT_EQ(name, "other");
    name = "unchanged";
    EXPECT_FALSE(list.NameOf(6, name));
    // A miss leaves the output string untouched.
    EXPECT_EQ(name, "unchanged");
}

TEST(NameListTest, EntryOutsideTheListIsNull)
{
    TNameList list(6, 5);
    list.Add("one", 1);
    // Indexes outside 0..count-1 give nullptr rather than an entry.
    EXPECT_EQ(list.Entry(-1), nullptr);
    EXPECT_EQ(list.Entry(1), nullptr);
}

TEST_F(NameListsTest, StartWithTheirFixedEntries)
{
    using V = std::vector<std::pair<std::string, ushort>>;
    ASSERT_NE(HelpCtxNames, nullptr);
    ASSERT_NE(CommandNames, nullptr);
    // Sorted order puts hcDragging (1) before hcNoContext (0).
    EXPECT_EQ(contents(*HelpCtxNames), (V{{"hcDragging", 1}, {"hcNoContext", 0}}));
    EXPECT_EQ(contents(*CommandNames),
              (V{{"cmCancel", 11}, {"cmDefault", 14}, {"cmNo", 13}, {"cmOK", 10}, {"cmYes", 12}}));
    // Both globals are checked for their growth step as well as their contents.
    EXPECT_EQ(HelpCtxNames->getDelta(), 25);
    EXPECT_EQ(CommandNames->getDelta(), 5);
}

TEST_F(NameListsTest, CreatingAgainReplacesTheListsAndDisposeLeavesNull)
{
    HelpCtxNames->Add("hcExtra", 5);
    CreateNameLists();
    // Creating again drops hcExtra and starts over from the fixed entries.
    EXPECT_EQ(HelpCtxNames->getCount(), 2);
    DisposeNameLists();
    EXPECT_EQ(HelpCtxNames, nullptr);
    EXPECT_EQ(CommandNames, nullptr);
}

TEST_F(NameListsTest, ResolvingTakesTheListedNumberOrKeepsTheCurrentOne)
{
    HelpCtxNames->Add("hcOpenFile", 1001);
    EXPECT_EQ(ResolveHelpCtxName("HCOPENFILE", 7), 1001);
    EXPECT_EQ(ResolveHelpCtxName("hcDragging", 7), 1);
    EXPECT_EQ(ResolveHelpCtxName("hcUnknown", 7), 7);
    // An empty name is never found, so the current value passes through even when it is negative.
    EXPECT_EQ(ResolveHelpCtxName("", -3), -3);
    DisposeNameLists();
    // With the lists disposed, HelpCtxNames is null and the current value always comes back.
    EXPECT_EQ(ResolveHelpCtxName("hcDragging", 7), 7);
}

} // namespace
