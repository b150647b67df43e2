// put() and get(): type numbers, registration and the errors of both.
#include <gtest/gtest.h>

#include "testtypes.h"
#include "tv/stream/memstream.h"
#include "tv/stream/registry.h"

using namespace testtypes;

namespace {

// Never registered under a type number, so put() must refuse it; the word its store() would write
// is what the test checks never reaches the stream.
struct TUnregistered : TStreamable {
    void store(TStream& s) const override { s.writeWord(0xBEEF); }
};

// Registered under two numbers with two load functions that tell which one read it.
struct TTwoNumbers : TStreamable {
    // Stays 0 after plain construction; loadOld sets 1 and loadNew sets 2, so a test can tell
    // which registration did the reading.
    int loadedBy = 0;
    void store(TStream& s) const override { s.writeByte(0x5A); }
    static TStreamable* loadOld(TStream& s)
    {
        auto* t = new TTwoNumbers;
        t->loadedBy = 1;
        // Each loader consumes the one byte store() wrote, so a round trip ends with the stream
        // fully read.
        s.readByte();
        return t;
    }
    static TStreamable* loadNew(TStream& s)
    {
        auto* t = new TTwoNumbers;
        t->loadedBy = 2;
        s.readByte();
        return t;
    }
};

class StreamObjects : public ::testing::Test {
protected:
    // Runs before every test of the fixture, so the test types and their numbers are in place
    // before any put() or get().
    void SetUp() override { registerTestTypes(); }
};

} // namespace

TEST_F(StreamObjects, PutNullWritesZeroWordAndGetsNull)
{
    TMemoryStream s;
    s.put(nullptr);
    // Null goes out as type number 0, written as a little-endian word of two zero bytes.
    EXPECT_EQ(s.bytes(), bytes({0x00, 0x00}));
    s.seek(0);
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_EQ(s.status, stOk);
    // Position 2 shows get() read only the zero word and nothing more.
    EXPECT_EQ(s.getPos(), 2);
}

TEST_F(StreamObjects, PutRegisteredWritesNumberThenRecord)
{
    TMemoryStream s;
    TRecord r(0x0102, "ok");
    s.put(&r);
    // 1001 = 0x03E9, value 0x0102, "ok".
    EXPECT_EQ(s.bytes(), bytes({0xE9, 0x03, 0x02, 0x01, 0x02, 'o', 'k'}));

    s.seek(0);
    // get() reads the word 0x03E9 = 1001, finds the loader registered for it and lets that loader
    // read the value and the string.
    TStreamable* p = s.get();
    auto* back = dynamic_cast<TRecord*>(p);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->value, 0x0102);
    EXPECT_EQ(back->text, "ok");
    delete p;
}

TEST_F(StreamObjects, GetUnregisteredNumberSetsGetErrorAndReadsNothingMore)
{
    // The first word reads as 0x30, 0x39 → 0x3039 = 12345, a number with no loader.
    TMemoryStream s(bytes({0x39, 0x30, 0xE9, 0x03})); // 12345, then more bytes
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_EQ(s.status, stGetError);
    EXPECT_EQ(s.errorInfo, 12345);
    // Position 2 means get() stopped right after the unknown number: the bytes 0xE9, 0x03 that
    // follow are left unread.
    EXPECT_EQ(s.getPos(), 2);
}

TEST_F(StreamObjects, PutUnregisteredClassSetsPutError)
{
    TMemoryStream s;
    TUnregistered u;
    s.put(&u);
    EXPECT_EQ(s.status, stPutError);
    // The class is checked before anything is written, so not even a type number reaches the
    // stream.
    EXPECT_TRUE(s.bytes().empty());
}

TEST_F(StreamObjects, GetOfTruncatedRecordGivesNullAndReadError)
{
    // Number 1001 and value 0x0102 read fine, but the string claims 5 characters and only 'a'
    // follows.
    TMemoryStream s(bytes({0xE9, 0x03, 0x02, 0x01, 0x05, 'a'}));
    EXPECT_EQ(s.get(), nullptr);
    // A record cut short is a read error (stReadError), not a get error, and get() returns null
    // instead of a half-read object.
    EXPECT_EQ(s.status, stReadError);
}

