// The design surface with 500 controls: redraw, select all and move, save,
// load, script, and an undo step recorded, undone and redone.
#include "support/benchdesigner.h"

#include "design/designdialog.h"
#include "design/selectioncommands.h"
#include "designfile/readdesign.h"
#include "designfile/savedesign.h"
#include "designfile/undohistory.h"
#include "designstate/designchange.h"
#include "designstate/designstate.h"
#include "output/scriptfile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

void BM_FullRedraw(benchmark::State& state)
{
    Designer d;
    for (auto _ : state) CurrentDesign->RedrawControls();
    state.counters["controls"] = static_cast<double>(CurrentDesign->Controls().size());
}

void BM_SelectAllAndMove(benchmark::State& state)
{
    Designer d;
    bool right = true;
    for (auto _ : state) {
        SelectAll(CurrentDesign);
        TEvent e;
        e.what = evKeyDown;
        e.keyDown.keyCode = right ? kbRight : kbLeft;
        e.keyDown.controlKeyState = 0;
        CurrentDesign->handleEvent(e);
        if (e.what != evNothing) state.SkipWithError("the arrow key was not taken");
        right = !right;
    }
}

void BM_Save(benchmark::State& state)
{
    Designer d;
    for (auto _ : state)
        if (!WriteDesignFile(d.file())) state.SkipWithError("save failed");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(d.file()));
}

void BM_Load(benchmark::State& state)
{
    Designer d;
    WriteDesignFile(d.file());
    for (auto _ : state) {
        TDesignDialog* loaded = ReadDesignFile(d.file(), true);
        if (!loaded) state.SkipWithError("load failed");
        state.PauseTiming();
        TObject::destroy(loaded);
        state.ResumeTiming();
    }
}

// The script of the design, made in memory (what every script writer does
// before anything reaches a file).
void BM_ScriptText(benchmark::State& state)
{
    Designer d;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string s = ScriptText(*CurrentDesign);
        bytes = s.size();
        benchmark::DoNotOptimize(s);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The script written to a file as a whole ("Write script file...").
void BM_WriteScriptFile(benchmark::State& state)
{
    Designer d;
    const std::string name = d.dir + "/BENCH.SCP";
    for (auto _ : state)
        if (!SaveScriptFile(name, *CurrentDesign).empty()) state.SkipWithError("writing the script failed");
}

// Moves the back-most control one column, right and left in turn, and
// tells the design changed.
void change(bool& right)
{
    TView* v = CurrentDesign->Controls().back();
    v->moveTo(v->origin.x + (right ? 1 : -1), v->origin.y);
    right = !right;
    DesignChanged();
}

// A change recorded as an undo step: the whole design stored in memory.
void BM_RecordUndoStep(benchmark::State& state)
{
    Designer d;
    StartDesignHistory();
    bool right = true;
    for (auto _ : state) {
        state.PauseTiming();
        change(right);
        state.ResumeTiming();
        RecordDesignChange();
    }
}

// Undo and Redo of one step: the design read back from memory and put in
// place of the current one, twice.
void BM_UndoRedo(benchmark::State& state)
{
    Designer d;
    StartDesignHistory();
    bool right = true;
    change(right);
    RecordDesignChange();
    for (auto _ : state) {
        UndoDesignChange();
        RedoDesignChange();
    }
    if (CurrentDesign->Controls().size() != 500) state.SkipWithError("controls lost");
}

} // namespace

BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAllAndMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteScriptFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordUndoStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedo)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
