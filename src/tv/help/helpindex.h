// THelpIndex: where each topic of a help file starts, by topic number.
#pragma once
#include "tv/base/object.h"
#include "tv/base/types.h"
#include "tv/stream/streamable.h"

#include <vector>

class THelpIndex : public TObject, public TStreamable {
public:
    THelpIndex() = default;

    // Number of entries (the highest topic number + 1).
    int count() const { return static_cast<int>(positions.size()); }
    // File position of the topic's record, 0 when there is none (also for a
    // number out of range).
    long position(int topic) const;
    // Records where a topic starts, growing the index as needed.
    void add(int topic, long pos);

    // Streams (type 10001): count (word), then one long per entry.
    void store(TStream& s) const override;
    static THelpIndex* load(TStream& s);

    std::vector<int32> positions;
};
