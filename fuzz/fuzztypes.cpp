/*
 * Reads and writes the fuzz types. TRecord stores a long and then a string. TGroup stores a word
 * count and then each sub-object through put, with itself pushed as the owner. TLink stores its
 * text and a peer reference, which is filled in later by a callback. registerAll registers the
 * object layer's types and then these three.
 */
#include "fuzztypes.h"

#include "tv/stream/registerobjects.h"
#include "tv/stream/registry.h"

namespace fuzztypes {

void TRecord::store(TStream& s) const
{
    s.writeLong(value);
    s.writeStr(text);
}

TStreamable* TRecord::load(TStream& s)
{
    auto* r = new TRecord;
    r->value = s.readLong();
    r->text = s.readStr();
    return r;
}

TGroup::~TGroup()
{
    for (TStreamable* p : subs)
        delete p;
}

void TGroup::store(TStream& s) const
{
    // While the group is pushed as owner, peer references inside it are written and resolved
    // through indexOfSubView and subViewAt.
    s.pushOwner(const_cast<TGroup*>(this));
    s.writeWord(ushort(subs.size()));
    for (const TStreamable* p : subs)
        s.put(p);
    s.popOwner();
}

TStreamable* TGroup::load(TStream& s)
{
    auto* g = new TGroup;
    s.pushOwner(g);
    const ushort n = s.readWord();
    // Reading stops at the first stream error, and null objects are dropped, so subs can end up
    // shorter than n.
    for (int i = 0; i < n && s.status == stOk; ++i)
        if (TStreamable* p = s.get())
            g->subs.push_back(p);
    s.popOwner();
    return g;
}

int TGroup::indexOfSubView(const TStreamable* obj) const
{
    // Indices start at 1 and 0 means not found: the second sub-object gives 2.
    for (std::size_t i = 0; i < subs.size(); ++i)
        if (subs[i] == obj)
            return int(i) + 1;
    return 0;
}

TStreamable* TGroup::subViewAt(int index) const
{
    if (index < 1 || std::size_t(index) > subs.size())
        return nullptr;
    return subs[std::size_t(index - 1)];
}

void TLink::store(TStream& s) const
{
    s.writeStr(text);
    s.putPeerRef(link);
}

TStreamable* TLink::load(TStream& s)
{
    auto* l = new TLink;
    l->text = s.readStr();
    // The peer may not be read yet when this link is read, so the pointer is set through a
    // callback.
    s.getPeerRef([l](TStreamable* p) { l->link = p; });
    return l;
}

void registerAll()
{
    registerObjects();
    registerType<TRecord>(numRecord);
    registerType<TGroup>(numGroup);
    registerType<TLink>(numLink);
}

} // namespace fuzztypes
