// The packed forms in which the options dialog's check boxes hold Options and
// EventMask: box n is bit n - 1 of the packed word.
//   Options:   boxes 1-11 are bits 0-10, box 12 is bit 15.
//   EventMask: boxes 1-5 are bits 0-4, boxes 6-7 are bits 8-9; bits 10-15
//              ride along in the hidden packed bits 7-12.
#pragma once
#include <cstdint>

std::uint16_t PackOptions(std::uint16_t options);
// Always sets ofVersion20 and clears the other bits 11 to 14.
std::uint16_t UnpackOptions(std::uint16_t packed);
std::uint16_t PackEventMask(std::uint16_t eventMask);
// Bits 5 to 7 of the event mask are lost.
std::uint16_t UnpackEventMask(std::uint16_t packed);
