/*
 * Keeps a stream's bytes in a vector with its own read/write position. Reads copy out only when
 * the whole count lies before the end, writes grow the vector as needed, and truncation cuts it at
 * the position.
 */
#include "tv/stream/memstream.h"

#include <cstring>

TMemoryStream::TMemoryStream(const void* bytes, std::size_t size)
    : data(static_cast<const uchar*>(bytes), static_cast<const uchar*>(bytes) + size)
{
}

TMemoryStream::TMemoryStream(std::vector<uchar> bytes) : data(std::move(bytes))
{
}

bool TMemoryStream::doRead(void* buf, std::size_t count)
{
    // Testing pos first keeps the subtraction from wrapping after a seek past the end. For
    // example, size 10, pos 8 and count 4 fails because 4 > 2.
    if (pos > data.size() || count > data.size() - pos)
        return false;
    std::memcpy(buf, data.data() + pos, count);
    pos += count;
    return true;
}

bool TMemoryStream::doWrite(const void* buf, std::size_t count)
{
    if (pos + count > data.size())
        data.resize(pos + count); // zero-fills a gap left by a seek past the end
    std::memcpy(data.data() + pos, buf, count);
    pos += count;
    return true;
}

void TMemoryStream::doSeek(long p)
{
    pos = std::size_t(p);
}

long TMemoryStream::doGetPos() const
{
    return long(pos);
}

long TMemoryStream::doGetSize() const
{
    return long(data.size());
}

bool TMemoryStream::doTruncate()
{
    if (pos < data.size())
        data.resize(pos);
    return true;
}
