/*
 * Holds resource index entries as TResourceItem objects, ordered through TStringCollection's byte
 * comparison of their keys, and reads and writes each entry as pos, size and key.
 */
#include "tv/collections/resourcecollection.h"

#include "tv/stream/stream.h"

TResourceCollection::~TResourceCollection()
{
    // Must run here: once the destructor reaches the base classes, freeAll would use
    // TStringCollection::freeItem, which would apply delete[] to a TResourceItem.
    freeAll();
}

const void* TResourceCollection::keyOf(const void* item) const
{
    // Returns the key text, so entries are compared by strcmp on their keys.
    return static_cast<const TResourceItem*>(item)->key.c_str();
}

void TResourceCollection::freeItem(void* item)
{
    delete static_cast<TResourceItem*>(item);
}

void* TResourceCollection::getItem(TStream& s)
{
    TResourceItem* item = new TResourceItem;
    item->pos = s.readLong();
    item->size = s.readLong();
    item->key = s.readStr();
    if (s.status != stOk) {
        // On a failed read null is returned, and TCollection::read stops without storing or
        // freeing anything.
        delete item;
        return nullptr;
    }
    return item;
}

void TResourceCollection::putItem(TStream& s, void* item) const
{
    const TResourceItem* r = static_cast<const TResourceItem*>(item);
    s.writeLong(r->pos);
    s.writeLong(r->size);
    s.writeStr(r->key);
}
