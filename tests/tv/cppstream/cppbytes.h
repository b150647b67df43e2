// Building expected bytes of the C++ object stream by hand: little-endian
// ints and shorts, strings and class frames as the layouts give them.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "tv/base/types.h"

namespace cppbytes {

using Bytes = std::vector<uchar>;

inline void add(Bytes& b, std::initializer_list<int> raw)
{
    for (int v : raw) b.push_back(static_cast<uchar>(v));
}
inline void u8(Bytes& b, int v) { b.push_back(static_cast<uchar>(v)); }
inline void u16(Bytes& b, int v) { add(b, {v & 0xFF, (v >> 8) & 0xFF}); }
inline void i32(Bytes& b, long long v)
{
    const auto u = static_cast<unsigned long long>(v);
    add(b, {int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF), int((u >> 24) & 0xFF)});
}
inline void str(Bytes& b, const std::string& s)
{
    u8(b, static_cast<int>(s.size()));
    for (char c : s) b.push_back(static_cast<uchar>(c));
}
// 0x02 '[' and the class name: the start of a new object.
inline void open(Bytes& b, const std::string& cls)
{
    add(b, {0x02, '['});
    str(b, cls);
}
inline void close(Bytes& b) { u8(b, ']'); }
inline void ref(Bytes& b, int id)
{
    u8(b, 0x01);
    u16(b, id);
}

// The 34 bytes of a view record.
struct ViewFields {
    int x = 0, y = 0, w = 0, h = 0, cx = 0, cy = 0;
    int growMode = 0, dragMode = 0, helpCtx = 0, state = 0, options = 0, eventMask = 0;
};
inline void view(Bytes& b, const ViewFields& v)
{
    for (int n : {v.x, v.y, v.w, v.h, v.cx, v.cy}) i32(b, n);
    u8(b, v.growMode);
    u8(b, v.dragMode);
    u16(b, v.helpCtx);
    u16(b, v.state);
    u16(b, v.options);
    u16(b, v.eventMask);
}

} // namespace cppbytes
