// TCollection: a growable array of untyped items (void*), streamable.
//
// Growth: the array holds `limit` slots; when an insert finds it full it grows
// by `delta` slots. With delta 0 a full collection refuses further inserts
// (error coOverflow). No collection holds more than maxCollectionSize items,
// the most a stream record (16-bit Count) can describe.
//
// Ownership: a plain TCollection deletes nothing unless shouldDelete is set;
// then its items must be TStreamable objects and freeItem deletes them. A
// collection read from a stream sets shouldDelete, since it made its items.
// Subclasses that own their items (TStringCollection ...) override freeItem.
// freeAll() and the destructor free the items; a subclass that overrides
// freeItem frees its items in its own destructor.
//
// Index errors never crash: at() gives null, the other operations do nothing,
// and error() is called with coIndexError.
#pragma once
#include <functional>
#include <vector>

#include "tv/base/object.h"
#include "tv/stream/streamable.h"

class TStream;

enum { coIndexError = -1, coOverflow = -2 };

class TCollection : public TObject, public TStreamable {
public:
    static constexpr int maxCollectionSize = 0x7FFF;

    explicit TCollection(int aLimit = 0, int aDelta = 0);
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;
    ~TCollection() override;

    bool shouldDelete = false;

    int getCount() const { return count; }
    int getLimit() const { return limit; }
    int getDelta() const { return delta; }
    void setDelta(int aDelta) { delta = aDelta < 0 ? 0 : aDelta; }
    // Resizes the slot array; never below count nor above maxCollectionSize.
    virtual void setLimit(int aLimit);

    void* at(int index) const;
    virtual int indexOf(const void* item) const; // -1 when absent
    void atInsert(int index, void* item);        // index may be count (append)
    void atPut(int index, void* item);
    void atDelete(int index);                    // removes without freeing
    void atRemove(int index) { atDelete(index); }
    void atFree(int index);                      // removes and frees
    virtual int insert(void* item);              // appends; the index, or -1 when refused
    void remove(void* item);
    void removeAll();
    void free(void* item);
    void freeAll();
    void pack();                                 // drops null items
    virtual void freeItem(void* item);

    void forEach(const std::function<void(void*)>& action) const;
    void* firstThat(const std::function<bool(void*)>& test) const;
    void* lastThat(const std::function<bool(void*)>& test) const;

    // Stream record: Count, Limit, Delta (int16 each), then each item with putItem.
    void store(TStream& s) const override;
    // Replaces the items with the record read from s. On a damaged record the
    // stream's status is set and the items read so far are kept.
    virtual void read(TStream& s);
    static TStreamable* load(TStream& s);

    // TCollection writes its items as objects (TStream::put / get).
    virtual void* getItem(TStream& s);
    virtual void putItem(TStream& s, void* item) const;

    // Called on an index error or overflow; does nothing by default.
    virtual void error(int code, int info);

    void shutDown() override;

protected:
    std::vector<void*> items; // `limit` slots
    int count = 0;
    int limit = 0;
    int delta = 0;
};
