/*
 * Maps topic numbers to file positions in a vector, with 0 meaning no topic.
 */
#include "tv/help/helpindex.h"

#include "tv/stream/stream.h"

long THelpIndex::position(int topic) const
{
    if (topic < 0 || topic >= count()) return 0;
    return positions[static_cast<size_t>(topic)];
}

void THelpIndex::add(int topic, long pos)
{
    // The cap keeps the count within the word that store writes: at most 0xFFFF entries.
    if (topic < 0 || topic > 0xFFFE) return;
    if (topic >= count()) positions.resize(static_cast<size_t>(topic) + 1, 0);
    positions[static_cast<size_t>(topic)] = static_cast<int32>(pos);
}

void THelpIndex::store(TStream& s) const
{
    s.writeWord(static_cast<ushort>(positions.size()));
    for (int32 p : positions) s.writeLong(p);
}

THelpIndex* THelpIndex::load(TStream& s)
{
    auto* index = new THelpIndex;
    const ushort n = s.readWord();
    for (ushort i = 0; i < n && s.status == stOk; ++i) {
        const int32 p = s.readLong();
        // A short record ends the index at the last whole entry.
        if (s.status == stOk) index->positions.push_back(p);
    }
    return index;
}
