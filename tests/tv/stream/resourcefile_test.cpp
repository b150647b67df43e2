// Resource files: header and index layout, finding the header behind "MZ"
// images and "FB" blocks, the kind test, and put/get/remove.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "testtypes.h"
#include "tv/stream/memstream.h"
#include "tv/stream/resourcefile.h"
#include "tv/stream/resourcekind.h"

using namespace testtypes;

namespace {

class ResourceFile : public ::testing::Test {
protected:
    void SetUp() override { registerTestTypes(); }
};

std::vector<uchar> concat(std::vector<uchar> a, const std::vector<uchar>& b)
{
    // a is taken by value, so the caller's first vector is left unchanged.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A DOS image of `size` bytes: "MZ", LastPageBytes, PageCount, then filler.
std::vector<uchar> mzImage(int size)
{
    // The 0xCC filler stands for the image body; only the six header bytes are set.
    std::vector<uchar> v(std::size_t(size), 0xCC);
    // Example: 1000 bytes give last = 488 and pages = 2; 1024 bytes give last = 0 and pages = 2,
    // an image of whole pages.
    const int last = size % 512;
    const int pages = (size + 511) / 512;
    v[0] = 'M';
    v[1] = 'Z';
    v[2] = uchar(last);
    v[3] = uchar(last >> 8);
    v[4] = uchar(pages);
    v[5] = uchar(pages >> 8);
    return v;
}

// The resource part holding TRecord(1, "x") under "A" (a one-resource file).
const std::vector<uchar> oneResource = bytes({
    'F', 'B', 'P', 'R', 35, 0, 0, 0, 18, 0, 0, 0,      // header: size 35, index at 18
    0xE9, 0x03, 0x01, 0x00, 0x01, 'x',                 // the object at 12
    0x01, 0x00, 0x08, 0x00, 0x08, 0x00,                // index: count 1, limit 8, delta 8
    12, 0, 0, 0, 6, 0, 0, 0, 0x01, 'A',                // pos 12, size 6, "A"
    0x00,                                              // duplicates
    'F', 'B', 'B', 'L', 43, 0, 0, 0,                   // back link
});

} // namespace

TEST_F(ResourceFile, OneResourceGoldenLayout)
{
    // The test deletes s itself after rf's scope has ended.
    TMemoryStream* s = new TMemoryStream;
    {
        TResourceFile rf(s, false);
        TRecord r(1, "x");
        rf.put(&r, "A");
        // flush() writes the object area, the index and the back link before the bytes are
        // compared.
        rf.flush();
        EXPECT_EQ(s->bytes(), oneResource);
    }
    delete s;
}

TEST_F(ResourceFile, TwoResourcesIndexIsSortedByKey)
{
    auto* s = new TMemoryStream;
    {
        TResourceFile rf(s, false);
        TRecord b(2, "");
        TRecord a(1, "x");
        rf.put(&b, "b");
        // Keys are ordered by byte value, and 'B' (0x42) comes before 'b' (0x62).
        rf.put(&a, "B"); // 'B' sorts before 'b'
    } // the destructor flushes
    // Objects stay in the order they were put (b at 12, B at 17) while the index lists B first.
    // The index sits at 12 + 5 + 6 = 23; 23 + 6 + 2·10 + 1 = 50 gives the header size, and 50 + 8
    // = 58 the back link.
    const auto expected = bytes({
        'F', 'B', 'P', 'R', 50, 0, 0, 0, 23, 0, 0, 0,
        0xE9, 0x03, 0x02, 0x00, 0x00,                  // "b" at 12, 5 bytes
        0xE9, 0x03, 0x01, 0x00, 0x01, 'x',             // "B" at 17, 6 bytes
        0x02, 0x00, 0x08, 0x00, 0x08, 0x00,
        17, 0, 0, 0, 6, 0, 0, 0, 0x01, 'B',
        12, 0, 0, 0, 5, 0, 0, 0, 0x01, 'b',
        0x00,
        'F', 'B', 'B', 'L', 58, 0, 0, 0,
    });
    EXPECT_EQ(s->bytes(), expected);
    delete s;
}

TEST_F(ResourceFile, ReadsGoldenFile)
{
    TResourceFile rf(new TMemoryStream(oneResource));
    // basePos 0 means the header was found at the start of the stream.
    EXPECT_EQ(rf.basePos(), 0);
    ASSERT_EQ(rf.count(), 1);
    EXPECT_EQ(rf.keyAt(0), "A");
    // Indexes out of range give an empty key instead of an error.
    EXPECT_EQ(rf.keyAt(1), "");
    EXPECT_EQ(rf.keyAt(-1), "");
    TStreamable* p = rf.get("A");
    auto* r = dynamic_cast<TRecord*>(p);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->value, 1);
    EXPECT_EQ(r->text, "x");
    delete p;
    EXPECT_EQ(rf.get("a"), nullptr) << "keys are case-sensitive";
    EXPECT_EQ(rf.getStream().status, stOk);
}

