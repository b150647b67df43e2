// TStringList: the numbered string list of resource files (type 52).
#include <gtest/gtest.h>

#include "testtypes.h"
#include "tv/stream/memstream.h"
#include "tv/stream/registerobjects.h"
#include "tv/stream/stringlist.h"

using testtypes::bytes;

namespace {

// Strings 10 "One", 11 "Two" from offset 0 and 20 "Xyz" from offset 8.
const std::vector<uchar> listBytes = bytes({
    0x34, 0x00,                                       // type 52
    0x0C, 0x00,                                       // 12 bytes of strings
    3, 'O', 'n', 'e', 3, 'T', 'w', 'o', 3, 'X', 'y', 'z',
    0x02, 0x00,                                       // two index entries
    10, 0, 2, 0, 0, 0,                                // keys 10..11 at 0
    20, 0, 1, 0, 8, 0,                                // key 20 at 8
});


} // namespace

TEST(StringList, LooksUpStringsByNumber)
{
    registerObjects();
    TMemoryStream s(listBytes);
    TStreamable* p = s.get();
    auto* list = dynamic_cast<TStringList*>(p);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(s.getPos(), long(listBytes.size()));
    const std::pair<ushort, const char*> cases[] = {
        {10, "One"}, {11, "Two"}, {12, ""}, {20, "Xyz"}, {21, ""}, {9, ""}, {0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(list->get(c.first), c.second) << c.first;

    // It writes back the same record.
    TMemoryStream out;
    out.put(list);
    EXPECT_EQ(out.bytes(), listBytes);
    delete p;
}

TEST(StringList, EntriesPointingOutsideTheStringsGiveEmpty)
{
    registerObjects();
    TMemoryStream s(bytes({0x34, 0x00, 0x04, 0x00, 9, 'a', 'b', 'c', 0x03, 0x00,
                           1, 0, 1, 0, 0, 0,        // key 1: length 9 but only 3 characters
                           2, 0, 1, 0, 200, 0,      // key 2: offset past the strings
                           3, 0, 0xFF, 0xFF, 0, 0}));  // keys 3..: walks past the end
    TStreamable* p = s.get();
    auto* list = dynamic_cast<TStringList*>(p);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->get(1), "");
    EXPECT_EQ(list->get(2), "");
    EXPECT_EQ(list->get(3), "");
    EXPECT_EQ(list->get(100), "");
    delete p;
}

TEST(StringList, DamagedRecordsSetStatus)
{
    registerObjects();
    const std::vector<uchar> cases[] = {
        bytes({0x34, 0x00, 0xFF, 0xFF, 'a'}),                // 65535 string bytes announced
        bytes({0x34, 0x00, 0x00, 0x00, 0xFF, 0xFF}),          // negative index count
        bytes({0x34, 0x00, 0x00, 0x00, 0xFF, 0x7F, 1, 0}),    // 32767 entries announced
    };
    for (const auto& data : cases) {
        TMemoryStream s(data);
        EXPECT_EQ(s.get(), nullptr);
        EXPECT_EQ(s.status, stReadError);
    }
}
