// Measures what moving a window costs on a real terminal: cells changed,
// bytes sent and CPU time per one-cell move, through the terminal backend on a
// pseudo-terminal. Then checks that an idle application neither writes nor
// spends CPU (the event loop sleeps in poll).
//
// Usage: bench_window_move [--dump N]   (N: also print the bytes of move N)
#include "bytestats.h"
#include "ptyterminal.h"

#include "tv/app/program.h"
#include "tv/controls/statictext.h"
#include "tv/platform/terminalbackend.h"
#include "tv/views/desktop.h"
#include "tv/views/screen.h"
#include "tv/views/window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

// Size the pseudo-terminal is opened with; main stops if the backend reports a different screen
// size.
const int screenCols = 80, screenRows = 25;
const char* const termName = "xterm-256color";
// Compared in the summary with total bytes divided by total changed cells over all moves.
const double bytesPerCellGoal = 2.5;
// Process CPU allowed for the whole idle second before Alt-X arrives.
const double idleCpuGoalMs = 5.0;
// Longest wait, in ms, for each wait on the pseudo-terminal.
const int drainTimeoutMs = 2000;

const char sampleText[] =
    "Turbo Vision draws every view into one screen buffer; the terminal backend then sends only the "
    "cells that differ from what the terminal already shows. Moving a window by one cell changes the "
    "frame, the shadow, the text inside and the strip of desktop it uncovers, so this is a fair test "
    "of how few bytes an update needs. The quick brown fox jumps over the lazy dog; pack my box with "
    "five dozen liquor jugs; sphinx of black quartz, judge my vow.";

// Reads the given clock in microseconds: 1 s and 500000 ns give 1000500.
double cpuMicros(clockid_t clock)
{
    timespec ts;
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// Blocking in a system call such as poll adds to this count, so a loop that sleeps while idle
// shows many switches and one that spins shows few.
long voluntarySwitches()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_nvcsw;
}

class BenchApp : public TApplication {
public:
    // The standard status line, menu bar and desktop; the status line's Alt-X binding is what ends
    // run() in the idle test.
    BenchApp() : TProgInit(&TApplication::initStatusLine, &TApplication::initMenuBar, &TApplication::initDeskTop) {}
    void idle() override
    {
        // Counted to show how often the loop wakes while nothing happens.
        ++idleCalls;
        TApplication::idle();
    }
    long idleCalls = 0;
};

struct MoveResult {
    const char* direction;
    TPoint to;
    // Screen-buffer cells that differ before and after the move.
    int cellsChanged = 0;
    unsigned long long bytes = 0;
    double cpuUs = 0, threadCpuUs = 0;
    std::string sent; // the bytes as they reached the terminal
};

// Compares index by index up to the shorter of the two buffers, so cells beyond a size change are
// not counted.
int countChanged(const std::vector<TScreenCell>& before, const std::vector<TScreenCell>& after)
{
    int n = 0;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i]) ++n;
    return n;
}

// One leg of the round trip: `count` single-cell steps in one direction.
struct Leg {
    const char* name;
    // Step per move in columns and rows, and the number of moves.
    int dx, dy, count;
};

void printByteStats(const ByteStats& s, unsigned long long cells)
{
    // Prints one category as bytes, share of all bytes and bytes per changed cell; either ratio is
    // 0 when its divisor is 0.
    auto line = [&](const char* what, unsigned long long bytes, const char* extra) {
        std::printf("    %-28s %8llu bytes  %5.1f%%  %.2f per changed cell%s\n", what, bytes,
                    s.total() ? 100.0 * static_cast<double>(bytes) / static_cast<double>(s.total()) : 0.0,
                    cells ? static_cast<double>(bytes) / static_cast<double>(cells) : 0.0, extra);
    };
    char buf[96];
    line("ASCII text", s.asciiText, "");
    // buf holds the occurrence count shown after the line; it is refilled before each use.
    std::snprintf(buf, sizeof buf, "  (%llu characters)", s.utf8Chars);
    line("UTF-8 text (box, shade)", s.utf8Text, buf);
    std::snprintf(buf, sizeof buf, "  (%llu moves)", s.cursorMoveCount);
    line("cursor moves", s.cursorMoves, buf);
    std::snprintf(buf, sizeof buf, "  (%llu changes)", s.attributeCount);
    line("attribute changes (SGR)", s.attributes, buf);
    line("repeats (ESC [ n b)", s.repeats, "");
    line("other", s.other, "");
}

} // namespace