TEST_F(ResourceFile, FoundBehindExecutableImagesAndForeignBlocks)
{
    struct Case {
        const char* name;
        std::vector<uchar> prefix;
    };
    // The length 4 counts only the bytes after the block's 8-byte head, so the block spans 12
    // bytes and is skipped as a whole.
    const std::vector<uchar> foreign = bytes({'F', 'B', 'X', 'Y', 4, 0, 0, 0, 1, 2, 3, 4});
    const Case cases[] = {
        {"image of 1000 bytes", mzImage(1000)},
        {"image of whole pages", mzImage(1024)},
        {"foreign block", foreign},
        {"image then foreign block", concat(mzImage(700), foreign)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = new TMemoryStream(c.prefix);
        {
            TResourceFile rf(s, false);
            // The resource header is looked for right after the prefix, so basePos equals the
            // prefix length.
            EXPECT_EQ(rf.basePos(), long(c.prefix.size()));
            EXPECT_EQ(rf.count(), 0);
            TRecord r(1, "x");
            rf.put(&r, "A");
        }
        // The prefix is untouched and the resource part follows it unchanged.
        EXPECT_EQ(s->bytes(), concat(c.prefix, oneResource));
        EXPECT_EQ(DetectResourceKind(*s), rkPascal);

        // Reopening finds the header behind the same prefix and reads the index written above.
        TResourceFile again(s, true);
        EXPECT_EQ(again.basePos(), long(c.prefix.size()));
        ASSERT_EQ(again.count(), 1);
        TStreamable* p = again.get("A");
        EXPECT_NE(dynamic_cast<TRecord*>(p), nullptr);
        delete p;
    }
}

TEST_F(ResourceFile, PutReplacesRemoveDropsAndReopenSeesIt)
{
    auto* s = new TMemoryStream;
    {
        TResourceFile rf(s, false);
        TRecord one(1, "one"), two(2, "two"), three(3, "three");
        rf.put(&one, "k1");
        rf.put(&two, "k2");
        // Putting under k1 again replaces "one" with "three" instead of adding a second k1.
        rf.put(&three, "k1");
        // A null object still makes an index entry under k0.
        rf.put(nullptr, "k0");
        rf.remove("k2");
        // Removing a key that is not there changes nothing.
        rf.remove("nothing");
    }
    TResourceFile rf(s);
    ASSERT_EQ(rf.count(), 2);
    // k0 sorts before k1, so the entry of the null object comes first.
    EXPECT_EQ(rf.keyAt(0), "k0");
    EXPECT_EQ(rf.keyAt(1), "k1");
    // k0 is counted but its object reads back as null.
    EXPECT_EQ(rf.get("k0"), nullptr);
    EXPECT_EQ(rf.get("k2"), nullptr);
    TStreamable* p = rf.get("k1");
    auto* r = dynamic_cast<TRecord*>(p);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->text, "three");
    delete p;
    EXPECT_EQ(rf.getStream().status, stOk);
}

TEST_F(ResourceFile, LongKeyIsCutTo255)
{
    auto* s = new TMemoryStream;
    const std::string key(300, 'k');
    {
        TResourceFile rf(s, false);
        TRecord r(1, "");
        rf.put(&r, key);
    }
    TResourceFile rf(s);
    ASSERT_EQ(rf.count(), 1);
    // Keys are cut to their first 255 characters, the most one length byte can hold.
    EXPECT_EQ(rf.keyAt(0), key.substr(0, 255));
}

TEST_F(ResourceFile, UnchangedFileIsNotRewritten)
{
    auto* s = new TMemoryStream(mzImage(600));
    {
        TResourceFile rf(s, false);
        EXPECT_EQ(rf.count(), 0);
    }
    // With nothing put, closing writes no header, so the image stays byte for byte as it was.
    EXPECT_EQ(s->bytes(), mzImage(600));
    delete s;
}

