/*
 * Serialises topic records into the help file layout in one pass. It writes a 12-byte header with
 * two placeholder longs, then the topics, then the index, and finally patches the placeholders
 * with the final size and the index position. Every multi-byte value goes through TByteWriter, low
 * byte first.
 */
#include "help_writer.h"

#include <algorithm>

namespace talvex::helpc {

namespace {

class TByteWriter {
public:
    void writeByte(std::uint8_t v) { bytes.push_back(v); }
    // Low byte first: writeWord(0x1234) emits 0x34, then 0x12.
    void writeWord(std::uint16_t v)
    {
        writeByte(static_cast<std::uint8_t>(v & 0xFF));
        writeByte(static_cast<std::uint8_t>(v >> 8));
    }
    void writeLong(std::uint32_t v)
    {
        writeWord(static_cast<std::uint16_t>(v & 0xFFFF));
        writeWord(static_cast<std::uint16_t>(v >> 16));
    }
    // Overwrites four bytes starting at at; those bytes must already have been written.
    void patchLong(std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    std::size_t pos() const { return bytes.size(); }

    std::vector<std::uint8_t> bytes;
};

void writeTopic(TByteWriter& out, const THelpTopicRecord& topic)
{
    out.writeWord(helpTopicType);
    out.writeWord(static_cast<std::uint16_t>(topic.paragraphs.size()));
    // Each paragraph is written as its byte count, a wrap flag of 1 or 0, then its raw text bytes.
    for (const auto& p : topic.paragraphs) {
        out.writeWord(static_cast<std::uint16_t>(p.text.size()));
        out.writeByte(p.wrap ? 1 : 0);
        for (char c : p.text)
            out.writeByte(static_cast<std::uint8_t>(c));
    }
    out.writeWord(static_cast<std::uint16_t>(topic.refs.size()));
    for (const auto& r : topic.refs) {
        out.writeWord(static_cast<std::uint16_t>(r.topic));
        out.writeWord(static_cast<std::uint16_t>(r.offset));
        out.writeByte(static_cast<std::uint8_t>(r.length));
    }
}

}  // namespace

std::vector<std::uint8_t> writeHelpFile(const std::vector<THelpTopicRecord>& topics)
{
    int highest = 0;
    for (const auto& t : topics)
        for (int n : t.numbers)
            highest = std::max(highest, n);
    // Entry n holds the topic position for number n, so every number must lie between 0 and
    // highest. With no topics the index has one zero entry.
    std::vector<std::uint32_t> index(static_cast<std::size_t>(highest) + 1, 0);

    TByteWriter out;
    for (char c : {'F', 'B', 'H', 'F'})
        out.writeByte(static_cast<std::uint8_t>(c));
    out.writeLong(0);  // file size minus 8, patched below
    out.writeLong(0);  // index position, patched below

    for (const auto& t : topics) {
        // The position is taken before the type word, and every number of the topic points to that
        // same position.
        std::uint32_t at = static_cast<std::uint32_t>(out.pos());
        for (int n : t.numbers)
            index[static_cast<std::size_t>(n)] = at;
        writeTopic(out, t);
    }

    std::uint32_t indexPos = static_cast<std::uint32_t>(out.pos());
    out.writeWord(helpIndexType);
    out.writeWord(static_cast<std::uint16_t>(index.size()));
    for (std::uint32_t p : index)
        out.writeLong(p);

    // The size counts everything after the first 8 bytes, which are the magic and this field.
    out.patchLong(4, static_cast<std::uint32_t>(out.pos() - 8));
    out.patchLong(8, indexPos);
    return std::move(out.bytes);
}

}  // namespace talvex::helpc