int main(int argc, char** argv)
{
    // -1 means no dump; the value stays 1-based as given, so move 1 is moves[0].
    int dumpMove = -1;
    for (int i = 1; i < argc; ++i) {
        // Any other argument, or --dump as the last argument, prints usage and exits with 2.
        if (std::strcmp(argv[i], "--dump") == 0 && i + 1 < argc) {
            // A value that is not a number gives 0, which later reports the valid range instead of
            // a dump.
            dumpMove = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--dump N]\n", argv[0]);
            return 2;
        }
    }

    PtyTerminal pty;
    std::string error;
    if (!pty.open(screenCols, screenRows, error)) {
        std::fprintf(stderr, "setup failed: %s\n", error.c_str());
        return 1;
    }
    setenv("TERM", termName, 1);
    // Input and output both go to the slave side; the master side is what pty reads back as
    // received bytes.
    auto backend = createTerminalBackendOn(pty.slaveFd(), pty.slaveFd(), termName, error);
    if (!backend) {
        std::fprintf(stderr, "setup failed: terminal backend: %s\n", error.c_str());
        return 1;
    }
    // Kept before the move into TScreen to read bytesWritten; it stays in use until releaseBackend
    // below.
    TTerminalBackend* terminal = backend.get();
    TScreen::setBackend(std::move(backend));
    if (TScreen::screenWidth != screenCols || TScreen::screenHeight != screenRows) {
        std::fprintf(stderr, "setup failed: screen is %dx%d, expected %dx%d\n", TScreen::screenWidth,
                     TScreen::screenHeight, screenCols, screenRows);
        return 1;
    }

    std::vector<MoveResult> moves;
    unsigned long long firstFlushBytes = 0;
    long idleCalls = 0, idleSwitches = 0;
    unsigned long long idleBytes = 0, idleDrained = 0;
    double idleCpuUs = 0, idleThreadCpuUs = 0, idleWallMs = 0;
    bool drainMismatch = false;
    {
        // In its own scope so the application is destroyed before the backend is released.
        BenchApp app;
        // Spans 34 x 13 cells at (4,2); the round trip keeps it on the 80 x 25 screen, at most
        // reaching (18,8) to (52,21).
        TWindow* win = new TWindow(TRect(4, 2, 38, 15), "Moving window", wnNoNumber);
        TRect inside = win->getExtent();
        // Shrinks the extent by one cell on each side so the text sits inside the frame.
        inside.grow(-1, -1);
        win->insert(new TStaticText(inside, sampleText));
        app.insertWindow(win);

        const unsigned long long beforeFirst = terminal->bytesWritten();
        app.flushScreen();
        // The first flush draws the whole screen and is reported apart from the moves.
        firstFlushBytes = terminal->bytesWritten() - beforeFirst;

        // Bytes written outside the backend's count (terminal setup by the
        // curses library) make a fixed offset between the two counts.
        pty.waitQuiet(100, drainTimeoutMs);
        // Example: 1300 bytes drained against a backend count of 1000 gives an offset of 300,
        // added to every later backend count to find the same position in the received stream.
        const unsigned long long offset = pty.drained() - terminal->bytesWritten();

        // 40 moves: 14 right, 6 down, 14 left, 6 up, ending where the window started.
        const Leg legs[] = {{"right", 1, 0, 14}, {"down", 0, 1, 6}, {"left", -1, 0, 14}, {"up", 0, -1, 6}};
        for (const Leg& leg : legs) {
            for (int step = 0; step < leg.count; ++step) {
                MoveResult m;
                m.direction = leg.name;
                m.to = TPoint(win->origin.x + leg.dx, win->origin.y + leg.dy);
                // Copy of the whole screen buffer, taken before the clocks start.
                const std::vector<TScreenCell> before = TScreen::screenBuffer;
                const unsigned long long w0 = terminal->bytesWritten();
                // Clocks read around moveTo and flushScreen only; the process clock also counts
                // any other thread of the process.
                const double c0 = cpuMicros(CLOCK_PROCESS_CPUTIME_ID), t0 = cpuMicros(CLOCK_THREAD_CPUTIME_ID);
                win->moveTo(m.to.x, m.to.y);
                app.flushScreen();
                // Read in reverse order, so the thread interval lies within the process one.
                const double t1 = cpuMicros(CLOCK_THREAD_CPUTIME_ID), c1 = cpuMicros(CLOCK_PROCESS_CPUTIME_ID);
                const unsigned long long w1 = terminal->bytesWritten();
                // The buffer comparison happens after the clocks stop, so it is not part of the
                // CPU figures.
                m.cellsChanged = countChanged(before, TScreen::screenBuffer);
                m.bytes = w1 - w0;
                m.cpuUs = c1 - c0;
                m.threadCpuUs = t1 - t0;
                // Outside the timed part: wait for the bytes to reach the
                // master side and keep them for the breakdown.
                if (!pty.waitDrained(w1 + offset, drainTimeoutMs)) drainMismatch = true;
                // The slice of received bytes that the backend's counts w0 to w1 map to.
                m.sent = pty.received(w0 + offset, w1 + offset);
                if (m.sent.size() != m.bytes) drainMismatch = true;
                moves.push_back(std::move(m));
            }
        }

        // Idle: the event loop with nothing to read, ended after one second by
        // Alt-X typed into the terminal (the status line turns it into cmQuit).
        pty.waitQuiet(100, drainTimeoutMs);
        // Baselines for the idle measurement, taken after the terminal has gone quiet.
        const unsigned long long w0 = terminal->bytesWritten(), d0 = pty.drained();
        const long calls0 = app.idleCalls, sw0 = voluntarySwitches();
        const auto wall0 = std::chrono::steady_clock::now();
        const double c0 = cpuMicros(CLOCK_PROCESS_CPUTIME_ID), t0 = cpuMicros(CLOCK_THREAD_CPUTIME_ID);
        // Types ESC x one second later from another thread, the byte pair a terminal sends for
        // Alt-X, so run() has a second with no input.
        std::thread typist([&pty] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            pty.type("\x1bx", 2);
        });
        // Runs the event loop until the quit command arrives.
        app.run();
        const double t1 = cpuMicros(CLOCK_THREAD_CPUTIME_ID), c1 = cpuMicros(CLOCK_PROCESS_CPUTIME_ID);
        const auto wall1 = std::chrono::steady_clock::now();
        // Joined after the clocks stop, so waiting for the typist is not part of the idle figures.
        typist.join();
        idleSwitches = voluntarySwitches() - sw0;
        idleCalls = app.idleCalls - calls0;
        idleBytes = terminal->bytesWritten() - w0;
        // Waits for any output the loop produced to reach the master side before counting it.
        pty.waitQuiet(50, drainTimeoutMs);
        // Bytes seen on the terminal during idle, printed beside the backend's own count.
        idleDrained = pty.drained() - d0;
        idleCpuUs = c1 - c0;
        idleThreadCpuUs = t1 - t0;
        idleWallMs = std::chrono::duration<double, std::milli>(wall1 - wall0).count();
    }
    TScreen::releaseBackend();
    pty.close();

    // Report.
    std::printf("Window move benchmark: %dx%d pseudo-terminal, TERM=%s, framed 34x13 window with static text\n",
                screenCols, screenRows, termName);
    // 80 x 25 gives 2000 cells for the full flush.
    std::printf("First full flush: %llu bytes for %d cells\n\n", firstFlushBytes, screenCols * screenRows);
    std::printf("%4s  %-5s  %7s  %7s  %7s  %10s  %9s  %9s\n", "move", "dir", "to", "cells", "bytes", "bytes/cell",
                "cpu us", "thread us");
    unsigned long long totalCells = 0, totalBytes = 0;
    double totalCpu = 0, totalThread = 0, ratioSum = 0;
    int ratioCount = 0;
    ByteStats stats;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const MoveResult& m = moves[i];
        // A move that changed no cells gets ratio 0 and is left out of the mean below.
        const double ratio = m.cellsChanged ? static_cast<double>(m.bytes) / m.cellsChanged : 0.0;
        char to[16];
        std::snprintf(to, sizeof to, "%d,%d", m.to.x, m.to.y);
        std::printf("%4zu  %-5s  %7s  %7d  %7llu  %10.2f  %9.1f  %9.1f\n", i + 1, m.direction, to, m.cellsChanged,
                    m.bytes, ratio, m.cpuUs, m.threadCpuUs);
        totalCells += static_cast<unsigned long long>(m.cellsChanged);
        totalBytes += m.bytes;
        totalCpu += m.cpuUs;
        totalThread += m.threadCpuUs;
        if (m.cellsChanged) {
            ratioSum += ratio;
            ++ratioCount;
        }
        stats.add(m.sent);
    }
    // Divisor 1 when there are no moves, so the averages print as 0 rather than dividing by zero.
    const double n = moves.empty() ? 1.0 : static_cast<double>(moves.size());
    // Example: 4000 bytes over 1600 cells gives 2.50, which meets the goal because the test is <=.
    const double bytesPerCell = totalCells ? static_cast<double>(totalBytes) / static_cast<double>(totalCells) : 0.0;
    std::printf("%4s  %-5s  %7s  %7.1f  %7.1f  %10.2f  %9.1f  %9.1f\n", "avg", "", "", totalCells / n,
                totalBytes / n, bytesPerCell, totalCpu / n, totalThread / n);
    std::printf("(bytes/cell on the avg line is total bytes / total cells; the mean of the per-move ratios is %.2f)\n",
                ratioCount ? ratioSum / ratioCount : 0.0);
    // Per direction: horizontal and vertical moves change the screen very differently.
    for (const char* dir : {"right", "down", "left", "up"}) {
        unsigned long long cells = 0, bytes = 0;
        double cpu = 0;
        int count = 0;
        for (const MoveResult& m : moves)
            if (std::strcmp(m.direction, dir) == 0) {
                cells += static_cast<unsigned long long>(m.cellsChanged);
                bytes += m.bytes;
                cpu += m.cpuUs;
                ++count;
            }
        // A direction with no moves is not printed.
        if (count == 0) continue;
        std::printf("%4s  %-5s  %7s  %7.1f  %7.1f  %10.2f  %9.1f\n", "avg", dir, "", static_cast<double>(cells) / count,
                    static_cast<double>(bytes) / count, cells ? static_cast<double>(bytes) / cells : 0.0, cpu / count);
    }
    if (drainMismatch)
        std::printf("note: the bytes read from the terminal did not match the backend's count for some move\n");

    std::printf("\nWhere the bytes of all %zu moves go:\n", moves.size());
    printByteStats(stats, totalCells);

    // Only a move number from 1 to the number of moves is dumped.
    if (dumpMove >= 1 && dumpMove <= static_cast<int>(moves.size())) {
        const MoveResult& m = moves[static_cast<std::size_t>(dumpMove - 1)];
        ByteStats one;
        one.add(m.sent);
        std::printf("\nBytes of move %d (%s to %d,%d): %zu bytes, %d cells changed\n", dumpMove, m.direction, m.to.x,
                    m.to.y, m.sent.size(), m.cellsChanged);
        printByteStats(one, static_cast<unsigned long long>(m.cellsChanged));
        // Escaped bytes, with a new line started before an escape sequence once a line reaches 100
        // characters.
        std::printf("%s", escapeBytes(m.sent, 100).c_str());
    } else if (dumpMove >= 0) {
        // Reached for 0 or any number above the last move, including a non-numeric --dump value.
        std::printf("\n--dump %d: there are moves 1 to %zu only\n", dumpMove, moves.size());
    }

    std::printf("\nIdle event loop (%.0f ms wall, no input until Alt-X):\n", idleWallMs);
    std::printf("    bytes written: %llu (read from the terminal: %llu)  goal 0\n", idleBytes, idleDrained);
    std::printf("    CPU time: %.3f ms process, %.3f ms event-loop thread  goal < %.0f ms\n", idleCpuUs / 1000.0,
                idleThreadCpuUs / 1000.0, idleCpuGoalMs);
    std::printf("    idle() calls: %ld, voluntary context switches of the loop thread: %ld\n", idleCalls, idleSwitches);

    std::printf("\nSUMMARY bytes per changed cell: %.2f (goal <= %.2f): %s", bytesPerCell, bytesPerCellGoal,
                bytesPerCell <= bytesPerCellGoal ? "met" : "MISSED");
    // Example: 3.00 bytes per cell against 2.50 prints by 0.50 (20% over).
    if (bytesPerCell > bytesPerCellGoal)
        std::printf(" by %.2f (%.0f%% over)", bytesPerCell - bytesPerCellGoal,
                    100.0 * (bytesPerCell - bytesPerCellGoal) / bytesPerCellGoal);
    std::printf("; avg %.1f cells, %.1f bytes, %.1f us CPU per move\n", totalCells / n, totalBytes / n, totalCpu / n);
    // Both idle goals: no bytes written at all and under 5 ms of process CPU.
    std::printf("SUMMARY idle: %llu bytes (goal 0): %s; %.3f ms CPU in %.0f ms (goal < %.0f ms): %s\n", idleBytes,
                idleBytes == 0 ? "met" : "MISSED", idleCpuUs / 1000.0, idleWallMs, idleCpuGoalMs,
                idleCpuUs / 1000.0 < idleCpuGoalMs ? "met" : "MISSED");
    // Exits 0 whether or not the goals are met; the SUMMARY lines carry the result.
    return 0;
}
