// TStringList: a numbered list of strings kept as one stream object, as
// resource files hold them (looked up by number, read-only).
//
// Record: Size (word), then Size bytes of strings (each a length byte and its
// characters), then IndexCount (int16) entries of three words: Key, Count,
// Offset. An entry gives the strings numbered Key .. Key+Count-1, stored one
// after another from Offset within the string bytes.
#pragma once
#include <string>
#include <vector>

#include "tv/base/object.h"
#include "tv/base/types.h"
#include "tv/stream/streamable.h"

class TStringList : public TObject, public TStreamable {
public:
    struct IndexEntry {
        ushort key;
        ushort count;
        ushort offset;
    };

    // The string numbered key; empty when there is none or the list is damaged.
    std::string get(ushort key) const;

    const std::vector<IndexEntry>& index() const { return entries; }

    // Writes back the record that was read.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

private:
    std::string strings;
    std::vector<IndexEntry> entries;
};
