/*
 * Reads and writes the TStringList record and finds one string by number. load fills the string
 * bytes and then the index entries. get finds the entry whose key range holds the number and walks
 * the length-prefixed strings from that entry's offset. Each step is checked against the size of
 * the string bytes, so a damaged offset or length gives an empty string.
 */
#include "tv/stream/stringlist.h"

#include "tv/stream/stream.h"

std::string TStringList::get(ushort key) const
{
    for (const IndexEntry& e : entries) {
        // An entry with key 10 and count 3 holds numbers 10..12: key 12 gives 12 - 10 = 2 < 3 and
        // matches, while key 13 gives 3 and is skipped.
        if (key < e.key || key - e.key >= e.count)
            continue;
        std::size_t at = e.offset;
        // Each earlier string takes its length byte plus that many characters.
        for (int skip = key - e.key; skip > 0; --skip) {
            if (at >= strings.size())
                return {};
            at += 1 + std::size_t(uchar(strings[at]));
        }
        if (at >= strings.size())
            return {};
        const std::size_t len = uchar(strings[at]);
        // A length reaching past the stored bytes counts as damage.
        if (len > strings.size() - at - 1)
            return {};
        return strings.substr(at + 1, len);
    }
    return {};
}

void TStringList::store(TStream& s) const
{
    s.writeWord(ushort(strings.size()));
    s.write(strings.data(), strings.size());
    s.writeInt16(int16(entries.size()));
    for (const IndexEntry& e : entries) {
        s.writeWord(e.key);
        s.writeWord(e.count);
        s.writeWord(e.offset);
    }
}

TStreamable* TStringList::load(TStream& s)
{
    TStringList* list = new TStringList;
    const ushort size = s.readWord();
    list->strings.assign(size, '\0');
    s.read(list->strings.data(), size);
    const int16 n = s.readInt16();
    // A negative count is damaged data; the status check keeps the loop from running.
    if (s.status == stOk && n < 0)
        s.error(stReadError, 0);
    for (int i = 0; i < n && s.status == stOk; ++i) {
        IndexEntry e;
        e.key = s.readWord();
        e.count = s.readWord();
        e.offset = s.readWord();
        if (s.status == stOk)
            list->entries.push_back(e);
    }
    // The list is returned even after a failure; get() deletes it when the status is not stOk.
    return list;
}
