/*
 * Implements the stream hooks of the three test classes, with each store writing fields in the
 * order its load reads them back. TGroupish registers itself as the stream's owner around reading
 * or writing its sub-objects, so those objects can be resolved through its 1-based indexOfSubView
 * and subViewAt. TLinkish gets its peer only through a callback, which is why it keeps an assigned
 * flag. registerTestTypes binds the classes to their type numbers, and bytes turns int literals
 * into raw record bytes.
 */
#include "testtypes.h"

#include "tv/stream/registry.h"

namespace testtypes {

void TRecord::store(TStream& s) const
{
    s.writeInt16(value);
    s.writeStr(text);
}

TStreamable* TRecord::load(TStream& s)
{
    TRecord* r = new TRecord;
    r->value = s.readInt16();
    r->text = s.readStr();
    return r;
}

TGroupish::~TGroupish()
{
    for (TStreamable* p : subs)
        delete p;
}

void TGroupish::store(TStream& s) const
{
    // The push and pop pair brackets every put, so sub-objects stored here see this group as their
    // owner.
    s.pushOwner(const_cast<TGroupish*>(this));
    s.writeWord(ushort(subs.size()));
    for (const TStreamable* p : subs)
        s.put(p);
    s.popOwner();
}

TStreamable* TGroupish::load(TStream& s)
{
    TGroupish* g = new TGroupish;
    s.pushOwner(g);
    const ushort n = s.readWord();
    // Reading stops once the stream reports a failure, so a damaged count cannot drive further
    // reads, and null results are not kept.
    for (int i = 0; i < n && s.status == stOk; ++i) {
        TStreamable* p = s.get();
        if (p)
            g->subs.push_back(p);
    }
    s.popOwner();
    return g;
}

int TGroupish::indexOfSubView(const TStreamable* obj) const
{
    // Positions are 1-based so that 0 can mean the object is not a sub-view; for two subs, the
    // second gives 2.
    for (std::size_t i = 0; i < subs.size(); ++i)
        if (subs[i] == obj)
            return int(i) + 1;
    return 0;
}

TStreamable* TGroupish::subViewAt(int index) const
{
    if (index < 1 || std::size_t(index) > subs.size())
        return nullptr;
    return subs[std::size_t(index - 1)];
}

void TLinkish::store(TStream& s) const
{
    s.writeStr(text);
    s.putPeerRef(link);
}

TStreamable* TLinkish::load(TStream& s)
{
    TLinkish* l = new TLinkish;
    l->text = s.readStr();
    // The link is only set inside this callback, and assigned records whether it has run, so a
    // test can tell a null peer from an unresolved one.
    s.getPeerRef([l](TStreamable* p) {
        l->link = p;
        l->assigned = true;
    });
    return l;
}

void registerTestTypes()
{
    registerType<TRecord>(numRecord);
    registerType<TGroupish>(numGroup);
    registerType<TLinkish>(numLink);
}

std::vector<uchar> bytes(std::initializer_list<int> list)
{
    std::vector<uchar> v;
    for (int b : list)
        v.push_back(uchar(b));
    return v;
}

} // namespace testtypes
