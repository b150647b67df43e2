/*
 * Keeps items ordered by a binary search on compare(keyOf(item)); indexOf and insert both depend
 * on search, and streaming adds a duplicates flag after the base record.
 */
#include "tv/collections/sortedcollection.h"

#include "tv/stream/stream.h"

bool TSortedCollection::search(const void* key, int& index) const
{
    int lo = 0;
    int hi = count - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        // Example with keys [1,3,3,5] searching for 4: lo moves to 2, then 3, then hi drops to 2,
        // so index 3 is the insert position.
        const int c = compare(keyOf(items[std::size_t(mid)]), key);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // Without duplicates, lo = mid with hi = mid - 1 ends the loop at the match; with
                // duplicates the search keeps going left, so for [1,3,3,5] and key 3 it ends at
                // index 1.
                if (!duplicates)
                    lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

int TSortedCollection::indexOf(const void* item) const
{
    int i;
    if (!search(keyOf(item), i))
        return -1;
    // Among equal keys, find this very item.
    for (; i < count; ++i) {
        if (items[std::size_t(i)] == item)
            return i;
        if (compare(keyOf(items[std::size_t(i)]), keyOf(item)) != 0)
            break;
    }
    return -1;
}

int TSortedCollection::insert(void* item)
{
    int i;
    if (search(keyOf(item), i) && !duplicates)
        return -1;
    const int before = count;
    // With duplicates on, i is the first equal key, so a new item goes before items that compare
    // equal to it.
    atInsert(i, item);
    return count > before ? i : -1;
}

void TSortedCollection::store(TStream& s) const
{
    TCollection::store(s);
    s.writeBool(duplicates);
}

void TSortedCollection::read(TStream& s)
{
    TCollection::read(s);
    duplicates = s.readBool();
}
