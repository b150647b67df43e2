// TResourceCollection: the index of a resource file, sorted by key.
// Record of an item: Pos (long, relative to the resource header), Size
// (long), key (length byte + characters).
#pragma once
#include <string>

#include "tv/base/types.h"
#include "tv/collections/stringcollection.h"

struct TResourceItem {
    int32 pos = 0;
    int32 size = 0;
    std::string key;
};

class TResourceCollection : public TStringCollection {
public:
    explicit TResourceCollection(int aLimit = 0, int aDelta = 0) : TStringCollection(aLimit, aDelta) {}
    ~TResourceCollection() override;

    TResourceItem* itemAt(int index) const { return static_cast<TResourceItem*>(at(index)); }

    const void* keyOf(const void* item) const override;
    void freeItem(void* item) override;
    void* getItem(TStream& s) override;
    void putItem(TStream& s, void* item) const override;
};
