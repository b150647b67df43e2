// Helpers for the stream record tests: a fixture that registers Turbo
// Vision's stream types, a builder for expected bytes that lays out
// little-endian fields independently of TStream, and put/get helpers.
#pragma once
#include "support/hexbytes.h"
#include "tv/tv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace persist {

using Bytes = std::vector<uchar>;

// The front-to-back sub-views of g.
inline std::vector<TView*> subViews(TGroup* g)
{
    std::vector<TView*> v;
    TView* first = g->first();
    if (!first) return v;
    TView* p = first;
    do {
        v.push_back(p);
        p = p->next;
    } while (p != first);
    return v;
}

// Expected bytes, written field by field.
class Golden {
public:
    Golden& b(unsigned v)
    {
        out.push_back(static_cast<uchar>(v));
        return *this;
    }
    Golden& w(unsigned v) { return b(v & 0xFF).b((v >> 8) & 0xFF); }
    Golden& i16(int v) { return w(static_cast<unsigned>(v) & 0xFFFF); }
    Golden& l(std::int64_t v)
    {
        auto u = static_cast<std::uint32_t>(v);
        return w(u & 0xFFFF).w(u >> 16);
    }
    // A length byte and the characters.
    Golden& str(std::string_view s)
    {
        b(static_cast<unsigned>(s.size()));
        for (char c : s) b(static_cast<uchar>(c));
        return *this;
    }
    Golden& raw(std::initializer_list<unsigned> list)
    {
        for (unsigned v : list) b(v);
        return *this;
    }
    Golden& chars(std::string_view s)
    {
        for (char c : s) b(static_cast<uchar>(c));
        return *this;
    }
    // TView's 22 bytes.
    Golden& view(int ox, int oy, int sx, int sy, int cx, int cy, unsigned growMode, unsigned dragMode,
                 unsigned helpCtx, unsigned state, unsigned options, unsigned eventMask)
    {
        i16(ox).i16(oy).i16(sx).i16(sy).i16(cx).i16(cy);
        return b(growMode).b(dragMode).w(helpCtx).w(state).w(options).w(eventMask);
    }
    operator Bytes() const { return out; }
    const Bytes& bytes() const { return out; }

private:
    Bytes out;
};

// The bytes put() writes for obj (type number and record).
inline Bytes putBytes(const TStreamable* obj)
{
    TMemoryStream s;
    s.put(obj);
    EXPECT_EQ(s.status, stOk);
    return s.bytes();
}

// Reads one object from data; the stream's final status goes to status.
inline TStreamable* getFrom(const Bytes& data, int* status = nullptr, long* endPos = nullptr)
{
    TMemoryStream s(data);
    TStreamable* p = s.get();
    if (status) *status = s.status;
    if (endPos) *endPos = s.getPos();
    return p;
}

// Shows bytes as hex, for readable failure messages.
inline std::string hex(const Bytes& b) { return hexBytes(b); }

class PersistTest : public ::testing::Test {
protected:
    void SetUp() override { registerTurboVisionTypes(); }
};

} // namespace persist
