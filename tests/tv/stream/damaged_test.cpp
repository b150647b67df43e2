// Damaged input: every prefix of valid streams and resource files, wrong type
// numbers, absurd counts and lengths. Reading must end with a status (or a
// complete object), never a crash or a read outside the data.
#include <gtest/gtest.h>

#include "testtypes.h"
#include "tv/collections/collection.h"
#include "tv/collections/stringcollection.h"
#include "tv/stream/memstream.h"
#include "tv/stream/registerobjects.h"
#include "tv/stream/resourcefile.h"
#include "tv/stream/resourcekind.h"

using namespace testtypes;

namespace {

// A stream with nested groups, peer references, a collection of objects and
// a string collection.
std::vector<uchar> richStream()
{
    registerObjects();
    registerTestTypes();
    TGroupish g;
    auto* label = new TLinkish;
    label->text = "~N~ame";
    auto* inner = new TGroupish;
    inner->subs.push_back(new TRecord(-1, "deep"));
    label->link = inner;
    g.subs = {label, new TRecord(3, "three"), inner};

    auto* objects = new TCollection(4, 2);
    objects->shouldDelete = true;
    objects->insert(new TRecord(9, "nine"));
    objects->insert(nullptr);
    auto* strings = new TStringCollection(2, 3);
    strings->insert(TStringCollection::newStr("beta"));
    strings->insert(TStringCollection::newStr("alpha"));

    TMemoryStream s;
    s.put(&g);
    s.put(objects);
    s.put(strings);
    delete objects;
    delete strings;
    return s.bytes();
}

// Reads objects until the stream ends or fails; returns the final status.
int readAll(TMemoryStream& s)
{
    while (s.status == stOk && s.getPos() < s.getSize())
        delete s.get();
    return s.status;
}

} // namespace

TEST(DamagedStreams, EveryTruncationEndsInReadError)
{
    const std::vector<uchar> full = richStream();
    {
        TMemoryStream s(full);
        ASSERT_EQ(readAll(s), stOk);
        EXPECT_EQ(s.getPos(), long(full.size()));
    }
    for (std::size_t cut = 1; cut < full.size(); ++cut) {
        TMemoryStream s(full.data(), cut);
        // A cut between two objects reads cleanly; anywhere else it is a read error.
        const int st = readAll(s);
        EXPECT_TRUE(st == stOk || st == stReadError) << "cut at " << cut;
        EXPECT_LE(s.getPos(), long(cut));
    }
}

TEST(DamagedStreams, EveryWrongTypeNumberIsAGetErrorOrAReadError)
{
    // Replace each byte of the stream by 0xFF in turn: type numbers become
    // unregistered, counts and lengths become absurd.
    const std::vector<uchar> full = richStream();
    for (std::size_t i = 0; i < full.size(); ++i) {
        std::vector<uchar> damaged = full;
        damaged[i] = 0xFF;
        TMemoryStream s(damaged);
        const int st = readAll(s);
        EXPECT_TRUE(st == stOk || st == stReadError || st == stGetError) << "byte " << i;
        EXPECT_LE(s.getPos(), s.getSize()) << "byte " << i;
    }
}

TEST(DamagedStreams, AbsurdCollectionRecords)
{
    registerObjects();
    struct Case {
        const char* name;
        std::vector<uchar> data;
        int status;
    };
    const Case cases[] = {
        {"negative count", bytes({0x32, 0x00, 0xFF, 0xFF, 0x10, 0x00, 0x00, 0x00}), stReadError},
        {"count above limit", bytes({0x32, 0x00, 0x05, 0x00, 0x01, 0x00, 0x00, 0x00}), stReadError},
        {"negative delta", bytes({0x32, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF}), stReadError},
        {"32767 items announced, one given",
         bytes({0x32, 0x00, 0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x00}), stReadError},
        {"string collection with a string longer than the data",
         bytes({0x33, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 'a'}), stReadError},
        {"unregistered item type", bytes({0x32, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x34, 0x12}),
         stGetError},
    };
    for (const Case& c : cases) {
        TMemoryStream s(c.data);
        EXPECT_EQ(s.get(), nullptr) << c.name;
        EXPECT_EQ(s.status, c.status) << c.name;
    }
}

TEST(DamagedStreams, EveryTruncationOfAResourceFileIsSafe)
{
    registerTestTypes();
    auto* built = new TMemoryStream;
    {
        TResourceFile rf(built, false);
        TRecord a(1, "first"), b(2, "second");
        rf.put(&a, "one");
        rf.put(&b, "two");
    }
    const std::vector<uchar> full = built->bytes();
    delete built;

    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        std::vector<uchar> data(full.begin(), full.begin() + long(cut));
        for (int damagedByte = -1; damagedByte < int(cut); damagedByte += 1 + int(cut / 16)) {
            std::vector<uchar> d = data;
            if (damagedByte >= 0)
                d[std::size_t(damagedByte)] ^= 0xA5;
            auto* s = new TMemoryStream(d);
            DetectResourceKind(*s);
            TResourceFile rf(s, true);
            for (int i = 0; i < rf.count(); ++i)
                delete rf.get(rf.keyAt(i));
            if (damagedByte < 0) {
                // Only the back link may be missing for the index to be read.
                const bool complete = cut + 8 >= full.size();
                EXPECT_EQ(rf.count(), complete ? 2 : 0) << "cut at " << cut;
                EXPECT_EQ(s->status == stOk, complete || cut < 8) << "cut at " << cut;
            }
        }
    }
}

namespace {

// Where reading failed, so that a message can name the byte.
TEST(DamagedPosition, TheStreamTellsWhereAndWhetherTheDataEnded)
{
    registerObjects();
    // Four bytes, then an unregistered type number at byte 4.
    const uchar unknown[] = {1, 2, 3, 4, 0x99, 0x01, 0, 0};
    TMemoryStream s(unknown, sizeof unknown);
    s.readLong();
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_EQ(s.status, stGetError);
    EXPECT_EQ(s.errorInfo, 409);
    EXPECT_EQ(s.errorPos, 4);
    EXPECT_FALSE(s.errorAtEnd);

    // A read past the end: where it started, and that the data ended.
    TMemoryStream cut(unknown, 6);
    cut.readLong();
    cut.readLong();
    EXPECT_EQ(cut.status, stReadError);
    EXPECT_EQ(cut.errorPos, 4);
    EXPECT_TRUE(cut.errorAtEnd);

    // A record that finds a wrong value reports where reading stood.
    TMemoryStream wrong(unknown, sizeof unknown);
    wrong.readWord();
    wrong.error(stReadError, 0);
    EXPECT_EQ(wrong.errorPos, 2);
    EXPECT_FALSE(wrong.errorAtEnd);
    wrong.reset();
    EXPECT_EQ(wrong.errorPos, 0);
}

} // namespace
