/*
 * Streams all six extra strings in array order, so every read must pair with a write.
 */
#include "common/extras.h"

#include "tv/stream/stream.h"

void ReadExtras(TStream& s, TExtras& extras)
{
    for (auto& str : extras.strings) str = s.readStr();
}

void WriteExtras(TStream& s, const TExtras& extras)
{
    for (const auto& str : extras.strings) s.writeStr(str);
}
