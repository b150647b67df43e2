// Fuzz target: the configuration file read at start-up, then shown in the
// Configuration dialog and accepted.
#include "fuzzapp.h"

#include "app/config.h"
#include "tv/base/keys.h"
#include "tv/platform/headless.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzapp::start();
    fuzzapp::writeFile(ConfigFileName, data, size);
    ConfigRecord = DefaultConfigRecord();
    LoadConfiguration();
    for (const TShortString<70>* f : {&ConfigRecord.HelpCtxFileName, &ConfigRecord.ConvPasSource1,
                                      &ConfigRecord.ConvPasSource2, &ConfigRecord.ConvPasResource,
                                      &ConfigRecord.ConvCppSource1, &ConfigRecord.ConvCppSource2,
                                      &ConfigRecord.ConvCppResource})
        if (f->length > sizeof f->text) std::abort(); // a length past its field
    fuzzapp::terminal().pushKey(kbEnter);
    RunConfigurationDialog();
    fuzzapp::settle();
    return 0;
}
