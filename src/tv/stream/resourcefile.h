// TResourceFile: objects stored under string keys in a stream.
//
// Layout from the resource header at offset B: "FBPR", the resource size
// (long: from B to the end of the index), the index position I (long,
// relative to B); the objects from B + 12, each written with put(); the index
// at B + I as a TResourceCollection record; after it "FBBL" and the link size
// (long: from B to the end of this back link). The header is found behind
// "MZ" images and "FB" blocks (see resourcekind.h); without one, a new
// resource part starts where the search stopped.
//
// A C++ resource file (format cpp) has the same header, but its size field
// counts 8 bytes less, its objects and its index are written in the C++
// object stream (cppstream.h; ids restart at each object) and nothing
// follows the index.
//
// Removing or replacing a resource leaves its old bytes in place unused.
// Stream errors stay in getStream().status; while it is not stOk the
// operations do nothing. An index that cannot be read, lies inside the header
// or is not in key order is damaged, and so is a header chain that leads past
// the end of the stream: the status is stReadError and the resource file
// starts with no keys.
#pragma once
#include <string>
#include <string_view>

#include "tv/base/object.h"
#include "tv/collections/resourcecollection.h"

class TStream;
class TStreamable;

enum class TResourceFormat { pascal, cpp };

class TResourceFile : public TObject {
public:
    // Reads the index from aStream. The resource file deletes the stream at
    // the end when it owns it.
    explicit TResourceFile(TStream* aStream, bool ownsStream = true,
                           TResourceFormat aFormat = TResourceFormat::pascal);
    TResourceFile(const TResourceFile&) = delete;
    TResourceFile& operator=(const TResourceFile&) = delete;
    // Flushes, then deletes the stream when owned.
    ~TResourceFile() override;

    int count() const { return index.getCount(); }
    // Key of the i-th resource in key order; empty when out of range.
    std::string keyAt(int i) const;
    // The object stored under key; null when absent or on a stream error.
    TStreamable* get(std::string_view key);
    // Stores obj under key (cut to 255 characters), replacing an existing entry.
    void put(const TStreamable* obj, std::string_view key);
    void remove(std::string_view key);
    // Writes the index, the back link and the header when anything changed.
    void flush();

    TStream& getStream() const { return *stream; }
    // Offset of the resource header in the stream.
    long basePos() const { return base; }

private:
    bool keysInOrder() const;
    void readIndex();
    void writeIndex();

    TResourceFormat format;
    TStream* stream;
    bool ownsStream;
    bool modified = false;
    long base = 0;
    long indexPos = 12;
    TResourceCollection index{0, 8};
};
