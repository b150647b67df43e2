// The options record every design control and the dialog carry: whether the
// generated code sets Options and EventMask, and their values.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct TOptionsRecord {
    std::uint16_t OptionsMode = 0;
    std::uint16_t Options = 0;
    std::uint16_t EventMaskMode = 0;
    std::uint16_t EventMask = 0;
};
#pragma pack(pop)
static_assert(sizeof(TOptionsRecord) == 8);
