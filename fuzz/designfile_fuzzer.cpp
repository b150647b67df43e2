// Fuzz target: a design file loaded and installed on the desktop, drawn,
// merged into itself, edited (Edit | Dialog Parameters and OK) and saved. What
// was saved must load again.
#include "fuzzapp.h"

#include "designstate/designstate.h"
#include "design/designdialog.h"
#include "design/dialogparams.h"
#include "designfile/loaddesign.h"
#include "designfile/mergedesign.h"
#include "designfile/newdesign.h"
#include "designfile/readdesign.h"
#include "designfile/savedesign.h"
#include "tv/app/program.h"
#include "tv/base/keys.h"
#include "tv/platform/headless.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzapp::start();
    const std::string in = fuzzapp::writeFile("IN.DLG", data, size);
    TDesignDialog* loaded = ReadDesignFile(in, true);
    if (!loaded) return 0;
    InstallDesign(loaded, in);
    TProgram::application->redraw();
    fuzzapp::settle();

    if (TDesignDialog* again = ReadDesignFile(in, false)) {
        MergeDesign(again);
        TObject::destroy(again);
        CurrentDesign->redraw();
        fuzzapp::settle();
    }

    fuzzapp::terminal().pushKey(kbEnter);
    EditDialogParameters(CurrentDesign);
    fuzzapp::settle();

    const std::string out = fuzzapp::workDir() + "/OUT.DLG";
    if (!WriteDesignFile(out)) std::abort();
    TDesignDialog* saved = ReadDesignFile(out, true);
    if (!saved) std::abort(); // what was saved must load
    InstallDesign(saved, out);
    NewDesign();
    fuzzapp::settle();
    return 0;
}
