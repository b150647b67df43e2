/*
 * Holds a path of up to maxPathLen characters while its record keeps a length byte and
 * pathRecordLen bytes: getData cuts longer text and zero-fills the rest, setData reads the length
 * back and selects all.
 */
#include "tv/dialogs/pathinputline.h"

#include <algorithm>
#include <cstring>

TPathInputLine::TPathInputLine(const TRect& bounds) : TInputLine(bounds, pathRecordLen) { maxLen = maxPathLen; }

ushort TPathInputLine::dataSize() { return pathRecordLen + 1; }

void TPathInputLine::getData(void* rec)
{
    auto* p = static_cast<uchar*>(rec);
    const std::size_t n = std::min(data.size(), static_cast<std::size_t>(pathRecordLen));
    p[0] = static_cast<uchar>(n);
    std::memcpy(p + 1, data.data(), n);
    std::memset(p + 1 + n, 0, pathRecordLen - n);
}

void TPathInputLine::setData(void* rec)
{
    const auto* p = static_cast<const uchar*>(rec);
    data.assign(reinterpret_cast<const char*>(p + 1), p[0]);
    selectAll(true);
}
