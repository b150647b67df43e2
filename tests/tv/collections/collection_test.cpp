// TCollection: growth, index operations, iteration, ownership and its stream record.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tv/collections/collection.h"
#include "tv/stream/memstream.h"
#include "tv/stream/registerobjects.h"
#include "tv/stream/registry.h"

namespace {

// Turns a list of ints into bytes for comparison with a stream's contents.
std::vector<uchar> bytes(std::initializer_list<int> list)
{
    std::vector<uchar> v;
    for (int b : list)
        v.push_back(uchar(b));
    return v;
}

// Items are distinct addresses in this array. The collection is never asked to delete them, so
// they are used only as pointers.
int tokens[10];
void* tok(int i)
{
    return &tokens[i];
}

// Remembers its index errors.
struct TCheckedCollection : TCollection {
    using TCollection::TCollection;
    std::vector<std::pair<int, int>> errors;
    // Keeps each code and info instead of the base class's reaction, so tests can count the
    // errors.
    void error(int code, int info) override { errors.push_back({code, info}); }
};

// Counts live instances to check what a collection deletes.
struct TCounted : TStreamable {
    // Tests that use it reset it to 0 before counting.
    static int alive;
    int16 n;
    explicit TCounted(int16 v = 0) : n(v) { ++alive; }
    ~TCounted() override { --alive; }
    void store(TStream& s) const override { s.writeInt16(n); }
    // Reads back the one int16 that store wrote. The type is registered under numCounted.
    static TStreamable* load(TStream& s) { return new TCounted(s.readInt16()); }
};
int TCounted::alive = 0;
constexpr ushort numCounted = 1201;

} // namespace

