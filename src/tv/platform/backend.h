// The one place where the program meets the terminal. Views draw into the
// screen buffer; a backend shows that buffer and delivers raw input. The
// ncursesw backend drives a real terminal, the headless one serves tests.
#pragma once
#include "tv/base/point.h"
#include "tv/base/types.h"

#include <memory>
#include <string>

struct TScreenCell {
    uchar ch = ' ';   // code page 437 character
    uchar attr = 0x07; // bits 0-3 foreground, 4-6 background, 7 blink
    friend bool operator==(const TScreenCell& a, const TScreenCell& b) { return a.ch == b.ch && a.attr == b.attr; }
    friend bool operator!=(const TScreenCell& a, const TScreenCell& b) { return !(a == b); }
};

enum class TInputKind : uchar { none, key, mouse, resize };

// One piece of raw input. A mouse report carries the full state at that moment
// (position, buttons held, wheel); the event manager turns state changes into
// mouse-down, up, move, auto and double-click events.
struct TRawInput {
    TInputKind kind = TInputKind::none;
    ushort keyCode = 0;         // key: BIOS key code (scan << 8 | char)
    ushort controlKeyState = 0; // key and mouse: kbShift, kbCtrlShift, kbAltShift
    TPoint where;               // mouse: screen position
    uchar buttons = 0;          // mouse: mbLeftButton | mbRightButton | mbMiddleButton held
    uchar wheel = 0;            // mouse: mwUp or mwDown for a wheel step
};

// Hardware cursor shapes.
enum class TCursorShape : uchar { hidden, underline, block };

class TBackend {
public:
    virtual ~TBackend() = default;

    // Size of the terminal in cells.
    virtual TPoint size() const = 0;
    // True when the terminal shows colours; false selects the black-and-white palette.
    virtual bool hasColors() const = 0;
    // Shows `cells` (size.x * size.y, row by row) and the cursor. Only cells that
    // differ from the last flush need to be sent.
    virtual void flush(const TScreenCell* cells, TPoint size, TPoint cursor, TCursorShape shape) = 0;
    // Waits up to timeoutMs milliseconds (negative: without limit) for input.
    // Returns false when the time ran out with nothing to deliver.
    virtual bool waitInput(TRawInput& out, long timeoutMs) = 0;
    // Monotonic clock in milliseconds.
    virtual unsigned long long clockMs() = 0;
    // Gives the terminal back (shell, child programs) and takes it again; after
    // resume the next flush redraws everything.
    virtual void suspend() = 0;
    virtual void resume() = 0;
};

// Creates the backend for the real terminal, or returns null with a message in
// `error` (no terminal, unusable TERM).
std::unique_ptr<TBackend> createTerminalBackend(std::string& error);
