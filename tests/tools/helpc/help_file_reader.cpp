/*
 * Parses the bytes of a compiled help file into an index and a set of topics, so tests can compare
 * structure instead of raw bytes. readHelpFile checks the header, follows the stored index
 * position and reads each topic through readTopic. TReader supplies bounds-checked little-endian
 * reads. The first failure stops parsing and leaves its message in error, and whatever was read
 * before it is kept.
 */
#include "helpc/help_file_reader.h"

#include <stdexcept>

namespace helpc_test {

namespace {

// Cursor over a borrowed byte vector, which must outlive the reader. Every read goes through
// byte(), so running off the end throws instead of reading out of bounds.
class TReader {
public:
    TReader(const std::vector<std::uint8_t>& b, std::size_t pos) : bytes(b), at(pos) {}
    std::uint8_t byte()
    {
        if (at >= bytes.size())
            throw std::runtime_error("read past the end at " + std::to_string(at));
        return bytes[at++];
    }
    // Little-endian: the bytes 0x34, 0x12 give 0x1234. The low byte is read in its own statement,
    // which fixes the read order.
    std::uint16_t word()
    {
        std::uint16_t lo = byte();
        return static_cast<std::uint16_t>(lo | (byte() << 8));
    }
    std::int16_t int16() { return static_cast<std::int16_t>(word()); }
    // Low word first, so the bytes 01 00 02 00 give 0x00020001.
    std::uint32_t longw()
    {
        std::uint32_t lo = word();
        return lo | (static_cast<std::uint32_t>(word()) << 16);
    }

    const std::vector<std::uint8_t>& bytes;
    std::size_t at;
};

// A topic holds a type word and a paragraph count. Each paragraph is a length word, a wrap byte
// and the text. Then come a reference count and, per reference, the topic, the offset and a
// one-byte length.
TReadTopic readTopic(TReader& r)
{
    if (r.word() != 10000)
        throw std::runtime_error("topic without type 10000");
    TReadTopic t;
    int count = r.int16();
    for (int i = 0; i < count; ++i) {
        TReadParagraph p;
        std::uint16_t size = r.word();
        p.wrap = r.byte() != 0;
        for (int k = 0; k < size; ++k)
            p.text.push_back(static_cast<char>(r.byte()));
        t.paragraphs.push_back(p);
    }
    int refs = r.int16();
    for (int i = 0; i < refs; ++i) {
        TReadRef ref;
        ref.topic = r.int16();
        ref.offset = r.int16();
        ref.length = r.byte();
        t.refs.push_back(ref);
    }
    return t;
}

}  // namespace

std::string TReadTopic::text() const
{
    std::string s;
    for (const auto& p : paragraphs)
        s += p.text;
    return s;
}

const TReadTopic* THelpFileImage::topic(int context) const
{
    // Returns null for a negative or too large context, for an index entry of 0, and for a
    // position with no parsed topic, as happens after an error.
    if (context < 0 || static_cast<std::size_t>(context) >= index.size() || index[context] == 0)
        return nullptr;
    auto it = topics.find(index[context]);
    return it == topics.end() ? nullptr : &it->second;
}

THelpFileImage readHelpFile(const std::vector<std::uint8_t>& bytes)
{
    THelpFileImage image;
    try {
        TReader r(bytes, 0);
        std::string magic;
        for (int i = 0; i < 4; ++i)
            magic.push_back(static_cast<char>(r.byte()));
        if (magic != "FBHF")
            throw std::runtime_error("no FBHF signature");
        // The size field counts everything after the signature and the size field itself, which
        // together take 8 bytes.
        if (r.longw() != bytes.size() - 8)
            throw std::runtime_error("size field is not the file size minus 8");
        TReader ix(bytes, r.longw());
        if (ix.word() != 10001)
            throw std::runtime_error("index without type 10001");
        int count = ix.word();
        for (int i = 0; i < count; ++i)
            image.index.push_back(ix.longw());
        if (ix.at != bytes.size())
            throw std::runtime_error("bytes after the index");
        for (std::uint32_t pos : image.index) {
            // Several contexts may share one position, and each position is parsed only once. An
            // entry of 0 marks an unused context.
            if (pos == 0 || image.topics.count(pos))
                continue;
            TReader tr(bytes, pos);
            image.topics[pos] = readTopic(tr);
        }
    } catch (const std::exception& e) {
        image.error = e.what();
    }
    return image;
}

}  // namespace helpc_test
