// Small stream classes used by the stream tests: a plain record, a group that
// owns sub-views and a view that refers to a peer.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tv/stream/owner.h"
#include "tv/stream/stream.h"
#include "tv/stream/streamable.h"

namespace testtypes {

// Type numbers the tests register.
enum : ushort { numRecord = 1001, numGroup = 1002, numLink = 1003 };

struct TRecord : TStreamable {
    int16 value = 0;
    std::string text;
    TRecord() = default;
    TRecord(int16 v, std::string t) : value(v), text(std::move(t)) {}
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);
};

struct TGroupish : TStreamable, TStreamOwner {
    std::vector<TStreamable*> subs;
    ~TGroupish() override;
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);
    int indexOfSubView(const TStreamable* obj) const override;
    TStreamable* subViewAt(int index) const override;
};

struct TLinkish : TStreamable {
    std::string text;
    TStreamable* link = nullptr;
    bool assigned = false;
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);
};

// Registers the three classes (again is harmless).
void registerTestTypes();

std::vector<uchar> bytes(std::initializer_list<int> list);

} // namespace testtypes
