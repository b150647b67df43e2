/*
 * Builds a help file image in memory: a four-byte signature, two longs kept as zero for now, each
 * topic streamed in turn, and then an index mapping every context number to the offset where its
 * topic starts. When all is written, it seeks back to offset 4 and fills the two longs with the
 * byte count after the first eight bytes and the index offset. The result has a header that
 * matches its body.
 */
#include "helpbuilder.h"

#include "tv/help/helpindex.h"
#include "tv/help/registerhelp.h"
#include "tv/stream/memstream.h"

// clang-format off
const std::vector<uchar> exampleHelpFile = {
    'F', 'B', 'H', 'F',
    0x53, 0x00, 0x00, 0x00,             // 91 - 8 bytes follow
    0x43, 0x00, 0x00, 0x00,             // index at 67
    // offset 12: topic One
    0x10, 0x27,                         // type 10000
    0x02, 0x00,                         // 2 paragraphs
    0x0E, 0x00, 0x01, 'S', 'e', 'e', ' ', 't', 'w', 'o', ' ', 'n', 'o', 'w', '.', 0x0D, 0x0D,
    0x06, 0x00, 0x00, ' ', 'a', 'T', 'w', 'o', 0x0D,
    0x02, 0x00,                         // 2 references
    0x04, 0x00, 0x04, 0x00, 0x03,       // topic 4, offset 4, length 3
    0x04, 0x00, 0x10, 0x00, 0x03,       // topic 4, offset 16, length 3
    // offset 54: topic Two
    0x10, 0x27,
    0x01, 0x00,
    0x04, 0x00, 0x01, '{', 'x', '}', 0x0D,
    0x00, 0x00,
    // offset 67: the index
    0x11, 0x27,                         // type 10001
    0x05, 0x00,                         // 5 entries
    0x00, 0x00, 0x00, 0x00,
    0x0C, 0x00, 0x00, 0x00,
    0x0C, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00,
    0x36, 0x00, 0x00, 0x00,
};
// clang-format on

std::vector<uchar> buildHelpFile(const std::vector<TopicSpec>& topics)
{
    registerHelpTypes();
    TMemoryStream s;
    s.write("FBHF", 4);
    s.writeLong(0);
    s.writeLong(0);
    THelpIndex index;
    for (const TopicSpec& topicSpec : topics) {
        THelpTopic topic;
        for (const TParagraph& p : topicSpec.paragraphs) topic.addParagraph(p.text, p.wrap);
        for (const TCrossRef& r : topicSpec.refs) topic.addCrossRef(r);
        // The offset is taken before the topic is put, so each context number maps to the topic's
        // first byte, and several numbers may share a topic.
        for (int n : topicSpec.numbers) index.add(n, s.getPos());
        s.put(&topic);
    }
    const long indexPos = s.getPos();
    s.put(&index);
    const long size = s.getPos();
    s.seek(4);
    // For example, a 91-byte image stores 83 here.
    s.writeLong(static_cast<int32>(size - 8));
    s.writeLong(static_cast<int32>(indexPos));
    return s.bytes();
}
