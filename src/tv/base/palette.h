// TPalette: a colour translation table. Entry 0 holds the length; entries
// 1..length map a view's colour index to an index of its owner's palette.
#pragma once
#include "tv/base/types.h"

#include <cstring>
#include <vector>

class TPalette {
public:
    TPalette() : data(1, 0) {}
    TPalette(const char* d, ushort len) : data(len + 1u)
    {
        data[0] = static_cast<uchar>(len);
        std::memcpy(data.data() + 1, d, len);
    }
    uchar& operator[](int index) { return data[static_cast<size_t>(index)]; }
    uchar operator[](int index) const { return data[static_cast<size_t>(index)]; }
    ushort size() const { return data[0]; }
    const uchar* bytes() const { return data.data() + 1; }

private:
    std::vector<uchar> data;
};
