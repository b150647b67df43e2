// The design surface with 500 controls: redraw, select all and move, save, load.
#include "app/designerapp.h"
#include "controls/designbutton.h"
#include "controls/labelling.h"
#include "design/designdialog.h"
#include "design/selectioncommands.h"
#include "designfile/readdesign.h"
#include "designfile/savedesign.h"
#include "designstate/configrecord.h"
#include "designstate/designstate.h"
#include "output/scriptfile.h"
#include "tv/platform/headless.h"
#include "tv/views/screen.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int buttonCount = 250; // each with a label: 500 controls

// The designer on a 200 x 70 headless terminal with a design of 250 labelled
// buttons in a grid; files go to a temporary directory.
struct Designer {
    std::string dir;
    std::unique_ptr<TDesignerApp> app;

    Designer()
    {
        char name[] = "/tmp/talvex-bench-XXXXXX";
        if (mkdtemp(name)) dir = name;
        WriteConfigurationFile(dir + "/talvex.cfg", DefaultConfigRecord());
        setenv("TALVEX_CONFIG_DIR", dir.c_str(), 1);
        TScreen::setBackend(std::make_unique<THeadlessBackend>(200, 70, true));
        app = std::make_unique<TDesignerApp>();
        TRect bounds(0, 0, 200, 68);
        CurrentDesign->locate(bounds);
        for (int i = 0; i < buttonCount; ++i) {
            TDesignButton* b = TDesignButton::NewButton();
            b->Rec.Text.set("~B~utton " + std::to_string(i));
            b->Rec.Width = 12;
            b->ApplyRecord();
            b->moveTo(2 + (i % 14) * 14, 2 + (i / 14) * 3 % 64);
            CurrentDesign->insert(b);
            AttachLabel(nullptr, "~L~abel " + std::to_string(i), b);
        }
        app->processPendingEvents();
    }
    ~Designer()
    {
        app.reset();
        TScreen::releaseBackend();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string file() const { return dir + "/BENCH.DLG"; }
};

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

} // namespace

BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAllAndMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteScriptFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
