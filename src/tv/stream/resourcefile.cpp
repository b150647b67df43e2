#include "tv/stream/resourcefile.h"

#include "tv/stream/resourcekind.h"
#include "tv/stream/stream.h"

TResourceFile::TResourceFile(TStream* aStream, bool owns) : stream(aStream), ownsStream(owns)
{
    if (findResourceHeader(*stream, base)) {
        stream->seek(base + 8);
        indexPos = stream->readLong();
        // The index lies after the 12 header bytes; anything else is damage
        // that a later write would make worse.
        if (stream->status == stOk && indexPos < 12)
            stream->error(stReadError, 0);
        stream->seek(base + indexPos);
        index.read(*stream);
        if (stream->status == stOk && !keysInOrder())
            stream->error(stReadError, 0);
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
    stream->seek(base + index.itemAt(i)->pos);
    return stream->get();
}

void TResourceFile::put(const TStreamable* obj, std::string_view key)
{
    if (stream->status != stOk)
        return;
    const std::string k(key.substr(0, 255));
    const long start = indexPos;
    stream->seek(base + start);
    stream->put(obj);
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
    index.store(*stream);
    const long resSize = stream->getPos() - base;
    stream->write("FBBL", 4);
    stream->writeLong(int32(resSize + 8));
    stream->truncate();
    stream->seek(base);
    stream->write("FBPR", 4);
    stream->writeLong(int32(resSize));
    stream->writeLong(int32(indexPos));
    stream->flush();
    if (stream->status == stOk)
        modified = false;
}
