// Help files that are wrong or damaged, and contexts without a topic: the
// file reports an error or the viewer gets the "no help" page; nothing crashes.
#include "helpbuilder.h"
#include "tv/help/help.h"
#include "tv/stream/bufstream.h"
#include "tv/stream/memstream.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

THelpFile* openBytes(const std::vector<uchar>& bytes)
{
    // Parses the given bytes as a help file through a memory stream.
    return new THelpFile(*new TMemoryStream(bytes.data(), bytes.size()));
}

bool isNoHelpPage(THelpTopic* topic)
{
    // A topic counts as the "no help" page when its text contains noHelpText and it has no cross
    // references.
    return topic->text().find(noHelpText) != std::string::npos && topic->getNumCrossRefs() == 0;
}

void putWord(std::vector<uchar>& b, size_t at, ushort v)
{
    // Low byte first: 10001, hex 2711, is stored as 0x11 then 0x27.
    b[at] = static_cast<uchar>(v);
    b[at + 1] = static_cast<uchar>(v >> 8);
}

void putLong(std::vector<uchar>& b, size_t at, int32 v)
{
    // Four bytes, low first, taken through uint32, so -1 becomes four 0xFF bytes.
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uchar>(static_cast<uint32>(v) >> (8 * i));
}

// Offsets in the example file.
const size_t sizeField = 4, indexPosField = 8, topicTwo = 54, indexRecord = 67;
// Entries follow the index record's type and count words, four bytes each: entry 4 sits at 67 + 4
// + 16 = 87.
size_t indexEntry(int n) { return indexRecord + 4 + 4 * static_cast<size_t>(n); }

TEST(HelpContext, WithoutTopicShowsTheNoHelpPage)
{
    std::unique_ptr<THelpFile> file(openBytes(exampleHelpFile));
    ASSERT_TRUE(file->ok());
    // None of these contexts is given a topic by the example file; they include numbers past the
    // index's five entries and the largest ushort.
    for (ushort ctx : {0, 3, 5, 1000, 65535}) {
        SCOPED_TRACE(ctx);
        std::unique_ptr<THelpTopic> topic(file->getTopic(ctx));
        ASSERT_NE(topic, nullptr);
        EXPECT_TRUE(isNoHelpPage(topic.get()));
        // At width 46 the page lays out as two lines; the second is a blank followed by the text.
        ASSERT_EQ(topic->numLines(46), 2);
        EXPECT_EQ(topic->getLine(1), " " + std::string(noHelpText));
    }
    std::unique_ptr<THelpTopic> good(file->getTopic(1));
    EXPECT_FALSE(isNoHelpPage(good.get()));
}

struct FileDamage {
    const char* name;
    std::function<void(std::vector<uchar>&)> damage;
};

class HelpFileDamage : public ::testing::TestWithParam<FileDamage> {};

TEST_P(HelpFileDamage, SetsTheErrorState)
{
    std::vector<uchar> bytes = exampleHelpFile;
    GetParam().damage(bytes);
    std::unique_ptr<THelpFile> file(openBytes(bytes));
    EXPECT_FALSE(file->ok());
    EXPECT_NE(file->stream->status, stOk);
    // After a bad header or index, ok() is false and status() reports the stream's error.
    EXPECT_EQ(file->status(), file->stream->status);
    // Contexts that had topics in the intact file also get the "no help" page once the file is in
    // error.
    for (ushort ctx : {1, 4}) {
        std::unique_ptr<THelpTopic> topic(file->getTopic(ctx));
        EXPECT_TRUE(isNoHelpPage(topic.get()));
    }
}

