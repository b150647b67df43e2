// TSortedCollection through TStringCollection and TResourceCollection:
// ordering, search, duplicates and their stream records.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tv/collections/resourcecollection.h"
#include "tv/collections/stringcollection.h"
#include "tv/stream/memstream.h"
#include "tv/stream/registerobjects.h"

namespace {

// Builds a byte vector from int literals, so a golden record can mix hex numbers and character
// literals; each int is narrowed to uchar.
std::vector<uchar> bytes(std::initializer_list<int> list)
{
    std::vector<uchar> v;
    for (int b : list)
        v.push_back(uchar(b));
    return v;
}

// Copies the items in index order via forEach. A null item becomes "<nil>", since building a
// std::string from a null char* is undefined.
std::vector<std::string> contents(const TStringCollection& c)
{
    std::vector<std::string> v;
    c.forEach([&](void* p) { v.push_back(p ? static_cast<char*>(p) : "<nil>"); });
    return v;
}

// Returns a heap copy made by newStr; copies that the collection refuses are released with
// delete[].
char* str(const char* s)
{
    return TStringCollection::newStr(s);
}

} // namespace

// The expected order is byte-wise: the empty string comes first, every upper-case word precedes
// every lower-case one, and "a" precedes "alpha" because it is a prefix of it.
TEST(StringCollection, KeepsCaseSensitiveOrder)
{
    TStringCollection c(0, 4);
    for (const char* s : {"beta", "Alpha", "alpha", "Beta", "", "a"})
        c.insert(str(s));
    EXPECT_EQ(contents(c), (std::vector<std::string>{"", "Alpha", "Beta", "a", "alpha", "beta"}));
}

// On a hit, search returns true with the item's index; on a miss it gives the index where the key
// would go. "c" falls between "b" (0) and "d" (1), so it gives 1, and "g" past the end gives the
// count, 3. i starts at -1 so a call that left it untouched would fail the check.
TEST(StringCollection, SearchGivesPositionOrInsertionPoint)
{
    TStringCollection c(0, 4);
    for (const char* s : {"b", "d", "f"})
        c.insert(str(s));
    struct Case {
        const char* key;
        bool found;
        int index;
    };
    const Case cases[] = {{"a", false, 0}, {"b", true, 0}, {"c", false, 1}, {"d", true, 1},
                          {"f", true, 2},  {"g", false, 3}, {"", false, 0}};
    for (const Case& k : cases) {
        int i = -1;
        EXPECT_EQ(c.search(k.key, i), k.found) << k.key;
        EXPECT_EQ(i, k.index) << k.key;
    }
}

TEST(StringCollection, DuplicatesAreRefusedUnlessAllowed)
{
    TStringCollection unique(0, 4);
    EXPECT_EQ(unique.insert(str("x")), 0);
    char* again = str("x");
    EXPECT_EQ(unique.insert(again), -1);
    delete[] again; // the refused item stays with the caller
    EXPECT_EQ(unique.getCount(), 1);

    TStringCollection dup(0, 4);
    dup.duplicates = true;
    char* first = str("x");
    char* second = str("x");
    // "y" goes in first so that both later "x" items must be placed ahead of it. With duplicates
    // allowed, both equal keys are stored.
    dup.insert(str("y"));
    dup.insert(first);
    dup.insert(second);
    EXPECT_EQ(dup.getCount(), 3);
    int i;
    EXPECT_TRUE(dup.search("x", i));
    EXPECT_EQ(i, 0) << "search finds the first of equal keys";
    EXPECT_NE(dup.indexOf(first), dup.indexOf(second));
    EXPECT_NE(dup.indexOf(first), -1);
    EXPECT_NE(dup.indexOf(second), -1);
    char* absent = str("x");
    EXPECT_EQ(dup.indexOf(absent), -1) << "indexOf finds the very item, not an equal one";
    delete[] absent;
}

TEST(StringCollection, RecordGoldenBytes)
{
    registerObjects();
    TStringCollection c(5, 10);
    c.insert(str("Zed"));
    c.insert(str("Ab"));
    TMemoryStream s;
    // put writes the type id and then the collection's record. The items come out in sorted order,
    // each as a length byte followed by its characters.
    s.put(&c);
    // type 51; count 2, limit 5, delta 10; "Ab", "Zed"; duplicates false.
    EXPECT_EQ(s.bytes(), bytes({0x33, 0x00, 0x02, 0x00, 0x05, 0x00, 0x0A, 0x00, 0x02, 'A', 'b', 0x03, 'Z', 'e',
                                'd', 0x00}));

    s.seek(0);
    // get() reads the type id and builds a new object of the registered type, which the test
    // deletes at the end.
    TStreamable* p = s.get();
    auto* back = dynamic_cast<TStringCollection*>(p);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(contents(*back), (std::vector<std::string>{"Ab", "Zed"}));
    EXPECT_EQ(back->getLimit(), 5);
    EXPECT_EQ(back->getDelta(), 10);
    EXPECT_FALSE(back->duplicates);
    delete p;
}

TEST(StringCollection, EmptyStringReadsBackAsNilAndDuplicatesFlagIsKept)
{
    registerObjects();
    // This hand-built record holds count 2, limit 2, delta 0, a zero-length string, "q", and a
    // duplicates byte of 1. The zero-length string reads back as a null item.
    TMemoryStream s(bytes({0x33, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 'q', 0x01}));
    TStreamable* p = s.get();
    auto* c = dynamic_cast<TStringCollection*>(p);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(contents(*c), (std::vector<std::string>{"<nil>", "q"}));
    EXPECT_TRUE(c->duplicates);
    int i;
    EXPECT_TRUE(c->search("", i)) << "nil compares as the empty string";
    EXPECT_EQ(i, 0);
    delete p;
}

// "B" (0x42) sorts before "b" (0x62), so search("b") finds index 1. store() writes no type id:
// count, limit, delta, then each item as a 32-bit pos, a 32-bit size and its key string, then a
// final zero byte. 300 is 0x012C, stored as 2C 01. The limit field reads 8 although the collection
// was built with limit 0.
TEST(ResourceCollection, RecordGoldenBytesAndKeyOrder)
{
    TResourceCollection c(0, 8);
    c.insert(new TResourceItem{12, 5, "b"});
    c.insert(new TResourceItem{17, 300, "B"});
    ASSERT_EQ(c.getCount(), 2);
    EXPECT_EQ(c.itemAt(0)->key, "B");
    int i;
    EXPECT_TRUE(c.search("b", i));
    EXPECT_EQ(i, 1);

    TMemoryStream s;
    c.store(s);
    EXPECT_EQ(s.bytes(), bytes({0x02, 0x00, 0x08, 0x00, 0x08, 0x00,
                                17, 0, 0, 0, 0x2C, 0x01, 0, 0, 0x01, 'B',
                                12, 0, 0, 0, 5, 0, 0, 0, 0x01, 'b',
                                0x00}));

    s.seek(0);
    TResourceCollection back;
    // A default-constructed collection is filled by read() from the same bytes; stOk shows the
    // stream hit no error while reading.
    back.read(s);
    EXPECT_EQ(s.status, stOk);
    ASSERT_EQ(back.getCount(), 2);
    EXPECT_EQ(back.itemAt(1)->pos, 12);
    EXPECT_EQ(back.itemAt(0)->size, 300);
    EXPECT_EQ(back.itemAt(1)->key, "b");
}
