/*
 * Stores untyped item pointers in a vector whose size is the limit, with the first count slots in
 * use and the rest null. Insertions grow the vector by delta through setLimit. Bad indexes go to
 * error() rather than throwing. Freeing goes through the virtual freeItem, which subclasses
 * override to match how their items were allocated. Streaming writes a count/limit/delta header
 * and then hands each item to putItem or getItem.
 */
#include "tv/collections/collection.h"

#include "tv/stream/stream.h"

TCollection::TCollection(int aLimit, int aDelta)
{
    setDelta(aDelta);
    setLimit(aLimit);
}

TCollection::~TCollection()
{
    // Virtual calls here reach TCollection's own freeItem only; subclasses
    // with their own freeItem free their items in their own destructors.
    freeAll();
}

void TCollection::shutDown()
{
    freeAll();
    setLimit(0);
}

void TCollection::setLimit(int aLimit)
{
    // The lower clamp comes first, so used slots are never cut off; with count 5, setLimit(2)
    // gives a limit of 5.
    if (aLimit < count)
        aLimit = count;
    if (aLimit > maxCollectionSize)
        aLimit = maxCollectionSize;
    if (aLimit == limit)
        return;
    items.resize(std::size_t(aLimit), nullptr);
    // Returns the memory of slots dropped by a shrink, not only those added by growth.
    items.shrink_to_fit();
    limit = aLimit;
}

void* TCollection::at(int index) const
{
    if (index < 0 || index >= count) {
        // error is not const, hence the cast; the caller still receives null.
        const_cast<TCollection*>(this)->error(coIndexError, index);
        return nullptr;
    }
    return items[std::size_t(index)];
}

int TCollection::indexOf(const void* item) const
{
    for (int i = 0; i < count; ++i)
        if (items[std::size_t(i)] == item)
            return i;
    return -1;
}

void TCollection::atInsert(int index, void* item)
{
    if (index < 0 || index > count) {
        error(coIndexError, index);
        return;
    }
    // A full collection grows by delta; with limit 4 and delta 4 it reaches 8 slots.
    if (count == limit)
        setLimit(limit + delta);
    // With delta 0, or once maxCollectionSize is reached, the limit cannot rise, so the insert is
    // refused.
    if (count == limit) {
        error(coOverflow, index);
        return;
    }
    // Shifting from the end upward moves each item one slot later without overwriting one that has
    // not been moved yet.
    for (int i = count; i > index; --i)
        items[std::size_t(i)] = items[std::size_t(i - 1)];
    items[std::size_t(index)] = item;
    ++count;
}

void TCollection::atPut(int index, void* item)
{
    if (index < 0 || index >= count) {
        error(coIndexError, index);
        return;
    }
    items[std::size_t(index)] = item;
}

void TCollection::atDelete(int index)
{
    if (index < 0 || index >= count) {
        error(coIndexError, index);
        return;
    }
    for (int i = index; i + 1 < count; ++i)
        items[std::size_t(i)] = items[std::size_t(i + 1)];
    --count;
    // Clears the vacated last slot, keeping every slot from count onward null.
    items[std::size_t(count)] = nullptr;
}

void TCollection::atFree(int index)
{
    if (index < 0 || index >= count) {
        error(coIndexError, index);
        return;
    }
    // The pointer is saved before atDelete, because the slot then holds the following item.
    void* item = items[std::size_t(index)];
    atDelete(index);
    freeItem(item);
}

int TCollection::insert(void* item)
{
    const int before = count;
    atInsert(count, item);
    // Gives the new index, or -1 when atInsert refused the item, so the caller can tell it still
    // owns the item.
    return count > before ? before : -1;
}

void TCollection::remove(void* item)
{
    // An absent item gives index -1, which atDelete reports as coIndexError.
    atDelete(indexOf(item));
}

void TCollection::removeAll()
{
    // Only the pointers are cleared; the items are not freed.
    for (int i = 0; i < count; ++i)
        items[std::size_t(i)] = nullptr;
    count = 0;
}

void TCollection::free(void* item)
{
    const int index = indexOf(item);
    if (index < 0) {
        // Reports the -1 returned by indexOf for an absent item.
        error(coIndexError, index);
        return;
    }
    atDelete(index);
    freeItem(item);
}

void TCollection::freeAll()
{
    // Items are taken out first so that a freeItem that looks at the
    // collection never sees a freed item.
    while (count > 0) {
        // Works from the last item backward, so nothing needs to be shifted.
        void* item = items[std::size_t(count - 1)];
        items[std::size_t(--count)] = nullptr;
        freeItem(item);
    }
}

void TCollection::pack()
{
    // Compacts in place and keeps the order, so [a, null, b] becomes [a, b] with count 2; the
    // limit is not changed.
    int j = 0;
    for (int i = 0; i < count; ++i)
        if (items[std::size_t(i)] != nullptr)
            items[std::size_t(j++)] = items[std::size_t(i)];
    for (int i = j; i < count; ++i)
        items[std::size_t(i)] = nullptr;
    count = j;
}

void TCollection::freeItem(void* item)
{
    // With shouldDelete false the item is only dropped from the collection and the caller still
    // owns it.
    if (shouldDelete)
        delete static_cast<TStreamable*>(item);
}

void TCollection::forEach(const std::function<void(void*)>& action) const
{
    for (int i = 0; i < count; ++i)
        action(items[std::size_t(i)]);
}

void* TCollection::firstThat(const std::function<bool(void*)>& test) const
{
    for (int i = 0; i < count; ++i)
        if (test(items[std::size_t(i)]))
            return items[std::size_t(i)];
    return nullptr;
}

void* TCollection::lastThat(const std::function<bool(void*)>& test) const
{
    for (int i = count - 1; i >= 0; --i)
        if (test(items[std::size_t(i)]))
            return items[std::size_t(i)];
    return nullptr;
}

void TCollection::store(TStream& s) const
{
    // count and limit never exceed maxCollectionSize, so they fit the int16 fields.
    s.writeInt16(int16(count));
    s.writeInt16(int16(limit));
    s.writeInt16(int16(delta));
    for (int i = 0; i < count; ++i)
        putItem(s, items[std::size_t(i)]);
}

void TCollection::read(TStream& s)
{
    const int16 c = s.readInt16();
    const int16 l = s.readInt16();
    const int16 d = s.readInt16();
    // The header is checked before freeAll, so a truncated or inconsistent header leaves the
    // current items in place.
    if (s.status != stOk)
        return;
    if (c < 0 || l < c || d < 0) {
        s.error(stReadError, 0);
        return;
    }
    freeAll();
    shouldDelete = true;
    setDelta(d);
    // At least c slots are reserved here, so the count++ stores below stay within the vector.
    setLimit(l);
    for (int i = 0; i < c; ++i) {
        void* item = getItem(s);
        if (s.status != stOk) {
            // A partly built item is freed; the items already stored stay counted and are owned
            // because shouldDelete is set.
            if (item != nullptr)
                freeItem(item);
            return;
        }
        items[std::size_t(count++)] = item;
    }
}

TStreamable* TCollection::load(TStream& s)
{
    TCollection* c = new TCollection;
    c->read(s);
    return c;
}

void* TCollection::getItem(TStream& s)
{
    return s.get();
}

void TCollection::putItem(TStream& s, void* item) const
{
    s.put(static_cast<const TStreamable*>(item));
}

// Both arguments are ignored, so index errors and overflows have no effect beyond the skipped
// operation.
void TCollection::error(int, int)
{
}
