// TSortedCollection: a collection kept in the order of compare(keyOf(item)).
// Without duplicates, an item whose key is already present is not inserted
// (insert returns -1 and the caller keeps the item).
#pragma once
#include "tv/collections/collection.h"

class TSortedCollection : public TCollection {
public:
    explicit TSortedCollection(int aLimit = 0, int aDelta = 0) : TCollection(aLimit, aDelta) {}

    bool duplicates = false;

    // Negative, zero or positive as key1 sorts before, with or after key2.
    virtual int compare(const void* key1, const void* key2) const = 0;
    virtual const void* keyOf(const void* item) const { return item; }

    // Binary search. True when key is present; index is then its first
    // occurrence, otherwise the place where it would be inserted.
    bool search(const void* key, int& index) const;
    int indexOf(const void* item) const override;
    int insert(void* item) override;

    // The collection record followed by Duplicates (bool).
    void store(TStream& s) const override;
    void read(TStream& s) override;
};
