// Fuzz target: a help-context file read into the name list, as a Pascal unit
// and as a C++ header; the design dialog then resolves its name against it.
#include "fuzzapp.h"

#include "common/helpctxfile.h"
#include "common/language.h"
#include "common/namelist.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzapp::start();
    for (bool pascal : {true, false}) {
        TargetLanguagePascal = pascal;
        LoadHelpCtxFile(fuzzapp::writeFile(pascal ? "HELP.PAS" : "help.h", data, size));
        fuzzapp::settle();
        if (!HelpCtxNames) std::abort();
    }
    TargetLanguagePascal = true;
    return 0;
}
