// TMemoryStream: a stream on a growable byte buffer in memory.
#pragma once
#include <vector>

#include "tv/stream/stream.h"

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    TMemoryStream(const void* data, std::size_t size);
    explicit TMemoryStream(std::vector<uchar> data);

    // The whole buffer, including any bytes after the position and zeros that filled a gap.
    const std::vector<uchar>& bytes() const { return data; }

protected:
    bool doRead(void* buf, std::size_t count) override;
    bool doWrite(const void* buf, std::size_t count) override;
    void doSeek(long pos) override;
    long doGetPos() const override;
    long doGetSize() const override;
    bool doTruncate() override;

private:
    std::vector<uchar> data;
    // Can lie past the end of data after a seek; only a later write extends data up to it.
    std::size_t pos = 0;
};