TEST(ResourceKind, DetectResourceKindTable)
{
    struct Case {
        const char* name;
        std::vector<uchar> data;
        int kind;
    };
    // Its header is a normal FBPR header with the index at 12; only the bytes at that position
    // differ from a Pascal file, and they make it rkCpp.
    const std::vector<uchar> cppFile = bytes({'F', 'B', 'P', 'R', 14, 0, 0, 0, 12, 0, 0, 0, 0x02, '['});
    const std::vector<uchar> foreign = bytes({'F', 'B', 'Q', 'Q', 0, 0, 0, 0});
    // Zero, negative, backward or overlapping sizes and blocks running past the end end the search
    // with rkNone, while an FBPR header whose index cannot be read still counts as rkPascal.
    const Case cases[] = {
        {"empty", {}, rkNone},
        {"text", bytes({'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}), rkNone},
        {"header cut to 7 bytes", bytes({'F', 'B', 'P', 'R', 0, 0, 0}), rkNone},
        {"pascal", oneResource, rkPascal},
        {"c++", cppFile, rkCpp},
        {"image without resources", mzImage(1000), rkNone},
        {"image then c++", concat(mzImage(1000), cppFile), rkCpp},
        {"empty foreign block then pascal", concat(foreign, oneResource), rkPascal},
        {"image, block, pascal", concat(concat(mzImage(513), foreign), oneResource), rkPascal},
        {"index position outside the file",
         bytes({'F', 'B', 'P', 'R', 0, 0, 0, 0, 0x00, 0x10, 0, 0}), rkPascal},
        {"header cut inside the index position", bytes({'F', 'B', 'P', 'R', 0, 12, 0, 0, 0, 8, '['}), rkPascal},
        {"negative index position",
         bytes({'F', 'B', 'P', 'R', 0, 0, 0, 0, 0xF0, 0xFF, 0xFF, 0xFF}), rkPascal},
        {"image of zero pages", bytes({'M', 'Z', 0, 0, 0, 0, 0, 0, 'F', 'B', 'P', 'R'}), rkNone},
        {"image size going backwards", bytes({'M', 'Z', 5, 0, 0, 0, 0, 0, 0, 0}), rkNone},
        {"block length -8", bytes({'F', 'B', 'X', 'X', 0xF8, 0xFF, 0xFF, 0xFF}), rkNone},
        {"block length -100", bytes({'F', 'B', 'X', 'X', 0x9C, 0xFF, 0xFF, 0xFF}), rkNone},
        {"block length -1 (overlapping headers)",
         concat(bytes({'F', 'B', 'X', 'X', 0xFF, 0xFF, 0xFF, 0xFF}), oneResource), rkNone},
        {"image of 4 bytes", concat(bytes({'M', 'Z', 4, 0, 1, 0, 0, 0}), oneResource), rkNone},
        {"block past the end", bytes({'F', 'B', 'X', 'X', 0xFF, 0xFF, 0xFF, 0x7F}), rkNone},
    };
    for (const Case& c : cases) {
        TMemoryStream s(c.data);
        // Every case starts at the end of the data, to show the function does not rely on the
        // caller's position.
        s.seek(long(c.data.size()));
        EXPECT_EQ(DetectResourceKind(s), c.kind) << c.name;
        // Whatever the data, DetectResourceKind leaves the stream at 0 with status stOk.
        EXPECT_EQ(s.getPos(), 0) << c.name;
        EXPECT_EQ(s.status, stOk) << c.name;
    }
}

TEST(ResourceKind, CppFileOpensWithoutCrashing)
{
    // The index of a C++ file is not a Pascal record; reading it may fail but must be safe.
    TResourceFile rf(new TMemoryStream(bytes({'F', 'B', 'P', 'R', 14, 0, 0, 0, 12, 0, 0, 0, 0x02, '['})));
    // The C++ index does not read as a Pascal index: no entries, and the stream reports an error.
    EXPECT_EQ(rf.count(), 0);
    EXPECT_NE(rf.getStream().status, stOk);
}

TEST_F(ResourceFile, DamagedIndexesAreRefused)
{
    struct Case {
        const char* name;
        std::vector<uchar> data;
    };
    std::vector<uchar> insideHeader = oneResource;
    // Byte 8 is the low byte of the index position; 5 points inside the 12-byte header.
    insideHeader[8] = 5; // index position 5, inside the header
    // Two entries with keys "b" then "a", against the byte order the index must keep.
    std::vector<uchar> unsorted = bytes({
        'F', 'B', 'P', 'R', 0, 0, 0, 0, 12, 0, 0, 0,
        0x02, 0x00, 0x02, 0x00, 0x00, 0x00,
        12, 0, 0, 0, 0, 0, 0, 0, 0x01, 'b',
        12, 0, 0, 0, 0, 0, 0, 0, 0x01, 'a',
        0x00});
    std::vector<uchar> countTooLarge = oneResource;
    // Byte 18 is the low byte of the index count; 0x40 = 64 items against a limit of 8.
    countTooLarge[18] = 0x40; // 64 items announced, limit 8
    std::vector<uchar> keyTooLong = oneResource;
    // Byte 32 is the key's length byte; 127 runs far past the end of the data.
    keyTooLong[32] = 0x7F;    // key length past the data
    std::vector<uchar> cutImage = mzImage(1024);
    // Bytes 2 to 5 still claim two pages, 1024 bytes, but only 600 remain.
    cutImage.resize(600); // the image claims two pages
    const Case cases[] = {
        {"executable image cut short", cutImage},
        {"block longer than the file", bytes({'F', 'B', 'X', 'Y', 0, 0, 0, 0x50, 'P', 'R'})},
        {"index inside the header", insideHeader},
        {"keys out of order", unsorted},
        {"count above limit", countTooLarge},
        {"key longer than the data", keyTooLong},
    };
    for (const Case& c : cases) {
        TResourceFile rf(new TMemoryStream(c.data));
        EXPECT_EQ(rf.count(), 0) << c.name;
        EXPECT_EQ(rf.getStream().status, stReadError) << c.name;
        TRecord r(1, "");
        rf.put(&r, "A");
        // The read error is sticky, so the later put() writes no entry.
        EXPECT_EQ(rf.count(), 0) << c.name << ": nothing is written after an error";
    }
}
