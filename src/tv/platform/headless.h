// THeadlessBackend: a terminal in memory for tests. Input is a script of keys,
// mouse reports, delays and actions, consumed in order; time is a virtual
// clock that moves only when the program waits or a delay step is reached.
#pragma once
#include "tv/platform/backend.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Thrown when the program waits for input without limit and the script is used up.
class THeadlessStarved : public std::runtime_error {
public:
    THeadlessStarved() : std::runtime_error("headless input exhausted while the program waits for input") {}
};

class THeadlessBackend : public TBackend {
public:
    explicit THeadlessBackend(int cols = 80, int rows = 25, bool colors = true);

    // --- script ---
    void pushKey(ushort keyCode, ushort controlKeyState = 0);
    // Each character as a key press (with its scan code for letters and digits).
    void pushText(std::string_view text);
    // A mouse report: the state at that moment.
    void pushMouse(TPoint where, uchar buttons, ushort controlKeyState = 0);
    // Press and release of the left (or given) button at `where`.
    void pushClick(TPoint where, uchar button = 0x01, ushort controlKeyState = 0);
    void pushWheel(TPoint where, uchar wheel);
    void pushResize(int cols, int rows);
    // Runs `action` when the program reaches this step (to look at the screen
    // in the middle of a modal dialog, or to add more input).
    void pushAction(std::function<void()> action);
    // Lets `ms` milliseconds of virtual time pass at this point.
    void pushDelay(long ms);
    bool scriptEmpty() const { return script.empty(); }
    void clearScript() { script.clear(); }

    // --- the screen as last flushed ---
    TPoint size() const override { return {cols, rows}; }
    uchar charAt(int x, int y) const;
    uchar attrAt(int x, int y) const;
    // One row, or a part of it, as the code page 437 bytes shown.
    std::string rowText(int y, int x = 0, int width = -1) const;
    // All rows joined with '\n'.
    std::string screenText() const;
    TPoint cursor() const { return cursorPos; }
    TCursorShape cursorShape() const { return shape; }
    int flushCount() const { return flushes; }

    // --- virtual time ---
    void advance(long ms) { now += static_cast<unsigned long long>(ms); }

    // --- TBackend ---
    bool hasColors() const override { return colors; }
    void flush(const TScreenCell* cells, TPoint size, TPoint cursor, TCursorShape shape) override;
    bool waitInput(TRawInput& out, long timeoutMs) override;
    unsigned long long clockMs() override { return now; }
    void suspend() override { ++suspends; }
    void resume() override { ++resumes; }
    int suspendCount() const { return suspends; }
    int resumeCount() const { return resumes; }

private:
    struct Step {
        enum Kind { input, action, delay } kind;
        TRawInput in;
        std::function<void()> fn;
        long ms = 0;
    };
    int cols, rows;
    bool colors;
    std::vector<TScreenCell> cells;
    TPoint cursorPos;
    TCursorShape shape = TCursorShape::hidden;
    std::deque<Step> script;
    unsigned long long now = 1000000; // far from zero so "long ago" exists
    int flushes = 0;
    int suspends = 0, resumes = 0;
    long idleWaits = 0;
    uchar buttonsHeld = 0;
};
