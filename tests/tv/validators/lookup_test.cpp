/*
 * Tests the lookup validators. The base lookup rejects every full check but leaves typing
 * unchecked. The string lookup accepts only exact, case-sensitive members of its collection, and
 * newStringList swaps that collection, keeps the same one when it is passed again, and drops it on
 * null.
 */
#include "tv/validators/lookup.h"

#include <gtest/gtest.h>

#include "messagehook.h"
#include "tv/collections/stringcollection.h"

namespace {

// The collection is inserted as copies made by newStr and is handed to a validator; these tests
// never delete it themselves.
TStringCollection* makeList(std::initializer_list<const char*> items)
{
    auto* list = new TStringCollection(4, 4);
    for (const char* s : items)
        list->insert(TStringCollection::newStr(s));
    return list;
}

TEST(LookupValidator, BaseFindsNothing)
{
    TLookupValidator v;
    EXPECT_FALSE(v.isValid(""));
    EXPECT_FALSE(v.isValid("x"));
    std::string s = "x";
    EXPECT_TRUE(v.isValidInput(s, false)) << "typing is not checked";
}

TEST(StringLookupValidator, AcceptsExactlyTheListedStrings)
{
    MessageCapture capture;
    TStringLookupValidator v(makeList({"Red", "Green", "Blue"}));
    struct Case {
        const char* text;
        bool valid;
    };
    // "red", "Re" and "Reds" fail because only whole, case-equal entries match; the empty string
    // is not in the list either.
    const Case cases[] = {{"Red", true}, {"Blue", true}, {"Green", true}, {"red", false}, {"Re", false},
                          {"Reds", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(v.isValid(c.text), c.valid) << c.text;

    EXPECT_FALSE(v.valid("Purple"));
    ASSERT_EQ(capture.messages().size(), 1u);
    EXPECT_EQ(capture.messages()[0], "Input not in valid-list");
}

TEST(StringLookupValidator, WithoutAListNothingIsValid)
{
    TStringLookupValidator v(nullptr);
    EXPECT_FALSE(v.isValid(""));
    EXPECT_FALSE(v.isValid("Red"));
}

TEST(StringLookupValidator, NewStringListReplacesTheList)
{
    TStringLookupValidator v(makeList({"a"}));
    EXPECT_TRUE(v.isValid("a"));
    v.newStringList(makeList({"b"}));
    EXPECT_FALSE(v.isValid("a"));
    EXPECT_TRUE(v.isValid("b"));
    // Passing the current list must not free it, and the later lookup of "b" would fail if it had
    // been freed.
    v.newStringList(v.strings); // the same list is kept, not freed
    EXPECT_TRUE(v.isValid("b"));
    // With a null list every text is invalid.
    v.newStringList(nullptr);
    EXPECT_FALSE(v.isValid("b"));
}

} // namespace