// Each case breaks one field of the header or index; IndexEntryAtTheIndex, for example, points
// context 4 at offset 67, where the index record, not a topic, begins.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpFileDamage,
    ::testing::Values(
        FileDamage{"BadSignature", [](auto& b) { b[3] = 'G'; }},
        FileDamage{"ResourceSignature", [](auto& b) { b[2] = 'P'; b[3] = 'R'; }},
        FileDamage{"SizeBeyondFile", [](auto& b) { putLong(b, sizeField, 84); }},
        FileDamage{"NegativeSize", [](auto& b) { putLong(b, sizeField, -1); }},
        FileDamage{"IndexInsideHeader", [](auto& b) { putLong(b, indexPosField, 8); }},
        FileDamage{"IndexPastEnd", [](auto& b) { putLong(b, indexPosField, 91); }},
        FileDamage{"IndexPositionNegative", [](auto& b) { putLong(b, indexPosField, -67); }},
        FileDamage{"IndexPointsAtATopic", [](auto& b) { putLong(b, indexPosField, 54); }},
        FileDamage{"IndexCountTooLarge", [](auto& b) { putWord(b, indexRecord + 2, 6); }},
        FileDamage{"IndexEntryInsideHeader", [](auto& b) { putLong(b, indexEntry(1), 4); }},
        FileDamage{"IndexEntryAtTheIndex", [](auto& b) { putLong(b, indexEntry(4), 67); }},
        FileDamage{"IndexEntryNegative", [](auto& b) { putLong(b, indexEntry(4), -1); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HelpFileDamage, EveryTruncationSetsTheErrorState)
{
    // Every prefix, from empty to one byte short, must fail; n stops before the full size, so the
    // intact file is not tried.
    for (size_t n = 0; n < exampleHelpFile.size(); ++n) {
        SCOPED_TRACE(n);
        std::vector<uchar> cut(exampleHelpFile.begin(), exampleHelpFile.begin() + static_cast<long>(n));
        std::unique_ptr<THelpFile> file(openBytes(cut));
        EXPECT_FALSE(file->ok());
        EXPECT_NE(file->stream->status, stOk);
        std::unique_ptr<THelpTopic> topic(file->getTopic(1));
        EXPECT_TRUE(isNoHelpPage(topic.get()));
    }
}

TEST(HelpFileDamage, StreamThatDidNotOpen)
{
    // The directory does not exist, so the stream fails to open, and the file reports stInitError.
    auto* s = new TBufStream("/nonexistent-dir/TALHLP.HLP", stOpenRead);
    std::unique_ptr<THelpFile> file(new THelpFile(*s));
    EXPECT_FALSE(file->ok());
    EXPECT_EQ(file->status(), stInitError);
    std::unique_ptr<THelpTopic> topic(file->getTopic(1));
    EXPECT_TRUE(isNoHelpPage(topic.get()));
}

// damaged is the context whose topic is broken; intact is a context of the other topic, which must
// still load.
struct TopicDamage {
    const char* name;
    std::function<void(std::vector<uchar>&)> damage;
    ushort damaged;
    ushort intact;
};

class HelpTopicDamage : public ::testing::TestWithParam<TopicDamage> {};

TEST_P(HelpTopicDamage, GivesTheNoHelpPageAndOtherTopicsStillLoad)
{
    std::vector<uchar> bytes = exampleHelpFile;
    GetParam().damage(bytes);
    std::unique_ptr<THelpFile> file(openBytes(bytes));
    // Topic damage leaves the header and index intact, so the file opens; the error shows only
    // when that topic is read.
    ASSERT_TRUE(file->ok());
    std::unique_ptr<THelpTopic> bad(file->getTopic(GetParam().damaged));
    EXPECT_TRUE(isNoHelpPage(bad.get()));
    std::unique_ptr<THelpTopic> good(file->getTopic(GetParam().intact));
    EXPECT_FALSE(isNoHelpPage(good.get()));
    EXPECT_FALSE(good->text().empty());
}

// Offsets past topicTwo follow its layout: the type word, the paragraph count at +2, the first
// paragraph's length at +4 and the reference count at +11.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpTopicDamage,
    ::testing::Values(
        TopicDamage{"WrongTypeNumber", [](auto& b) { putWord(b, topicTwo, 10001); }, 4, 1},
        TopicDamage{"UnknownTypeNumber", [](auto& b) { putWord(b, topicTwo, 1); }, 4, 1},
        TopicDamage{"NegativeParagraphCount", [](auto& b) { putWord(b, topicTwo + 2, 0xFFFF); }, 4, 1},
        TopicDamage{"ParagraphRunsPastTheEnd", [](auto& b) { putWord(b, topicTwo + 4, 0x0100); }, 4, 1},
        TopicDamage{"NegativeReferenceCount", [](auto& b) { putWord(b, topicTwo + 11, 0xFFFF); }, 4, 1},
        // Topic One's second reference (offset field at 51) moved past the text's end.
        TopicDamage{"ReferencePastTheText", [](auto& b) { putWord(b, 51, 18); }, 1, 4},
        TopicDamage{"ReferenceNegativeOffset", [](auto& b) { putWord(b, 51, 0xFFFE); }, 1, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Every byte of the file changed in a few ways: whatever the file says, the
// layout of every topic stays inside the topic's text.
TEST(HelpFileDamage, ChangedBytesNeverLeadOutsideTheData)
{
    for (size_t at = 0; at < exampleHelpFile.size(); ++at)
        for (int change : {0x00, 0xFF, 0x80, -1}) {
            std::vector<uchar> bytes = exampleHelpFile;
            // Each byte is set to 0x00, 0xFF and 0x80, and then has its low bit flipped, the case
            // marked by -1.
            bytes[at] = change < 0 ? static_cast<uchar>(bytes[at] ^ 1) : static_cast<uchar>(change);
            std::unique_ptr<THelpFile> file(openBytes(bytes));
            // Contexts 0 to 7 cover both topics and several contexts without one.
            for (ushort ctx = 0; ctx < 8; ++ctx) {
                std::unique_ptr<THelpTopic> topic(file->getTopic(ctx));
                ASSERT_NE(topic, nullptr);
                // The narrow width of 8 forces wrapping, so every wrapped line must still fall
                // inside the text.
                const int n = topic->numLines(8);
                const int textSize = static_cast<int>(topic->text().size());
                for (int i = 0; i < n; ++i) {
                    THelpLine l = topic->lineAt(i);
                    ASSERT_GE(l.offset, 0);
                    ASSERT_LE(l.offset + l.length, textSize) << "byte " << at << " ctx " << ctx;
                }
                for (int i = 0; i < topic->getNumCrossRefs(); ++i) {
                    TPoint loc;
                    uchar length;
                    int ref;
                    topic->getCrossRef(i, loc, length, ref);
                    ASSERT_LT(loc.y, std::max(n, 1)) << "byte " << at << " ctx " << ctx;
                    ASSERT_LE(topic->crossRefs()[static_cast<size_t>(i)].offset + length, textSize);
                }
            }
        }
}

}
