/*
 * Implements TStream's common layer over the derived class's do* hooks. Once status leaves stOk
 * every operation does nothing, and the first failure records its code, info and position. On top
 * of raw bytes it builds little-endian integers, length-prefixed strings and typed object records
 * looked up in the type registry. It also handles peer references, which are written as sub-view
 * indices and resolved when the owner's frame is popped.
 */
#include "tv/stream/stream.h"

#include <cstring>
#include <typeinfo>

#include "tv/stream/owner.h"
#include "tv/stream/registry.h"
#include "tv/stream/streamable.h"

void TStream::read(void* buf, std::size_t count)
{
    if (count == 0)
        return;
    // The second status check keeps an error that the hook set itself rather than replacing it.
    // errorAtEnd is set after error(), because error() clears it.
    if (status == stOk && !doRead(buf, count) && status == stOk) {
        error(stReadError, 0);
        errorAtEnd = true;
    }
    // Zeroing on any error gives readByte, readWord and readLong a defined result of 0.
    if (status != stOk)
        std::memset(buf, 0, count);
}

void TStream::write(const void* buf, std::size_t count)
{
    if (count == 0 || status != stOk)
        return;
    if (!doWrite(buf, count) && status == stOk)
        error(stWriteError, 0);
}

void TStream::seek(long pos)
{
    if (status != stOk)
        return;
    if (pos < 0) {
        error(stError, 0);
        return;
    }
    doSeek(pos);
}

long TStream::getPos() const
{
    return doGetPos();
}

long TStream::getSize() const
{
    return doGetSize();
}

void TStream::truncate()
{
    if (status == stOk && !doTruncate() && status == stOk)
        error(stWriteError, 0);
}

void TStream::flush()
{
    if (status == stOk && !doFlush() && status == stOk)
        error(stWriteError, 0);
}

void TStream::error(int code, int info)
{
    status = code;
    errorInfo = info;
    errorPos = doGetPos();
    errorAtEnd = false;
}

void TStream::reset()
{
    status = stOk;
    errorInfo = 0;
    errorPos = 0;
    errorAtEnd = false;
}

uchar TStream::readByte()
{
    uchar b[1];
    read(b, 1);
    return b[0];
}

bool TStream::readBool()
{
    return readByte() != 0;
}

ushort TStream::readWord()
{
    uchar b[2];
    read(b, 2);
    return ushort(b[0] | (b[1] << 8));
}

int16 TStream::readInt16()
{
    return int16(readWord());
}

int32 TStream::readLong()
{
    uchar b[4];
    read(b, 4);
    return int32(uint32(b[0]) | (uint32(b[1]) << 8) | (uint32(b[2]) << 16) | (uint32(b[3]) << 24));
}

void TStream::writeByte(uchar v)
{
    write(&v, 1);
}

void TStream::writeBool(bool v)
{
    writeByte(v ? 1 : 0);
}

void TStream::writeWord(ushort v)
{
    const uchar b[2] = {uchar(v & 0xFF), uchar(v >> 8)};
    write(b, 2);
}

void TStream::writeInt16(int16 v)
{
    writeWord(ushort(v));
}

void TStream::writeLong(int32 v)
{
    const uint32 u = uint32(v);
    const uchar b[4] = {uchar(u), uchar(u >> 8), uchar(u >> 16), uchar(u >> 24)};
    write(b, 4);
}

std::string TStream::readStr()
{
    const uchar len = readByte();
    std::string s(len, '\0');
    read(s.data(), len);
    if (status != stOk)
        s.clear();
    return s;
}

char* TStream::readString()
{
    const uchar len = readByte();
    // An empty string and a failed read both give null.
    if (status != stOk || len == 0)
        return nullptr;
    char* s = new char[len + 1];
    read(s, len);
    s[len] = '\0';
    if (status != stOk) {
        delete[] s;
        return nullptr;
    }
    return s;
}

void TStream::writeStr(std::string_view s)
{
    const std::size_t len = s.size() > 255 ? 255 : s.size();
    writeByte(uchar(len));
    write(s.data(), len);
}

void TStream::writeString(const char* s)
{
    writeStr(s ? std::string_view(s) : std::string_view());
}

TStreamable* TStream::get()
{
    const long at = getPos();
    const ushort number = readWord();
    if (status != stOk || number == 0)
        return nullptr;
    TStreamableLoader load = findLoader(number);
    // maxNesting bounds how deep loaders may call get() for sub-objects; anything deeper fails
    // with stGetError.
    if (load == nullptr || nesting >= maxNesting) {
        error(stGetError, number);
        errorPos = at; // the type number's own position
        return nullptr;
    }
    ++nesting;
    TStreamable* obj = load(*this);
    --nesting;
    // A loader may return a partly read object; it is deleted so that a failed read returns only
    // null.
    if (status != stOk) {
        delete obj;
        return nullptr;
    }
    return obj;
}

void TStream::put(const TStreamable* obj)
{
    if (status != stOk)
        return;
    if (obj == nullptr) {
        writeWord(0);
        return;
    }
    // typeid on the dereferenced object gives its dynamic class, so a derived class needs its own
    // registration.
    const ushort number = typeNumberOf(typeid(*obj));
    if (number == 0) {
        error(stPutError, 0);
        return;
    }
    writeWord(number);
    obj->store(*this);
}

void TStream::pushOwner(TStreamOwner* owner)
{
    owners.push_back({owner, {}});
}

void TStream::popOwner()
{
    if (owners.empty())
        return;
    // The frame is removed before the fixups run, so a callback sees the enclosing owner as
    // current.
    OwnerFrame frame = std::move(owners.back());
    owners.pop_back();
    if (status != stOk || frame.owner == nullptr)
        return;
    // Fixups wait until now because a referenced peer may be a sub-view read after the reference.
    for (Fixup& f : frame.fixups)
        f.assign(frame.owner->subViewAt(f.index));
}

TStreamOwner* TStream::currentOwner() const
{
    return owners.empty() ? nullptr : owners.back().owner;
}

void TStream::putPeerRef(const TStreamable* obj)
{
    TStreamOwner* owner = currentOwner();
    int index = 0;
    if (obj != nullptr && owner != nullptr)
        index = owner->indexOfSubView(obj);
    // An index that does not fit the 16-bit word is written as 0, which reads back as null.
    if (index < 0 || index > 0xFFFF)
        index = 0;
    writeWord(ushort(index));
}

void TStream::getPeerRef(std::function<void(TStreamable*)> assign)
{
    const ushort index = readWord();
    // Null is assigned at once for index 0, a failed read or no owner; otherwise the assignment
    // waits for popOwner.
    if (index == 0 || status != stOk || currentOwner() == nullptr) {
        assign(nullptr);
        return;
    }
    owners.back().fixups.push_back({index, std::move(assign)});
}
