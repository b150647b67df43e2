/*
 * Renders bytes as two-digit uppercase hex, each followed by a space: 0x0A gives "0A ".
 */
#include "persist_fixture.h"

#include <cstdio>

namespace persist {

std::string hex(const Bytes& b)
{
    std::string s;
    char buf[4];
    for (uchar c : b) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        s += buf;
    }
    return s;
}

} // namespace persist
