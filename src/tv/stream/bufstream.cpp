/*
 * Buffers a file through one window, buffer[0..bufLen) at file offset bufStart, plus a dirty range
 * [dirtyLo, dirtyHi) within it. Reads copy from the window or refill it with pread at pos, writes
 * copy into it and widen the dirty range, and flushBuffer writes that range with pwrite. Because
 * every transfer names its offset, the descriptor's own offset is unused and a seek only sets pos.
 * fileSize is the logical size, counting buffered bytes not yet written.
 */
#include "tv/stream/bufstream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TBufStream::TBufStream(const std::string& fileName, ushort mode, std::size_t bufSize)
    : buffer(bufSize == 0 ? 1 : bufSize)
{
    int flags;
    switch (mode) {
    case stCreate: flags = O_RDWR | O_CREAT | O_TRUNC; canRead = canWrite = true; break;
    case stOpenRead: flags = O_RDONLY; canRead = true; break;
    case stOpenWrite: flags = O_WRONLY; canWrite = true; break;
    case stOpen: flags = O_RDWR; canRead = canWrite = true; break;
    // fd stays -1, so the destructor neither flushes nor closes.
    default: error(stInitError, EINVAL); return;
    }
    fd = ::open(fileName.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) {
        error(stInitError, errno);
        return;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        error(stInitError, errno);
        return;
    }
    // Before this, a failed fstat leaves fd open but status in error: the destructor closes it
    // without flushing.
    fileSize = long(st.st_size);
}

TBufStream::~TBufStream()
{
    if (fd >= 0) {
        // A stream in error drops its unwritten buffered bytes.
        if (status == stOk)
            flushBuffer();
        ::close(fd);
    }
}

bool TBufStream::flushBuffer()
{
    if (dirtyHi > dirtyLo) {
        const uchar* p = buffer.data() + dirtyLo;
        std::size_t left = dirtyHi - dirtyLo;
        // The dirty bytes go to bufStart + dirtyLo; for example bufStart 1024 and dirtyLo 10 write
        // at offset 1034.
        off_t at = off_t(bufStart + long(dirtyLo));
        while (left > 0) {
            const ssize_t n = ::pwrite(fd, p, left, at);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                error(stWriteError, errno);
                return false;
            }
            p += n;
            at += n;
            left -= std::size_t(n);
        }
        // Reached only after every byte is written; on an error the dirty range is kept.
        dirtyLo = dirtyHi = 0;
    }
    return true;
}

bool TBufStream::restartBuffer()
{
    if (!flushBuffer())
        return false;
    // The old window is dropped only after its changes are on disk.
    bufStart = pos;
    bufLen = 0;
    return true;
}

bool TBufStream::doRead(void* buf, std::size_t count)
{
    if (!canRead) {
        error(stReadError, EBADF);
        return false;
    }
    // pos is compared first so that fileSize - pos cannot be negative; for example fileSize 100,
    // pos 90 and count 20 fails, since 20 > 10.
    if (pos > fileSize || long(count) > fileSize - pos)
        return false;
    uchar* out = static_cast<uchar*>(buf);
    while (count > 0) {
        if (pos >= bufStart && pos < bufStart + long(bufLen)) {
            const std::size_t off = std::size_t(pos - bufStart);
            const std::size_t n = std::min(count, bufLen - off);
            std::memcpy(out, buffer.data() + off, n);
            out += n;
            pos += long(n);
            count -= n;
            continue;
        }
        // On a miss the window moves to pos and is refilled with up to a whole buffer.
        if (!restartBuffer())
            return false;
        ssize_t n;
        do
            n = ::pread(fd, buffer.data(), buffer.size(), off_t(pos));
        while (n < 0 && errno == EINTR);
        if (n < 0) {
            error(stReadError, errno);
            return false;
        }
        if (n == 0) {
            // fileSize promised bytes here, and any unwritten ones were flushed by restartBuffer,
            // so end of file means the file got shorter.
            error(stReadError, 0); // the file shrank under us
            return false;
        }
        bufLen = std::size_t(n);
    }
    return true;
}

bool TBufStream::doWrite(const void* buf, std::size_t count)
{
    if (!canWrite) {
        error(stWriteError, EBADF);
        return false;
    }
    const uchar* in = static_cast<const uchar*>(buf);
    while (count > 0) {
        // Writing continues the buffer when it starts inside it or right after its valid bytes.
        if (pos < bufStart || pos > bufStart + long(bufLen) || pos >= bufStart + long(buffer.size())) {
            if (!restartBuffer())
                return false;
        }
        const std::size_t off = std::size_t(pos - bufStart);
        const std::size_t n = std::min(count, buffer.size() - off);
        std::memcpy(buffer.data() + off, in, n);
        // The union may take in untouched bytes between two writes; they all lie below bufLen, so
        // flushing writes them back as they were.
        if (dirtyHi == dirtyLo) {
            dirtyLo = off;
            dirtyHi = off + n;
        } else {
            dirtyLo = std::min(dirtyLo, off);
            dirtyHi = std::max(dirtyHi, off + n);
        }
        bufLen = std::max(bufLen, off + n);
        in += n;
        pos += long(n);
        count -= n;
        // Writing past the end grows the logical size at once, before any flush.
        fileSize = std::max(fileSize, pos);
    }
    return true;
}

void TBufStream::doSeek(long p)
{
    pos = p;
}

long TBufStream::doGetPos() const
{
    return pos;
}

long TBufStream::doGetSize() const
{
    return fileSize;
}

bool TBufStream::doTruncate()
{
    if (!canWrite) {
        error(stWriteError, EBADF);
        return false;
    }
    // A position at or beyond the end cuts nothing and never extends the file.
    if (pos >= fileSize)
        return true; // nothing after the position to cut
    // Flushing first means dirty bytes beyond pos are written before the cut, not after it where
    // they would grow the file again.
    if (!flushBuffer())
        return false;
    if (::ftruncate(fd, off_t(pos)) != 0) {
        error(stWriteError, errno);
        return false;
    }
    fileSize = pos;
    // The window is clipped to the new end; the flush above left the dirty range empty.
    if (bufStart + long(bufLen) > pos)
        bufLen = bufStart < pos ? std::size_t(pos - bufStart) : 0;
    return true;
}

bool TBufStream::doFlush()
{
    return flushBuffer();
}
