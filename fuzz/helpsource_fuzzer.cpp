// Fuzz target: the help compiler's source. What compiles must open as a help
// file and read through the help viewer.
#include "helpview.h"

#include "help_compiler.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto result =
        talvex::helpc::compileHelp(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    if (!result.ok()) return 0;
    if (!fuzzapp::browseHelp(result.bytes.data(), result.bytes.size())) std::abort();
    return 0;
}
