// The help file's byte layout: reading the hand-worked example, and writing
// topics and the index back to the same bytes.
#include "helpbuilder.h"
#include "tv/help/help.h"
#include "tv/stream/memstream.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Returns the bytes in the half-open range [from, to). For example, slice(exampleHelpFile, 12, 54)
// is the 42 bytes between the index positions of topic 1 and topic 2.
std::vector<uchar> slice(const std::vector<uchar>& v, size_t from, size_t to)
{
    // The offsets become signed longs because iterator arithmetic takes a signed difference.
    return std::vector<uchar>(v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(to));
}

TopicSpec exampleOne()
{
    // Topic 1 is filed under contexts 1 and 2. It has a wrapped paragraph and then a kept one. Its
    // references are {ref, offset, length}: {4, 4, 3} covers "two" at text offset 4, and {4, 16,
    // 3} covers "Two", which starts at offset 16 after the two line ends and the space.
    return {{1, 2}, {{"See two now.\r\r", true}, {" aTwo\r", false}}, {{4, 4, 3}, {4, 16, 3}}};
}

// Topic 2 is filed under context 4 and has one wrapped paragraph and no references.
TopicSpec exampleTwo() { return {{4}, {{"{x}\r", true}}, {}}; }

TEST(HelpFormat, ReadsTheExampleFile)
{
    THelpFile file(*new TMemoryStream(exampleHelpFile.data(), exampleHelpFile.size()));
    ASSERT_TRUE(file.ok());
    // In the example, the topic records come first and the index record starts at byte 67.
    EXPECT_EQ(file.indexPos, 67);
    ASSERT_NE(file.index, nullptr);
    // Contexts 1 and 2 both point at topic 1 at byte 12. Context 3 has 0, which means no topic,
    // and context 4 points at byte 54.
    EXPECT_EQ(file.index->positions, (std::vector<int32>{0, 12, 12, 0, 54}));

    // getTopic hands back a new topic, which the unique_ptr deletes at the end of the test.
    std::unique_ptr<THelpTopic> one(file.getTopic(2));
    ASSERT_EQ(one->paragraphs().size(), 2u);
    EXPECT_EQ(one->paragraphs()[0].text, "See two now.\r\r");
    EXPECT_TRUE(one->paragraphs()[0].wrap);
    EXPECT_EQ(one->paragraphs()[1].text, " aTwo\r");
    EXPECT_FALSE(one->paragraphs()[1].wrap);
    EXPECT_EQ(one->text(), "See two now.\r\r aTwo\r");
    ASSERT_EQ(one->getNumCrossRefs(), 2);
    EXPECT_EQ(one->crossRefs()[1].ref, 4);
    EXPECT_EQ(one->crossRefs()[1].offset, 16);
    EXPECT_EQ(one->crossRefs()[1].length, 3);

    std::unique_ptr<THelpTopic> two(file.getTopic(4));
    EXPECT_EQ(two->text(), "{x}\r");
    EXPECT_EQ(two->getNumCrossRefs(), 0);
}

TEST(HelpFormat, TopicAndIndexStoreTheirRecords)
{
    // The help types are registered before put() writes their records.
    registerHelpTypes();
    TMemoryStream one;
    THelpTopic topic;
    for (const TParagraph& p : exampleOne().paragraphs) topic.addParagraph(p.text, p.wrap);
    for (const TCrossRef& r : exampleOne().refs) topic.addCrossRef(r);
    one.put(&topic);
    // Topic 1's record is exactly the bytes from 12 up to topic 2's record at 54.
    EXPECT_EQ(one.bytes(), slice(exampleHelpFile, 12, 54));

    TMemoryStream idx;
    THelpIndex index;
    // Context 3 is never added, so the written index must hold 0 there, as the example file does.
    index.add(1, 12);
    index.add(2, 12);
    index.add(4, 54);
    idx.put(&index);
    // The index record runs from byte 67 to the end of the 91-byte example.
    EXPECT_EQ(idx.bytes(), slice(exampleHelpFile, 67, 91));
}

TEST(HelpFormat, BuilderWritesTheExampleBytes)
{
    // Building both topics from their specs must give the hand-worked file byte for byte.
    EXPECT_EQ(buildHelpFile({exampleOne(), exampleTwo()}), exampleHelpFile);
}

TEST(HelpFormat, RegisteredTypesReadBackThroughGet)
{
    registerHelpTypes();
    registerHelpTypes(); // a second call is harmless
    TMemoryStream s(exampleHelpFile.data(), exampleHelpFile.size());
    // Byte 54 is the start of topic 2's record, so get() reads a THelpTopic.
    s.seek(54);
    std::unique_ptr<TStreamable> obj(s.get());
    auto* topic = dynamic_cast<THelpTopic*>(obj.get());
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->text(), "{x}\r");
    // Byte 67 is the start of the index record.
    s.seek(67);
    std::unique_ptr<TStreamable> idx(s.get());
    auto* index = dynamic_cast<THelpIndex*>(idx.get());
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->position(4), 54);
    // A context that is within the index but has no topic, or one that is past the last context or
    // negative, all give position 0.
    EXPECT_EQ(index->position(3), 0);
    EXPECT_EQ(index->position(5), 0);
    EXPECT_EQ(index->position(-1), 0);
}

}
