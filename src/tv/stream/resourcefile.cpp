/*
 * Keeps a key-to-position index of objects stored in a stream and writes it back on flush. The
 * constructor finds the resource header, reads the index from its recorded position and checks it.
 * put() writes each object where the index currently starts, so indexPos always marks the end of
 * the object data. flush() writes the index there, adds the back link for Pascal only, truncates
 * and then rewrites the header. readIndex and writeIndex pick the Pascal collection record or a
 * framed C++ object.
 */
#include "tv/stream/resourcefile.h"

#include "tv/stream/cppcollections.h"
#include "tv/stream/cppstream.h"
#include "tv/stream/resourcekind.h"
#include "tv/stream/stream.h"

namespace {
const char indexClass[] = "TResourceCollection";
} // namespace

TResourceFile::TResourceFile(TStream* aStream, bool owns, TResourceFormat aFormat)
    : format(aFormat), stream(aStream), ownsStream(owns)
{
    if (findResourceHeader(*stream, base)) {
        // The index position follows the 4-byte signature and the 4-byte size.
        stream->seek(base + 8);
        indexPos = stream->readLong();
        // The index lies after the 12 header bytes; anything else is damage
        // that a later write would make worse.
        if (stream->status == stOk && indexPos < 12)
            stream->error(stReadError, 0);
        stream->seek(base + indexPos);
        readIndex();
        if (stream->status == stOk && !keysInOrder())
            stream->error(stReadError, 0);
        // Dropping a partly read index leaves count() at 0 and get() finding nothing.
        if (stream->status != stOk)
            index.freeAll();
    } else if (stream->status == stOk && base > stream->getSize()) {
        // The header chain points past the end: a cut or damaged file, where
        // a new resource part would land far outside the data.
        stream->error(stReadError, 0);
    }
    // An index stored with no room to grow still takes new keys.
    if (index.getDelta() == 0)
        index.setDelta(8);
}

void TResourceFile::readIndex()
{
    if (format == TResourceFormat::pascal) {
        index.read(*stream);
        return;
    }
    // The index is one framed object of its own class.
    TCppReader r(*stream);
    // Any mismatch fails the reader, and each later step checks the status before reading on.
    if (r.readUChar() != 0x02 || r.readUChar() != '[' || r.readString() != indexClass) r.fail();
    if (stream->status == stOk) readCppResources(r, index);
    if (stream->status == stOk && r.readUChar() != ']') r.fail();
}

void TResourceFile::writeIndex()
{
    if (format == TResourceFormat::pascal) {
        index.store(*stream);
        return;
    }
    TCppWriter w(*stream);
    w.writeUChar(0x02);
    w.writeUChar('[');
    w.writeString(indexClass);
    writeCppResources(w, index);
    w.writeUChar(']');
}

bool TResourceFile::keysInOrder() const
{
    for (int i = 1; i < index.getCount(); ++i)
        if (index.itemAt(i - 1)->key > index.itemAt(i)->key)
            return false;
    return true;
}

TResourceFile::~TResourceFile()
{
    flush();
    if (ownsStream)
        delete stream;
}

std::string TResourceFile::keyAt(int i) const
{
    if (i < 0 || i >= index.getCount())
        return {};
    return index.itemAt(i)->key;
}

TStreamable* TResourceFile::get(std::string_view key)
{
    const std::string k(key);
    int i;
    if (stream->status != stOk || !index.search(k.c_str(), i))
        return nullptr;
    // Item positions are relative to base, so a resource part behind an executable image still
    // resolves.
    stream->seek(base + index.itemAt(i)->pos);
    if (format == TResourceFormat::cpp) return TCppReader(*stream).readRoot();
    return stream->get();
}

void TResourceFile::put(const TStreamable* obj, std::string_view key)
{
    if (stream->status != stOk)
        return;
    const std::string k(key.substr(0, 255));
    // The new object overwrites the old index bytes; flush() writes the index again after it.
    const long start = indexPos;
    stream->seek(base + start);
    if (format == TResourceFormat::cpp)
        TCppWriter(*stream).writeObject(obj);
    else
        stream->put(obj);
    // On a write error the index is left as it was, so an existing entry still names the old
    // object.
    if (stream->status != stOk)
        return;
    const long end = stream->getPos() - base;
    int i;
    TResourceItem* item;
    if (index.search(k.c_str(), i)) {
        item = index.itemAt(i);
    } else {
        item = new TResourceItem;
        item->key = k;
        if (index.insert(item) < 0) {
            delete item; // the index is full
            stream->error(stWriteError, 0);
            return;
        }
    }
    // With indexPos 12 and a 30-byte object, the item gets pos 12 and size 30, and indexPos
    // becomes 42.
    item->pos = int32(start);
    item->size = int32(end - start);
    indexPos = end;
    modified = true;
}

void TResourceFile::remove(std::string_view key)
{
    const std::string k(key);
    int i;
    if (index.search(k.c_str(), i)) {
        index.atFree(i);
        modified = true;
    }
}

void TResourceFile::flush()
{
    if (!modified || stream->status != stOk)
        return;
    stream->seek(base + indexPos);
    writeIndex();
    // resSize runs from base to the end of the index. The Pascal back link adds its own 8 bytes,
    // so its length field is resSize + 8.
    const long resSize = stream->getPos() - base;
    if (format == TResourceFormat::pascal) {
        stream->write("FBBL", 4);
        stream->writeLong(int32(resSize + 8));
    }
    // Drops whatever an earlier, longer index or back link left past the new end.
    stream->truncate();
    stream->seek(base);
    stream->write("FBPR", 4);
    stream->writeLong(int32(format == TResourceFormat::pascal ? resSize : resSize - 8));
    stream->writeLong(int32(indexPos));
    stream->flush();
    // modified stays set on failure, so a later flush, including the destructor's, writes again
    // once the status is reset.
    if (stream->status == stOk)
        modified = false;
}
