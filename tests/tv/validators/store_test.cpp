// Stream records of the validators, checked against bytes worked out from
// their layouts: options word, then each class's own fields.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tv/collections/stringcollection.h"
#include "tv/stream/memstream.h"
#include "tv/stream/registry.h"
#include "tv/validators/filter.h"
#include "tv/validators/lookup.h"
#include "tv/validators/pxpicture.h"
#include "tv/validators/range.h"

namespace {

using Bytes = std::vector<uchar>;

// store is called directly, so no type number is written; only the object's own fields appear.
Bytes storeBytes(const TStreamable& obj)
{
    TMemoryStream s;
    obj.store(s);
    EXPECT_EQ(s.status, stOk);
    return s.bytes();
}

// The bytes go into the caller's stream, which is rewound before T::load, so the caller can check
// its status afterwards. An object of another type is deleted and null is returned after the
// failed expectation.
template <class T>
std::unique_ptr<T> loadFrom(const Bytes& bytes, TMemoryStream& s)
{
    s.write(bytes.data(), bytes.size());
    s.seek(0);
    TStreamable* obj = T::load(s);
    T* typed = dynamic_cast<T*>(obj);
    EXPECT_NE(typed, nullptr);
    if (!typed)
        delete obj;
    return std::unique_ptr<T>(typed);
}

Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// 32 set bytes with the given ones filled in.
Bytes setBytes(std::initializer_list<std::pair<int, uchar>> nonZero)
{
    // Each pair is a byte index and its value; every other byte of the set stays 0.
    Bytes b(32, 0);
    for (auto [i, v] : nonZero)
        b[i] = v;
    return b;
}

TEST(ValidatorStore, BaseRecordIsTheOptionsWord)
{
    TValidator v;
    v.options = 0x0102;
    v.status = vsSyntax; // not stored
    // The options word is written little-endian, so 0x0102 becomes 02 01. Status is not written
    // and loads as vsOk.
    EXPECT_EQ(storeBytes(v), (Bytes{0x02, 0x01}));
    TMemoryStream s;
    auto back = loadFrom<TValidator>({0x02, 0x01}, s);
    EXPECT_EQ(back->options, 0x0102);
    EXPECT_EQ(back->status, vsOk);
}

TEST(ValidatorStore, PictureRecord)
{
    TPXPictureValidator v("##-##", true);
    // voFill is the options word 01 00, followed by a length byte 5 and the picture's five
    // characters.
    const Bytes golden{0x01, 0x00, 0x05, '#', '#', '-', '#', '#'};
    EXPECT_EQ(storeBytes(v), golden);

    TMemoryStream s;
    auto back = loadFrom<TPXPictureValidator>(golden, s);
    EXPECT_EQ(s.status, stOk);
    EXPECT_EQ(back->getPicture(), "##-##");
    EXPECT_EQ(back->options, voFill);
    EXPECT_EQ(back->status, vsOk);
    std::string in = "12";
    EXPECT_TRUE(back->isValidInput(in, false));
    EXPECT_EQ(in, "12-");

    // No picture is stored as an empty (nil) string.
    EXPECT_EQ(storeBytes(TPXPictureValidator("", false)), (Bytes{0x00, 0x00, 0x00}));
}

TEST(ValidatorStore, LoadedBadPictureHasSyntaxStatus)
{
    TMemoryStream s;
    // The stored picture "{#" does not parse, so load leaves vsSyntax and isValid refuses even
    // "1".
    auto back = loadFrom<TPXPictureValidator>({0x00, 0x00, 0x02, '{', '#'}, s);
    EXPECT_EQ(back->status, vsSyntax);
    EXPECT_FALSE(back->isValid("1"));
}

TEST(ValidatorStore, FilterRecord)
{
    TFilterValidator v(TCharSet('A', 'Z'));
    v.options = voOnAppend;
    // voOnAppend is stored as 04 00, followed by the same A..Z set bytes checked in the filter
    // tests.
    const Bytes golden = cat({{0x04, 0x00}, setBytes({{8, 0xFE}, {9, 0xFF}, {10, 0xFF}, {11, 0x07}})});
    EXPECT_EQ(storeBytes(v), golden);

    TMemoryStream s;
    auto back = loadFrom<TFilterValidator>(golden, s);
    EXPECT_EQ(back->validChars, TCharSet('A', 'Z'));
    EXPECT_EQ(back->options, voOnAppend);
}

TEST(ValidatorStore, RangeRecordFollowsTheFilterRecord)
{
    TRangeValidator v(-10, 10);
    v.options = voTransfer;
    // '+' (43) and '-' (45) in byte 5, '0'..'7' in byte 6, '8' and '9' in byte 7.
    const Bytes golden = cat({{0x02, 0x00},
                              setBytes({{5, 0x28}, {6, 0xFF}, {7, 0x03}}),
                              {0xF6, 0xFF, 0xFF, 0xFF},
                              {0x0A, 0x00, 0x00, 0x00}});
    // 2 options bytes, 32 set bytes, 4 for the minimum and 4 for the maximum make 42. A minimum of
    // -10 is stored as two's complement F6 FF FF FF.
    EXPECT_EQ(storeBytes(v), golden);
    EXPECT_EQ(golden.size(), 42u);

    TMemoryStream s;
    auto back = loadFrom<TRangeValidator>(golden, s);
    EXPECT_EQ(back->min, -10);
    EXPECT_EQ(back->max, 10);
    EXPECT_EQ(back->options, voTransfer);
    EXPECT_EQ(back->validChars, v.validChars);

    // Without a negative minimum the filter has no '-'.
    const Bytes positive = storeBytes(TRangeValidator(0, 0x01020304));
    // Byte 5 holds only bit 3 ('+', 43). The maximum 0x01020304 is stored as 04 03 02 01.
    EXPECT_EQ(positive, cat({{0x00, 0x00},
                             setBytes({{5, 0x08}, {6, 0xFF}, {7, 0x03}}),
                             {0x00, 0x00, 0x00, 0x00},
                             {0x04, 0x03, 0x02, 0x01}}));
}

TEST(ValidatorStore, StringLookupRecordPutsItsCollection)
{
    TStringLookupValidator none(nullptr);
    // A null collection is written as a zero type word after the options.
    EXPECT_EQ(storeBytes(none), (Bytes{0x00, 0x00, 0x00, 0x00}));

    // Type 51 (0x33) lets the collection be written with its type and built again on load. It is
    // unregistered at the end so other tests see no leftover registration.
    ASSERT_TRUE(registerType<TStringCollection>(51));
    auto* list = new TStringCollection(2, 5);
    list->insert(TStringCollection::newStr("b"));
    list->insert(TStringCollection::newStr("a"));
    TStringLookupValidator v(list);
    // Options; type 51; Count 2, Limit 2, Delta 5; "a", "b"; Duplicates false.
    const Bytes golden{0x00, 0x00, 0x33, 0x00, 0x02, 0x00, 0x02, 0x00, 0x05, 0x00,
                       0x01, 'a',  0x01, 'b',  0x00};
    EXPECT_EQ(storeBytes(v), golden);

    TMemoryStream s;
    auto back = loadFrom<TStringLookupValidator>(golden, s);
    EXPECT_EQ(s.status, stOk);
    ASSERT_NE(back->strings, nullptr);
    EXPECT_TRUE(back->isValid("a"));
    EXPECT_TRUE(back->isValid("b"));
    EXPECT_FALSE(back->isValid("c"));

    // A stored object of another kind is dropped.
    ASSERT_TRUE(registerType<TRangeValidator>(82));
    TMemoryStream other;
    // Type 82 (0x52) loads a range validator where a collection is expected; the lookup keeps a
    // null list and the stream stays stOk.
    auto odd = loadFrom<TStringLookupValidator>(cat({{0x00, 0x00, 0x52, 0x00}, storeBytes(TRangeValidator(1, 2))}),
                                                other);
    EXPECT_EQ(odd->strings, nullptr);
    EXPECT_EQ(other.status, stOk);

    unregisterType(82);
    unregisterType(51);
}

// A record cut short leaves the stream in error and the object harmless.
TEST(ValidatorStore, TruncatedRecordsSetTheStreamStatus)
{
    // Every prefix from 0 to 41 bytes must leave stReadError, and the partly read validator must
    // still reject "100".
    const Bytes full = storeBytes(TRangeValidator(-10, 10));
    for (std::size_t n = 0; n < full.size(); ++n) {
        TMemoryStream s;
        auto back = loadFrom<TRangeValidator>(Bytes(full.begin(), full.begin() + n), s);
        EXPECT_EQ(s.status, stReadError) << n << " bytes";
        EXPECT_FALSE(back->isValid("100")) << n << " bytes";
    }
    // A length of 5 is announced but only two characters follow, so the read fails and the picture
    // stays empty.
    const Bytes pic{0x00, 0x00, 0x05, '#', '#'};
    TMemoryStream s;
    auto back = loadFrom<TPXPictureValidator>(pic, s);
    EXPECT_EQ(s.status, stReadError);
    EXPECT_EQ(back->getPicture(), "");

    TMemoryStream unknown;
    // Type word 0x0299 is not registered, so the stream gets stGetError and the list stays null.
    auto lookup = loadFrom<TStringLookupValidator>({0x00, 0x00, 0x99, 0x02}, unknown);
    EXPECT_EQ(unknown.status, stGetError);
    EXPECT_EQ(lookup->strings, nullptr);
}

} // namespace
