// Binary primitives of TStream on a memory stream: little-endian numbers,
// Pascal strings, and the error model (sticky status, zero-filled reads).
#include <string>

#include <gtest/gtest.h>

#include "testtypes.h"
#include "tv/stream/memstream.h"

using testtypes::bytes;

TEST(StreamPrimitives, NumbersAreLittleEndian)
{
    TMemoryStream s;
    s.writeByte(0xAB);
    s.writeBool(true);
    s.writeBool(false);
    // −2 as a 16-bit two's complement is 0xFFFE, written 0xFE, 0xFF.
    s.writeInt16(-2);
    s.writeWord(0x1234);
    // −0x12345678 in 32 bits is 0xEDCBA988, written low byte first as 0x88, 0xA9, 0xCB, 0xED.
    s.writeLong(-0x12345678);
    s.writeLong(0x7F010203);
    EXPECT_EQ(s.bytes(), bytes({0xAB, 0x01, 0x00, 0xFE, 0xFF, 0x34, 0x12, 0x88, 0xA9, 0xCB, 0xED,
                                0x03, 0x02, 0x01, 0x7F}));

    s.seek(0);
    EXPECT_EQ(s.readByte(), 0xAB);
    EXPECT_TRUE(s.readBool());
    EXPECT_FALSE(s.readBool());
    EXPECT_EQ(s.readInt16(), -2);
    EXPECT_EQ(s.readWord(), 0x1234);
    EXPECT_EQ(s.readLong(), -0x12345678);
    EXPECT_EQ(s.readLong(), 0x7F010203);
    EXPECT_EQ(s.status, stOk);
}

TEST(StreamPrimitives, WriteStrGoldenBytes)
{
    struct Case {
        std::string text;
        std::vector<uchar> expected;
    };
    // Only 255 characters fit behind the one length byte: the 250 'a's plus "BCDEF"; "GHIJ" is
    // dropped.
    const std::string longText = std::string(250, 'a') + "BCDEFGHIJ"; // 259 characters
    std::vector<uchar> cut = {255};
    for (int i = 0; i < 250; ++i)
        cut.push_back('a');
    for (char c : std::string("BCDEF"))
        cut.push_back(uchar(c));
    const Case cases[] = {
        {"", bytes({0x00})},
        {"Hi!", bytes({0x03, 'H', 'i', '!'})},
        {longText, cut},
    };
    for (const Case& c : cases) {
        TMemoryStream s;
        s.writeStr(c.text);
        EXPECT_EQ(s.bytes(), c.expected) << "text of " << c.text.size() << " characters";
    }
}

TEST(StreamPrimitives, WriteStringNullIsEmpty)
{
    TMemoryStream s;
    // Null is written as length 0, the same bytes as an empty string.
    s.writeString(nullptr);
    s.writeString("ab");
    EXPECT_EQ(s.bytes(), bytes({0x00, 0x02, 'a', 'b'}));
}

TEST(StreamPrimitives, ReadStrAndReadStringTellNilApart)
{
    TMemoryStream s(bytes({0x00, 0x03, 'x', 'y', 'z', 0x00}));
    // readString turns length 0 into nullptr, which is how it tells null from empty.
    char* nil = s.readString();
    EXPECT_EQ(nil, nullptr);
    char* xyz = s.readString();
    ASSERT_NE(xyz, nullptr);
    EXPECT_STREQ(xyz, "xyz");
    // The non-null result is a new[] array the caller must free with delete[].
    delete[] xyz;
    // readStr on the final 0 gives an empty string, not an error.
    EXPECT_EQ(s.readStr(), "");
    EXPECT_EQ(s.status, stOk);
    // Position 6 means every byte was consumed.
    EXPECT_EQ(s.getPos(), 6);
}

TEST(StreamPrimitives, ReadPastEndZeroFillsAndSetsReadError)
{
    TMemoryStream s(bytes({0x11, 0x22, 0x33}));
    uchar buf[4] = {9, 9, 9, 9};
    // Four bytes are asked for and only three exist; the whole buffer comes back zeroed, not just
    // the missing byte.
    s.read(buf, 4);
    EXPECT_EQ(s.status, stReadError);
    EXPECT_EQ(bytes({buf[0], buf[1], buf[2], buf[3]}), bytes({0, 0, 0, 0}));
}

TEST(StreamPrimitives, StringLongerThanDataIsAReadError)
{
    // Length byte says 200, only 2 characters follow.
    TMemoryStream s(bytes({200, 'a', 'b'}));
    // The length byte claims 200 characters while only 2 remain, so nothing is returned and a read
    // error is set.
    EXPECT_EQ(s.readStr(), "");
    EXPECT_EQ(s.status, stReadError);

    TMemoryStream t(bytes({200, 'a', 'b'}));
    EXPECT_EQ(t.readString(), nullptr);
    EXPECT_EQ(t.status, stReadError);
}

TEST(StreamPrimitives, ErrorIsStickyUntilReset)
{
    TMemoryStream s(bytes({0x01, 0x02}));
    // readLong needs four bytes and finds two.
    s.readLong();
    ASSERT_EQ(s.status, stReadError);

    // Everything is a no-op now: reads give zeros, writes and seeks do nothing.
    s.seek(0);
    // After the error the seek did nothing and the read gives 0.
    EXPECT_EQ(s.readWord(), 0);
    s.writeWord(0xFFFF);
    // The write is ignored too, so the data stays unchanged.
    EXPECT_EQ(s.bytes(), bytes({0x01, 0x02}));

    // reset() clears both status and errorInfo; only then do seek and reads work again.
    s.reset();
    EXPECT_EQ(s.status, stOk);
    EXPECT_EQ(s.errorInfo, 0);
    s.seek(0);
    // Bytes 0x01, 0x02 read little-endian give 0x0201.
    EXPECT_EQ(s.readWord(), 0x0201);
}

TEST(StreamPrimitives, NegativeSeekIsAccessError)
{
    TMemoryStream s(bytes({1, 2, 3}));
    s.seek(-1);
    // A position below 0 is refused with stError.
    EXPECT_EQ(s.status, stError);
}

TEST(StreamPrimitives, WritePastEndFillsGapWithZeros)
{
    TMemoryStream s(bytes({1}));
    // Seeking past the end is allowed; the gap only fills when something is written.
    s.seek(4);
    s.writeByte(7);
    // Writing at position 4 of a one-byte stream zero-fills positions 1 to 3.
    EXPECT_EQ(s.bytes(), bytes({1, 0, 0, 0, 7}));
    EXPECT_EQ(s.getSize(), 5);
}

TEST(StreamPrimitives, TruncateCutsAtPosition)
{
    TMemoryStream s(bytes({1, 2, 3, 4, 5}));
    s.seek(2);
    // truncate() drops everything from the current position on, here bytes 3, 4 and 5.
    s.truncate();
    EXPECT_EQ(s.bytes(), bytes({1, 2}));
    EXPECT_EQ(s.getSize(), 2);
}
