/*
 * Moves the flag bits the check boxes hold into one low run of packed bits and back; each unpack
 * reverses its pack for those bits.
 */
#include "editors/optionspacking.h"

std::uint16_t PackOptions(std::uint16_t options)
{
    return static_cast<std::uint16_t>((options & 0x07FFu) | ((options & 0x8000u) >> 4));
}

std::uint16_t UnpackOptions(std::uint16_t packed)
{
    // PackOptions(0x8003) is 0x0803, which unpacks to 0x9003.
    unsigned v = ((static_cast<unsigned>(packed) >> 11) << 15) | (packed & 0x07FFu) | 0x1000u;
    return static_cast<std::uint16_t>(v & 0xFFFFu);
}

std::uint16_t PackEventMask(std::uint16_t eventMask)
{
    return static_cast<std::uint16_t>((eventMask & 0x001Fu) | ((eventMask & 0xFF00u) >> 3));
}

std::uint16_t UnpackEventMask(std::uint16_t packed)
{
    unsigned v = ((static_cast<unsigned>(packed) >> 5) << 8) | (packed & 0x001Fu);
    return static_cast<std::uint16_t>(v & 0xFFFFu);
}
