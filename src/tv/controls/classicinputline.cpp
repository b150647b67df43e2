/*
 * Adapts TInputLine to records of limit bytes holding a zero-terminated string, unless the
 * validator transfers the data itself.
 */
#include "tv/controls/classicinputline.h"

#include "tv/validators/validator.h"

#include <algorithm>
#include <cstring>

// The base takes aLimit - 1 as its maximum length, while limit is clamped to 1..256; for example,
// 81 gives 80 characters and an 81-byte record.
TClassicInputLine::TClassicInputLine(const TRect& bounds, int aLimit, TValidator* aValid)
    : TInputLine(bounds, aLimit - 1, aValid), limit(std::clamp(aLimit, 1, 256))
{
}

ushort TClassicInputLine::dataSize()
{
    const ushort size = validator ? validator->transfer(data, nullptr, vtDataSize) : 0;
    // A validator size of 0 means the validator does not transfer, so the record is limit bytes.
    return size != 0 ? size : static_cast<ushort>(limit);
}

void TClassicInputLine::getData(void* rec)
{
    if (validator && validator->transfer(data, rec, vtGetData) != 0) return;
    auto* p = static_cast<char*>(rec);
    // Copies at most limit - 1 characters and zero-fills the rest, so the record always ends in a
    // zero. With limit 5, "abc" becomes a, b, c, 0, 0.
    const std::size_t n = std::min(data.size(), static_cast<std::size_t>(limit - 1));
    std::memcpy(p, data.data(), n);
    std::memset(p + n, 0, static_cast<std::size_t>(limit) - n);
}

void TClassicInputLine::setData(void* rec)
{
    if (!validator || validator->transfer(data, rec, vtSetData) == 0) {
        const auto* p = static_cast<const char*>(rec);
        // strnlen stops at limit - 1 even if the record has no terminator.
        data.assign(p, ::strnlen(p, static_cast<std::size_t>(limit - 1)));
    }
    // Validator-set text is also cut down to maxLen.
    if (static_cast<int>(data.size()) > maxLen) data.resize(static_cast<std::size_t>(maxLen));
    selectAll(true);
}
