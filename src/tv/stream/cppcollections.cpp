// C++ stream records of the string collections (a resource file's index is one).
#include "tv/stream/cppcollections.h"

#include <algorithm>

#include "tv/collections/resourcecollection.h"
#include "tv/stream/cppstream.h"
#include "tv/stream/stream.h"

namespace {

// Count, limit and delta of a collection; false for a damaged count.
bool readCollectionHead(TCppReader& r, TCollection& c, int32& count)
{
    // All three are read before the status is checked; a short read shows up in the status.
    count = r.readInt();
    const int32 limit = r.readInt();
    const int32 delta = r.readInt();
    if (r.stream.status != stOk) return false;
    // A negative limit or delta is damage, as is a count beyond the largest collection size.
    if (count < 0 || count > TCollection::maxCollectionSize || limit < 0 || delta < 0) {
        r.fail();
        return false;
    }
    // The collection is emptied before the stored items are added.
    c.freeAll();
    // The limit is raised to the count so every item fits; for example limit 10 with count 20
    // gives 20.
    c.setLimit(std::max(limit, count));
    c.setDelta(std::min(delta, int32(TCollection::maxCollectionSize)));
    return true;
}

void writeCollectionHead(TCppWriter& w, const TCollection& c)
{
    w.writeInt(c.getCount());
    w.writeInt(c.getLimit());
    w.writeInt(c.getDelta());
}

} // namespace

void writeCppStrings(TCppWriter& w, const TStringCollection& c)
{
    writeCollectionHead(w, c);
    for (int i = 0; i < c.getCount(); ++i) {
        const char* s = static_cast<const char*>(c.at(i));
        // A null item is written as an empty string and reads back as "" rather than null.
        w.writeString(s ? s : "");
    }
    w.writeInt(c.duplicates ? 1 : 0);
}

void readCppStrings(TCppReader& r, TStringCollection& c)
{
    int32 count;
    if (!readCollectionHead(r, c, count)) return;
    // Kept in the order written: a cluster's items are in item order.
    for (int32 i = 0; i < count && r.stream.status == stOk; ++i) {
        const std::string s = r.readString();
        // A string cut short by an error is not inserted.
        if (r.stream.status == stOk) c.atInsert(c.getCount(), TStringCollection::newStr(s.c_str()));
    }
    c.duplicates = r.readInt() != 0;
}

void writeCppResources(TCppWriter& w, const TResourceCollection& c)
{
    writeCollectionHead(w, c);
    for (int i = 0; i < c.getCount(); ++i) {
        const TResourceItem* item = c.itemAt(i);
        w.writeInt(item->pos);
        w.writeInt(item->size);
        w.writeString(item->key);
    }
    w.writeInt(c.duplicates ? 1 : 0);
}
void readCppResources(TCppReader& r, TResourceCollection& c)
{
    int32 count;
    if (!readCollectionHead(r, c, count)) return;
    for (int32 i = 0; i < count && r.stream.status == stOk; ++i) {
        // The collection owns the item once inserted; an item with a field that failed to read is
        // deleted here.
        auto* item = new TResourceItem;
        item->pos = r.readInt();
        item->size = r.readInt();
        item->key = r.readString();
        if (r.stream.status == stOk)
            c.atInsert(c.getCount(), item);
        else
            delete item;
    }
    c.duplicates = r.readInt() != 0;
}

