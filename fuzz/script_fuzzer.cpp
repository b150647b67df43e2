// Fuzz target: a script read into its model; one that reads is turned into
// both C++ sources and both Pascal sources (names checked, code generated) as
// korvun1, korvun2, lemnax1 and lemnax2 do.
#include "cppsource.h"
#include "passource.h"
#include "script/scriptreader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const script::TReadResult r = script::ReadScript(text, "F.SCP");
    if (!r.ok()) {
        // A fault always says where and what was expected.
        if (r.fault.expected.rfind("expected", 0) != 0 || r.fault.line < 1) std::abort();
        return 0;
    }
    korvun::FunctionSource(*r.script, "F.SRC");
    korvun::ClassSource(*r.script, "F.CPP");
    lemnax::FunctionSource(*r.script, "F.SRC");
    lemnax::UnitSource(*r.script, "F.PAS");
    return 0;
}
