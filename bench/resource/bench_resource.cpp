// Resource import of the 500-control design: reading the stored dialog and
// converting it into a design; and one run of lemnaxr that writes it.
#include "support/benchdesigner.h"

#include "common/language.h"
#include "output/conversionrun.h"
#include "output/resourceimport.h"
#include "output/scriptfile.h"
#include "tv/stream/bufstream.h"
#include "tv/stream/resourcefile.h"

#include <benchmark/benchmark.h>

namespace {

// The design written by lemnaxr into BENCH.REZ under "BENCH".
struct Resource : Designer {
    std::string script = dir + "/TALTMP.SCP";
    std::string rez = dir + "/BENCH.REZ";
    bool ok = false;
    // Writes the script for the Pascal target and runs lemnaxr once; ok records whether that run
    // succeeded.
    Resource()
    {
        TargetLanguagePascal = true;
        SaveScriptFile(script, *CurrentDesign);
        ok = write().succeeded();
    }
    TConversionOutcome write() const
    {
        // Arguments: script, resource file, resource name "BENCH", error log; the program runs in
        // dir.
        return ExecuteConversionProgram(std::string(TALVEX_BUILD_DIR) + "/lemnaxr",
                                        {script, rez, "BENCH", dir + "/error.log"}, dir);
    }
};

void BM_ImportResource(benchmark::State& state)
{
    Resource r;
    if (!r.ok) state.SkipWithError("lemnaxr failed");
    std::size_t controls = 0;
    for (auto _ : state) {
        // The resource file is opened anew each iteration, so opening and reading BENCH.REZ are
        // timed with the import.
        TResourceFile rf(new TBufStream(r.rez, stOpenRead, 512), true);
        auto* source = dynamic_cast<TDialog*>(rf.get("BENCH"));
        if (!source) {
            state.SkipWithError("the resource does not read");
            // Leaves the loop, since there is no dialog to import.
            break;
        }
        TDesignDialog* design = ImportResourceDialog(*source);
        controls = design->Controls().size();
        TObject::destroy(source);
        TObject::destroy(design);
    }
    state.counters["controls"] = static_cast<double>(controls);
    state.counters["file bytes"] = static_cast<double>(std::filesystem::file_size(r.rez));
}

void BM_LemnaxrRun(benchmark::State& state)
{
    Resource r;
    for (auto _ : state) {
        // Removed first so every run starts without BENCH.REZ in place.
        std::filesystem::remove(r.rez);
        if (!r.write().succeeded()) state.SkipWithError("lemnaxr failed");
    }
}

} // namespace

BENCHMARK(BM_ImportResource)->Unit(benchmark::kMillisecond);
// Real time, since the work runs in a child process whose CPU time the benchmark's own CPU timer
// does not include.
BENCHMARK(BM_LemnaxrRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
