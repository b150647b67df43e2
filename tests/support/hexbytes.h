// Test support: bytes as one line of hex pairs, so that a failed comparison
// of two byte strings shows where they part.
#pragma once
#include "tv/base/types.h"

#include <cstdio>
#include <string>
#include <vector>

inline std::string hexBytes(const std::vector<uchar>& bytes)
{
    std::string s;
    char buf[4];
    for (uchar c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        s += buf;
    }
    return s;
}
