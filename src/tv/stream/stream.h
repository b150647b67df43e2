// TStream: the abstract Turbo Vision stream. Binary primitives are little-
// endian; objects are written as a type number followed by their record.
//
// Error model: the first failure sets status (and errorInfo); from then on
// every operation does nothing until reset(). Reads that fail, or that come
// after an error, fill their destination with zeros. Nothing ever reads or
// writes outside the stream's data.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tv/base/types.h"
#include "tv/stream/status.h"

class TStreamable;
class TStreamOwner;

class TStream {
public:
    int status = stOk;
    int errorInfo = 0;
    // Where the first failure happened (a byte offset), and whether it was a
    // read past the end of the data (a file cut short).
    long errorPos = 0;
    bool errorAtEnd = false;

    // Objects nested deeper than this in one get() are refused as damaged data.
    static constexpr int maxNesting = 200;

    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    // Raw bytes.
    void read(void* buf, std::size_t count);
    void write(const void* buf, std::size_t count);
    // Moves to pos; a negative position is an access error (stError). A
    // position past the end is allowed: reading there fails, writing there
    // fills the gap with zeros.
    void seek(long pos);
    long getPos() const;
    long getSize() const;
    // Cuts the stream at the current position (nothing when at or past the end).
    void truncate();
    // Writes buffered data to the device (nothing to do for memory).
    void flush();

    virtual void error(int code, int info);
    void reset();

    // Little-endian helpers (Pascal Byte, Boolean, Integer, Word, Longint).
    uchar readByte();
    bool readBool();
    int16 readInt16();
    ushort readWord();
    int32 readLong();
    void writeByte(uchar v);
    void writeBool(bool v);
    void writeInt16(int16 v);
    void writeWord(ushort v);
    void writeLong(int32 v);

    // Pascal strings: a length byte, then the characters.
    // readStr gives "" both for an empty (nil) string and after an error.
    std::string readStr();
    // readString gives a new[]-allocated, zero-terminated copy, or null for
    // length 0 (Pascal's nil) and after an error. The caller deletes it with delete[].
    char* readString();
    // Empty writes the single byte 0; more than 255 characters are cut to 255.
    void writeStr(std::string_view s);
    // Null is written like the empty string.
    void writeString(const char* s);

    // Objects: word type number (0 = null), then the record.
    // get() returns null for 0, for an unregistered number (stGetError,
    // errorInfo = the number, nothing more read) and whenever the stream's
    // status is not stOk after the load (the partial object is deleted).
    TStreamable* get();
    // put(null) writes the word 0; an unregistered class sets stPutError.
    void put(const TStreamable* obj);

    // Peer-view references. A group pushes itself while it stores or loads its
    // sub-views and pops itself afterwards.
    void pushOwner(TStreamOwner* owner);
    // Ends the current owner. When reading, each reference recorded for it is
    // resolved now: assign(subViewAt(index)), null for an index out of range.
    // After an error the recorded references are dropped without being called,
    // since the objects that asked for them are being discarded.
    void popOwner();
    TStreamOwner* currentOwner() const;
    // Writes the word position of obj in the current owner (0 for null, for an
    // object the owner does not hold, or when there is no owner).
    void putPeerRef(const TStreamable* obj);
    // Reads a peer reference. 0 (or no current owner) calls assign(nullptr) at
    // once; any other index is resolved when the current owner is popped.
    void getPeerRef(std::function<void(TStreamable*)> assign);

protected:
    // Device operations. Each reports its own failure through error() (or
    // returns false, which the caller turns into the matching status).
    // doRead must read nothing when fewer than count bytes are available.
    virtual bool doRead(void* buf, std::size_t count) = 0;
    virtual bool doWrite(const void* buf, std::size_t count) = 0;
    virtual void doSeek(long pos) = 0;
    virtual long doGetPos() const = 0;
    virtual long doGetSize() const = 0;
    virtual bool doTruncate() = 0;
    virtual bool doFlush() { return true; }

private:
    struct Fixup {
        int index;
        std::function<void(TStreamable*)> assign;
    };
    struct OwnerFrame {
        TStreamOwner* owner;
        std::vector<Fixup> fixups;
    };
    std::vector<OwnerFrame> owners;
    int nesting = 0;
};
