// Fuzz target: a help file read through the help viewer.
#include "helpview.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzapp::browseHelp(data, size);
    return 0;
}