TEST(StreamRegistry, NumberRegisteredTwiceIsRefused)
{
    struct TFirst : TRecord {
        static TStreamable* load(TStream&) { return new TFirst; }
    };
    ASSERT_TRUE(registerType<TFirst>(2001));
    // 2001 is taken, so the second registration is refused even though it names a different class.
    EXPECT_FALSE(registerType(2001, typeid(TUnregistered), &TRecord::load));
    EXPECT_EQ(typeNumberOf(typeid(TUnregistered)), 0) << "a refused registration leaves no trace";
    EXPECT_EQ(typeNumberOf(typeid(TFirst)), 2001);

    // The number still reads the first class.
    TMemoryStream s(bytes({0xD1, 0x07}));
    // The stream holds 0xD1, 0x07 = 0x07D1 = 2001.
    TStreamable* p = s.get();
    EXPECT_NE(dynamic_cast<TFirst*>(p), nullptr);
    delete p;

    EXPECT_FALSE(registerType(0, typeid(TRecord), &TRecord::load)) << "0 stands for null";
    // A registration without a load function is refused.
    EXPECT_FALSE(registerType(2002, typeid(TRecord), nullptr));
    EXPECT_TRUE(unregisterType(2001));
    // A second unregister of the same number finds nothing and returns false.
    EXPECT_FALSE(unregisterType(2001));
    EXPECT_EQ(findLoader(2001), nullptr);
}

TEST(StreamRegistry, ClassUnderTwoNumbersIsWrittenWithTheLaterAndBothLoad)
{
    // 2507 = 0x09CB and 2513 = 0x09D1; the class is registered under both, the later one last.
    ASSERT_TRUE(registerType(2507, typeid(TTwoNumbers), &TTwoNumbers::loadOld));
    ASSERT_TRUE(registerType(2513, typeid(TTwoNumbers), &TTwoNumbers::loadNew));

    TMemoryStream s;
    TTwoNumbers t;
    s.put(&t);
    // put() writes the later number, 2513, low byte first.
    EXPECT_EQ(s.bytes(), bytes({0xD1, 0x09, 0x5A})); // 2513

    struct Case {
        std::vector<uchar> data;
        int loadedBy;
    };
    // 0xCB, 0x09 is 2507 and must reach loadOld (1); 0xD1, 0x09 is 2513 and must reach loadNew
    // (2).
    const Case cases[] = {{bytes({0xCB, 0x09, 0x5A}), 1}, {bytes({0xD1, 0x09, 0x5A}), 2}};
    for (const Case& c : cases) {
        TMemoryStream in(c.data);
        TStreamable* p = in.get();
        auto* back = dynamic_cast<TTwoNumbers*>(p);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->loadedBy, c.loadedBy);
        delete p;
    }
    // Both numbers are removed again; the return values are not checked.
    unregisterType(2507);
    unregisterType(2513);
}

TEST_F(StreamObjects, NestingTooDeepIsRefused)
{
    // Groups of one group each, deeper than any real design.
    TMemoryStream s;
    // Every pair is a group header with a count of 1, so each group holds the next one, maxNesting
    // + 10 levels deep.
    for (int i = 0; i < TStream::maxNesting + 10; ++i) {
        s.writeWord(numGroup);
        s.writeWord(1);
    }
    // A null sub-view would end the innermost group, but reading stops at the depth limit before
    // reaching it.
    s.writeWord(0);
    s.seek(0);
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_EQ(s.status, stGetError);
    // errorInfo carries the type number at which the depth limit was hit, which is numGroup here.
    EXPECT_EQ(s.errorInfo, numGroup);
}

TEST_F(StreamObjects, NestedGroupsRoundTrip)
{
    TGroupish outer;
    auto* inner = new TGroupish;
    inner->subs.push_back(new TRecord(7, "seven"));
    outer.subs.push_back(new TRecord(1, "one"));
    outer.subs.push_back(inner);
    // A null sub-view is written as a zero word.
    outer.subs.push_back(nullptr);

    TMemoryStream s;
    s.put(&outer);
    s.seek(0);
    TStreamable* p = s.get();
    auto* back = dynamic_cast<TGroupish*>(p);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->subs.size(), 2u); // the null sub-view is not kept by this loader
    auto* in = dynamic_cast<TGroupish*>(back->subs[1]);
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(in->subs.size(), 1u);
    EXPECT_EQ(static_cast<TRecord*>(in->subs[0])->text, "seven");
    // The reader still consumes the null entry's word, so it ends exactly at the end of the data.
    EXPECT_EQ(s.getPos(), s.getSize());
    delete p;
}
