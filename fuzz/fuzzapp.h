// The designer on a screen in memory, for the fuzz targets that go through the
// program's own commands. Started once per process, in a working directory of
// its own with a valid configuration; every question it asks once the script
// of keys is used up is answered with Esc, so no message box or dialog waits.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class THeadlessBackend;

namespace fuzzapp {

// Starts the designer on first use.
void start();
// The working directory (the program's current directory).
const std::string& workDir();
// The terminal, to push keys the next dialog is to get.
THeadlessBackend& terminal();
// Writes bytes to a file of the working directory; returns its path.
std::string writeFile(const std::string& name, const std::uint8_t* data, std::size_t size);
// Handles the pending events and shows the screen.
void settle();

} // namespace fuzzapp
