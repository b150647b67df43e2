// Converting the script of the 500-control design: one whole run of korvun1,
// korvun2, lemnax1 and lemnax2 (start-up included), as the designer starts
// them, and the same work in-process.
#include "support/benchdesigner.h"

#include "common/language.h"
#include "cppsource.h"
#include "passource.h"
#include "output/conversionrun.h"
#include "output/scriptfile.h"
#include "script/scriptreader.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// The design's script of a language in a file, with a class or pointer
// name of its own (type 2 needs one).
struct Script : Designer {
    std::string name = dir + "/TALTMP.SCP";
    explicit Script(bool pascal = false)
    {
        TargetLanguagePascal = pascal;
        CurrentDesign->Attr.Block.ClassName.set(pascal ? "PBenchDialog" : "TBenchDialog");
        SaveScriptFile(name, *CurrentDesign);
    }
};

// User and system time of the waited-for children so far, in milliseconds.
double childrenCpuMs()
{
    rusage u{};
    ::getrusage(RUSAGE_CHILDREN, &u);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

// Wall time depends on what else the machine does; "program cpu ms" is the
// program's own time per run, which does not.
void runProgram(benchmark::State& state, const char* program, const char* output, bool pascal = false)
{
    Script s(pascal);
    const std::string path = std::string(TALVEX_BUILD_DIR) + "/" + program;
    const double cpuBefore = childrenCpuMs();
    for (auto _ : state) {
        const TConversionOutcome o =
            ExecuteConversionProgram(path, {s.name, s.dir + "/" + output, s.dir + "/error.log"}, s.dir);
        if (!o.succeeded()) state.SkipWithError("the program failed");
    }
    if (state.iterations() > 0)
        state.counters["program cpu ms"] = (childrenCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    state.counters["script bytes"] = static_cast<double>(std::filesystem::file_size(s.name));
    state.counters["output bytes"] = static_cast<double>(std::filesystem::file_size(s.dir + "/" + output));
}

void BM_Korvun1Run(benchmark::State& state) { runProgram(state, "korvun1", "BENCH.SRC"); }
void BM_Korvun2Run(benchmark::State& state) { runProgram(state, "korvun2", "BENCH.CPP"); }
void BM_Lemnax1Run(benchmark::State& state) { runProgram(state, "lemnax1", "BENCH.SRC", true); }
void BM_Lemnax2Run(benchmark::State& state) { runProgram(state, "lemnax2", "BENCH.PAS", true); }

// Reading the script and making the type 2 text, without the process.
void BM_ReadAndGenerate(benchmark::State& state)
{
    Script s;
    for (auto _ : state) {
        script::TReadResult r = script::ReadScriptFile(s.name);
        if (!r.ok()) state.SkipWithError("the script does not read");
        converter::TSourceResult text = korvun::ClassSource(*r.script, "BENCH.CPP");
        benchmark::DoNotOptimize(text);
    }
}

// The same for the Pascal unit.
void BM_ReadAndGeneratePascal(benchmark::State& state)
{
    Script s(true);
    for (auto _ : state) {
        script::TReadResult r = script::ReadScriptFile(s.name);
        if (!r.ok()) state.SkipWithError("the script does not read");
        converter::TSourceResult text = lemnax::UnitSource(*r.script, "BENCH.PAS");
        benchmark::DoNotOptimize(text);
    }
}

} // namespace

BENCHMARK(BM_Korvun1Run)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Korvun2Run)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Lemnax1Run)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Lemnax2Run)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadAndGenerate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndGeneratePascal)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
