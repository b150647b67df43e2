/*
 * Checks the two 16-bit conversions for option words and event masks; each row packs a value, then
 * unpacks the packed result.
 */
#include "editors/optionspacking.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The expected UnpackX(packed) may differ from value, because packing loses bits.
struct PackCase {
    const char* name;
    std::uint16_t value;
    std::uint16_t packed;
    std::uint16_t unpacked; // what the dialog gives back after cmOK
};

class OptionsPacking : public ::testing::TestWithParam<PackCase> {};

TEST_P(OptionsPacking, PacksAndUnpacks)
{
    const PackCase& c = GetParam();
    EXPECT_EQ(PackOptions(c.value), c.packed);
    EXPECT_EQ(UnpackOptions(c.packed), c.unpacked);
}

// From the rows: packing keeps bits 0–10 and moves bit 15 to bit 11, dropping bits 11–14;
// unpacking moves bit 11 back to bit 15 and always adds 0x1000, so 0xFFFF packs to 0x0FFF and
// unpacks to 0x97FF.
INSTANTIATE_TEST_SUITE_P(
    Editors, OptionsPacking,
    ::testing::Values(PackCase{"PushButtonDefault", 0x1035, 0x0035, 0x1035},
                      PackCase{"ShoehornMovesToBit11", 0x9435, 0x0C35, 0x9435},
                      PackCase{"VersionBitsOtherThan20Cleared", 0x6001, 0x0001, 0x1001},
                      PackCase{"Bit11Dropped", 0x0800, 0x0000, 0x1000},
                      PackCase{"VersionAlwaysSet", 0x0000, 0x0000, 0x1000},
                      PackCase{"AllBits", 0xFFFF, 0x0FFF, 0x97FF}),
    [](const auto& info) { return std::string(info.param.name); });

class EventMaskPacking : public ::testing::TestWithParam<PackCase> {};

TEST_P(EventMaskPacking, PacksAndUnpacks)
{
    const PackCase& c = GetParam();
    EXPECT_EQ(PackEventMask(c.value), c.packed);
    EXPECT_EQ(UnpackEventMask(c.packed), c.unpacked);
}

// Packing keeps bits 0–4 and shifts bits 8–15 down by three into bits 5–12, so bits 5–7 are lost;
// 0x0111 packs to 0x0031, and 0xFFFF packs to 0x1FFF, which unpacks to 0xFF1F.
INSTANTIATE_TEST_SUITE_P(
    Editors, EventMaskPacking,
    ::testing::Values(PackCase{"InputLineDefault", 0x0111, 0x0031, 0x0111},
                      PackCase{"ButtonDefault", 0x0311, 0x0071, 0x0311},
                      PackCase{"AllEventsKeepHighBits", 0xFFFF, 0x1FFF, 0xFF1F},
                      PackCase{"Bits5To7Lost", 0x00E0, 0x0000, 0x0000},
                      PackCase{"HighestBitRidesAlong", 0x8000, 0x1000, 0x8000}),
    [](const auto& info) { return std::string(info.param.name); });

}
