// TBufStream: a buffered stream on a file.
#pragma once
#include <string>
#include <vector>

#include "tv/stream/stream.h"

class TBufStream : public TStream {
public:
    // mode is one of stCreate, stOpenRead, stOpenWrite, stOpen. When the file
    // cannot be opened, status is stInitError and errorInfo the system error.
    TBufStream(const std::string& fileName, ushort mode, std::size_t bufSize = 512);
    // Writes what is still buffered (unless the stream is in error) and closes the file.
    ~TBufStream() override;

    // The open file's descriptor (-1 when the file could not be opened).
    int handle() const { return fd; }

protected:
    bool doRead(void* buf, std::size_t count) override;
    bool doWrite(const void* buf, std::size_t count) override;
    void doSeek(long pos) override;
    long doGetPos() const override;
    long doGetSize() const override;
    bool doTruncate() override;
    bool doFlush() override;

private:
    // Writes the changed part of the buffer to the file.
    bool flushBuffer();
    // Starts a new, empty buffer window at the current position.
    bool restartBuffer();

    int fd = -1;
    bool canRead = false;
    bool canWrite = false;
    long pos = 0;      // current position
    long fileSize = 0; // size including what is still in the buffer
    std::vector<uchar> buffer;
    long bufStart = 0;     // file offset of buffer[0]
    std::size_t bufLen = 0; // valid bytes in the buffer
    std::size_t dirtyLo = 0, dirtyHi = 0; // changed range in the buffer, empty when equal
};
