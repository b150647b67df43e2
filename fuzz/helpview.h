// Reads help-file bytes the way the program does: opened as a help file, a
// few of its topics shown in the help window, scrolled, their cross
// references followed and gone back from.
#pragma once
#include <cstddef>
#include <cstdint>

namespace fuzzapp {

// False when the bytes do not open as a help file.
bool browseHelp(const std::uint8_t* data, std::size_t size);

} // namespace fuzzapp