TEST(Collection, GrowsByDeltaAndStopsWithoutDelta)
{
    // Limit 2, delta 3: the third insert finds the array full and grows it from 2 to 5.
    TCheckedCollection c(2, 3);
    EXPECT_EQ(c.getLimit(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c.insert(tok(i)), i);
    EXPECT_EQ(c.getLimit(), 5);

    // With delta 0 the collection cannot grow. The second insert gives -1, leaves the count at 1
    // and reports coOverflow once.
    TCheckedCollection fixed(1, 0);
    EXPECT_EQ(fixed.insert(tok(0)), 0);
    EXPECT_EQ(fixed.insert(tok(1)), -1);
    EXPECT_EQ(fixed.getCount(), 1);
    ASSERT_EQ(fixed.errors.size(), 1u);
    EXPECT_EQ(fixed.errors[0].first, coOverflow);
}

TEST(Collection, SetLimitKeepsItemsAndBounds)
{
    TCollection c(0, 1);
    c.insert(tok(0));
    c.insert(tok(1));
    // A limit below the count is raised to the count, here 2. One above maxCollectionSize is cut
    // to it.
    c.setLimit(0);
    EXPECT_EQ(c.getLimit(), 2) << "never below count";
    c.setLimit(1 << 20);
    EXPECT_EQ(c.getLimit(), TCollection::maxCollectionSize);
    EXPECT_EQ(c.at(1), tok(1));
}

TEST(Collection, IndexOperations)
{
    TCollection c(0, 4);
    c.insert(tok(0));
    c.insert(tok(2));
    c.atInsert(1, tok(1));
    // An index equal to the count appends.
    c.atInsert(3, tok(3)); // at count: appends
    ASSERT_EQ(c.getCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c.at(i), tok(i));
    EXPECT_EQ(c.indexOf(tok(2)), 2);
    EXPECT_EQ(c.indexOf(tok(9)), -1);

    c.atPut(0, tok(5));
    EXPECT_EQ(c.at(0), tok(5));
    // atDelete removes the item without freeing it, and the later items move down by one.
    c.atDelete(0);
    EXPECT_EQ(c.at(0), tok(1));
    c.remove(tok(3));
    EXPECT_EQ(c.getCount(), 2);
    c.atRemove(1);
    EXPECT_EQ(c.getCount(), 1);
    c.removeAll();
    EXPECT_EQ(c.getCount(), 0);
}

TEST(Collection, IndexErrorsDoNothing)
{
    TCheckedCollection c(0, 4);
    c.insert(tok(0));
    // Nine bad calls, each reporting coIndexError and changing nothing. An index outside 0 to
    // count-1, or, for atInsert, outside 0 to count, is refused, and so are remove and free of an
    // item that is not there.
    EXPECT_EQ(c.at(-1), nullptr);
    EXPECT_EQ(c.at(1), nullptr);
    c.atInsert(5, tok(1));
    c.atInsert(-1, tok(1));
    c.atPut(1, tok(1));
    c.atDelete(1);
    c.atFree(-3);
    c.remove(tok(7));
    c.free(tok(7));
    EXPECT_EQ(c.getCount(), 1);
    EXPECT_EQ(c.at(0), tok(0));
    EXPECT_EQ(c.errors.size(), 9u);
    for (const auto& e : c.errors)
        EXPECT_EQ(e.first, coIndexError);
}

TEST(Collection, IterationAndPack)
{
    TCollection c(0, 8);
    for (int i = 0; i < 6; ++i)
        c.insert(i % 2 ? tok(i) : nullptr);
    std::vector<void*> seen;
    c.forEach([&](void* p) { seen.push_back(p); });
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(c.firstThat([](void* p) { return p != nullptr; }), tok(1));
    EXPECT_EQ(c.lastThat([](void* p) { return p != nullptr; }), tok(5));
    EXPECT_EQ(c.firstThat([](void* p) { return p == tok(9); }), nullptr);
    // pack drops the null items and keeps the order of the rest.
    c.pack();
    ASSERT_EQ(c.getCount(), 3);
    EXPECT_EQ(c.at(0), tok(1));
    EXPECT_EQ(c.at(2), tok(5));
}

TEST(Collection, DeletesItemsOnlyWhenItOwnsThem)
{
    TCounted::alive = 0;
    TCounted kept;
    {
        // A collection that does not delete its items leaves kept alive when it is destroyed.
        TCollection borrowing(0, 2);
        borrowing.insert(&kept);
    }
    EXPECT_EQ(TCounted::alive, 1);
    {
        TCollection owning(0, 2);
        owning.shouldDelete = true;
        owning.insert(new TCounted);
        owning.insert(new TCounted);
        auto* freed = new TCounted;
        owning.insert(freed);
        // free removes the item and deletes it, and atFree does the same by index. The destructor
        // deletes the one left.
        owning.free(freed);
        EXPECT_EQ(TCounted::alive, 3);
        owning.atFree(0);
        EXPECT_EQ(TCounted::alive, 2);
    }
    EXPECT_EQ(TCounted::alive, 1);
}

TEST(Collection, RecordGoldenBytesAndRoundTrip)
{
    registerObjects();
    // The registrations are repeated in each test that reads or writes a stream.
    registerType<TCounted>(numCounted);
    TCounted::alive = 0;
    {
        TCollection c(3, 2);
        c.shouldDelete = true;
        c.insert(new TCounted(7));
        // A null item is written and read back as null.
        c.insert(nullptr);
        TMemoryStream s;
        s.put(&c);
        // type 50; count 2, limit 3, delta 2; item type 1201 (0x04B1) value 7; null item.
        EXPECT_EQ(s.bytes(), bytes({0x32, 0x00, 0x02, 0x00, 0x03, 0x00, 0x02, 0x00, 0xB1, 0x04, 0x07, 0x00,
                                    0x00, 0x00}));

        // Rewinds so get reads the record that put just wrote.
        s.seek(0);
        TStreamable* p = s.get();
        auto* back = dynamic_cast<TCollection*>(p);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getCount(), 2);
        EXPECT_EQ(back->getLimit(), 3);
        EXPECT_EQ(back->getDelta(), 2);
        EXPECT_TRUE(back->shouldDelete);
        EXPECT_EQ(static_cast<TCounted*>(back->at(0))->n, 7);
        EXPECT_EQ(back->at(1), nullptr);
        EXPECT_EQ(TCounted::alive, 2);
        // Deleting the loaded collection also deletes its item, because it was loaded with
        // shouldDelete set.
        delete p;
        EXPECT_EQ(TCounted::alive, 1) << "a loaded collection owns its items";
    }
    EXPECT_EQ(TCounted::alive, 0);
}

TEST(Collection, ItemsReadBeforeAnErrorAreFreed)
{
    registerObjects();
    registerType<TCounted>(numCounted);
    TCounted::alive = 0;
    // Two items announced; the first is complete, the second has a bad type.
    TMemoryStream s(bytes({0x32, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x00, 0xB1, 0x04, 0x07, 0x00, 0x99, 0x99}));
    // get gives null and sets stGetError. The item read before the bad type is deleted, so no
    // TCounted is left alive.
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_EQ(s.status, stGetError);
    EXPECT_EQ(TCounted::alive, 0);
}
