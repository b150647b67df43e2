// TStringCollection: a sorted collection of owned strings (new[]-allocated
// char*, null standing for the empty string), in case-sensitive byte order.
// Items are written with writeStr and read with readString, so an empty
// string reads back as null.
#pragma once
#include "tv/collections/sortedcollection.h"

class TStringCollection : public TSortedCollection {
public:
    explicit TStringCollection(int aLimit = 0, int aDelta = 0) : TSortedCollection(aLimit, aDelta) {}
    ~TStringCollection() override;

    // A new[]-allocated copy of s, for inserting (null for null).
    static char* newStr(const char* s);

    int compare(const void* key1, const void* key2) const override;
    void freeItem(void* item) override;
    void* getItem(TStream& s) override;
    void putItem(TStream& s, void* item) const override;

    static TStreamable* load(TStream& s);
};
