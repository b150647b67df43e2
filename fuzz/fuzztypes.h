// Stream classes the fuzz targets register besides the object layer's own:
// a plain record, a group of sub-views and a view that refers to a peer.
#pragma once
#include <string>
#include <vector>

#include "tv/stream/owner.h"
#include "tv/stream/stream.h"
#include "tv/stream/streamable.h"

namespace fuzztypes {

enum : ushort { numRecord = 3001, numGroup = 3002, numLink = 3003 };

struct TRecord : TStreamable {
    int32 value = 0;
    std::string text;
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);
};

struct TGroup : TStreamable, TStreamOwner {
    std::vector<TStreamable*> subs;
    ~TGroup() override;
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);
    int indexOfSubView(const TStreamable* obj) const override;
    TStreamable* subViewAt(int index) const override;
};

struct TLink : TStreamable {
    std::string text;
    TStreamable* link = nullptr;
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);
};

// Registers these classes and the object layer's types (50, 51, 52).
void registerAll();

} // namespace fuzztypes
