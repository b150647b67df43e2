// Writes and reads a dialog of 500 mixed controls (labels naming input lines,
// histories, buttons, clusters, list boxes with scroll bars, memos, texts)
// through a memory stream. Goal: under 5 ms per store and per load.
#include "tv/tv.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The loop in makeBigDialog stops once made reaches this; one pass over the eight cases adds 11
// controls, so 45 passes give 495, and i = 360 to 362 add 3, 1 and 1 for exactly 500.
constexpr int controlCount = 500;

// Deleter that lets unique_ptr end a view with TObject::destroy instead of delete.
struct Destroyer {
    void operator()(TObject* o) const { TObject::destroy(o); }
};

// The dialog and the lists its list boxes show (lists given by code stay with
// the caller).
struct BigDialog {
    std::unique_ptr<TDialog, Destroyer> dialog;
    // One collection per list box, handed to newList as a raw pointer and held here.
    std::vector<std::unique_ptr<TStringCollection>> lists;
};

// A new chain on every call, so no two clusters share items.
TSItem* threeItems()
{
    return new TSItem("~F~irst", new TSItem("~S~econd", new TSItem("~T~hird", nullptr)));
}

BigDialog makeBigDialog()
{
    BigDialog b;
    b.dialog.reset(new TDialog(TRect(0, 0, 200, 120), "Five hundred controls"));
    TDialog* d = b.dialog.get();
    int made = 0;
    for (int i = 0; made < controlCount; ++i) {
        // Six columns 32 wide; i = 7 lands at (33, 2). The row only wraps after 110 rows, well
        // past the last i of 362.
        int x = 1 + (i % 6) * 32, y = 1 + (i / 6) % 110;
        switch (i % 8) {
        case 0: { // input line with label and history: 3 controls
            auto* line = new TInputLine(TRect(x + 8, y, x + 26, y + 1), 40,
                                        i % 16 == 0 ? new TRangeValidator(0, 9999) : nullptr);
            line->data = "value " + std::to_string(i);
            d->insert(line);
            d->insert(new TLabel(TRect(x, y, x + 8, y + 1), "~F~ield", line));
            // The index serves as history id, so each history has its own.
            d->insert(new THistory(TRect(x + 26, y, x + 29, y + 1), line, static_cast<ushort>(i)));
            made += 3;
            break;
        }
        case 1:
            d->insert(new TButton(TRect(x, y, x + 12, y + 2), "~B~utton", cmOK, bfNormal));
            ++made;
            break;
        case 2:
            d->insert(new TCheckBoxes(TRect(x, y, x + 20, y + 3), threeItems()));
            ++made;
            break;
        case 3:
            d->insert(new TRadioButtons(TRect(x, y, x + 20, y + 3), threeItems()));
            ++made;
            break;
        case 4: { // list box with its scroll bar: 2 controls
            auto* bar = new TScrollBar(TRect(x + 20, y, x + 21, y + 5));
            auto* box = new TListBox(TRect(x, y, x + 20, y + 5), 1, bar);
            auto list = std::make_unique<TStringCollection>(10, 5);
            for (int k = 0; k < 10; ++k)
                list->insert(TStringCollection::newStr(("item " + std::to_string(k)).c_str()));
            box->newList(list.get());
            b.lists.push_back(std::move(list));
            d->insert(box);
            d->insert(bar);
            made += 2;
            break;
        }
        case 5:
            d->insert(new TStaticText(TRect(x, y, x + 30, y + 1), "Some static text in the dialog"));
            ++made;
            break;
        case 6: {
            // No scroll bars or indicator; 512 is the buffer size.
            auto* memo = new TMemo(TRect(x, y, x + 30, y + 4), nullptr, nullptr, nullptr, 512);
            const char text[] = "A memo with\r\ntwo lines of text.";
            // sizeof counts the terminating zero, hence the minus one; the CR LF pair splits the
            // text into two lines.
            memo->insertText(text, sizeof(text) - 1, false);
            d->insert(memo);
            ++made;
            break;
        }
        default:
            d->insert(new TMultiCheckBoxes(TRect(x, y, x + 20, y + 2),
                                           new TSItem("~O~ne", new TSItem("~T~wo", nullptr)), 3, cfTwoBits, " +*"));
            ++made;
            break;
        }
    }
    return b;
}

// Sub-views of the dialog other than its frame.
int countControls(TDialog* d)
{
    int n = 0;
    d->forEach([&](TView* v) {
        // The frame is left out so the count can be compared with controlCount.
        if (v != d->frame) ++n;
    });
    return n;
}

void BM_StoreDialog(benchmark::State& state)
{
    // Registered in each benchmark, since either may run alone under a filter.
    registerTurboVisionTypes();
    BigDialog b = makeBigDialog();
    size_t bytes = 0;
    for (auto _ : state) {
        // A new stream per iteration, so each store starts empty and bytes is the size of one
        // dialog.
        TMemoryStream s;
        s.put(b.dialog.get());
        bytes = s.bytes().size();
        benchmark::DoNotOptimize(bytes);
        if (s.status != stOk) state.SkipWithError("store failed");
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["controls"] = static_cast<double>(countControls(b.dialog.get()));
    // Throughput figure: the last store's size times the iteration count.
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}

void BM_LoadDialog(benchmark::State& state)
{
    registerTurboVisionTypes();
    std::vector<uchar> data;
    {
        BigDialog b = makeBigDialog();
        TMemoryStream s;
        s.put(b.dialog.get());
        data = s.bytes();
    }
    for (auto _ : state) {
        // Each iteration reads from the start of the same bytes.
        TMemoryStream s(data.data(), data.size());
        TStreamable* p = s.get();
        if (s.status != stOk || !p) state.SkipWithError("load failed");
        // Destroying the loaded dialog is left out of the timing.
        state.PauseTiming();
        TObject::destroy(dynamic_cast<TObject*>(p));
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(data.size());
    state.SetBytesProcessed(static_cast<int64_t>(data.size()) * state.iterations());
}

} // namespace

BENCHMARK(BM_StoreDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDialog)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
