// C++ resource files: header and index layout, reading back, the kind test,
// resources behind an executable image and damaged indexes.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "cppbytes.h"
#include "support/hexbytes.h"
#include "tv/controls/statictext.h"
#include "tv/cppstream/registercpp.h"
#include "tv/stream/memstream.h"
#include "tv/stream/streamable.h"
#include "tv/stream/resourcefile.h"
#include "tv/stream/resourcekind.h"

using namespace cppbytes;

namespace {

// Registers the C++ stream classes so the file can write and read TStaticText and its index.
class CppResourceFile : public ::testing::Test {
protected:
    void SetUp() override { registerCppTypes(); }
};

// Zeroes every view field so the written record equals view(b, {}) in oneResource.
TStaticText* plainText(const char* s)
{
    auto* t = new TStaticText(TRect(), s);
    t->origin = t->size = t->cursor = TPoint(0, 0);
    t->growMode = t->dragMode = 0;
    t->helpCtx = t->state = t->options = t->eventMask = 0;
    return t;
}

// The resource part holding plainText("Hi") under "A".
Bytes oneResource()
{
    Bytes b;
    add(b, {'F', 'B', 'P', 'R'});
    // The header is 12 bytes. The object frame is 2 + 12 for the name, plus 34 for the view, 3 for
    // "Hi" and 1 to close, giving 52, so the index begins at 64. The index takes 22 + 20 + 2 + 4 +
    // 1 = 49 bytes and ends at 113.
    i32(b, 105); // end of the index (113) - 8
    i32(b, 64);  // the index
    open(b, "TStaticText"); // at 12, 52 bytes
    view(b, {});
    str(b, "Hi");
    close(b);
    open(b, "TResourceCollection"); // at 64
    i32(b, 1);
    i32(b, 8);
    i32(b, 8);
    // The entry's offset and length match the object written above: 12 and 52.
    i32(b, 12);
    i32(b, 52);
    str(b, "A");
    i32(b, 0);
    close(b);
    return b;
}

std::string textOf(TResourceFile& rf, const char* key)
{
    std::unique_ptr<TStreamable> obj(rf.get(key));
    auto* t = dynamic_cast<TStaticText*>(obj.get());
    return t ? t->text : "<none>";
}

} // namespace

TEST_F(CppResourceFile, OneResourceGoldenLayout)
{
    auto* s = new TMemoryStream;
    {
        TResourceFile rf(s, false, TResourceFormat::cpp);
        std::unique_ptr<TStaticText> t(plainText("Hi"));
        rf.put(t.get(), "A");
    }
    // The bytes are compared only after rf has been destroyed at the end of the block.
    EXPECT_EQ(hexBytes(s->bytes()), hexBytes(oneResource()));
    EXPECT_EQ(DetectResourceKind(*s), rkCpp);
    TResourceFile back(s, true, TResourceFormat::cpp);
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.keyAt(0), "A");
    EXPECT_EQ(textOf(back, "A"), "Hi");
}

// Keys sorted byte-wise; a replaced key reads its new object; ids restart
// for each resource, so the second object is framed just like the first.
TEST_F(CppResourceFile, AddReplaceAndReadBack)
{
    // The writer starts from a file that already holds "A". It adds "B", then replaces "A".
    auto* s = new TMemoryStream(oneResource());
    {
        TResourceFile rf(s, false, TResourceFormat::cpp);
        std::unique_ptr<TStaticText> b(plainText("second")), a(plainText("again"));
        rf.put(b.get(), "B");
        rf.put(a.get(), "A");
    }
    TResourceFile back(s, true, TResourceFormat::cpp);
    EXPECT_EQ(s->status, stOk);
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(back.keyAt(0), "A");
    EXPECT_EQ(back.keyAt(1), "B");
    EXPECT_EQ(textOf(back, "A"), "again");
    EXPECT_EQ(textOf(back, "B"), "second");
}

TEST_F(CppResourceFile, BehindAnExecutableImage)
{
    Bytes exe(600, 0xCC);
    exe[0] = 'M';
    exe[1] = 'Z';
    // The image header describes its own size: 2 pages of 512 with 600 % 512 = 88 bytes in the
    // last page give 512 + 88 = 600. The resource part is appended after it, at basePos 600.
    exe[2] = 600 % 512;
    exe[3] = 0;
    exe[4] = 2; // pages
    exe[5] = 0;
    auto* s = new TMemoryStream(exe);
    {
        TResourceFile rf(s, false, TResourceFormat::cpp);
        std::unique_ptr<TStaticText> t(plainText("Hi"));
        rf.put(t.get(), "A");
    }
    ASSERT_EQ(s->bytes().size(), 600u + oneResource().size());
    EXPECT_TRUE(std::equal(exe.begin(), exe.end(), s->bytes().begin())); // the image is kept
    EXPECT_EQ(DetectResourceKind(*s), rkCpp);
    TResourceFile back(s, true, TResourceFormat::cpp);
    EXPECT_EQ(back.basePos(), 600);
    EXPECT_EQ(textOf(back, "A"), "Hi");
}

TEST_F(CppResourceFile, DamagedIndexesGiveNoKeys)
{
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    // Offset 67 is the first letter of the index class name. Setting byte 8 to 4 moves the index
    // into the 12-byte header. Setting byte 9 to 0x40 points it far past the 113 bytes. Byte 64 is
    // the index's frame byte.
    const Case cases[] = {
        {"cut in the index", [](Bytes& b) { b.resize(b.size() - 6); }},
        {"index class renamed", [](Bytes& b) { b[64 + 3] = 'X'; }},
        {"index inside the header", [](Bytes& b) { b[8] = 4; }},
        {"index past the end", [](Bytes& b) { b[9] = 0x40; }},
        {"a Pascal index", [](Bytes& b) { b[64] = 0x01; }},
    };
    for (const Case& c : cases) {
        Bytes bytes = oneResource();
        c.damage(bytes);
        auto* s = new TMemoryStream(bytes);
        TResourceFile rf(s, true, TResourceFormat::cpp);
        // Each damaged file sets an error status and leaves no readable keys.
        EXPECT_NE(s->status, stOk) << c.what;
        EXPECT_EQ(rf.count(), 0) << c.what;
        EXPECT_EQ(rf.get("A"), nullptr) << c.what;
    }
}
