/*
 * Keeps a screen buffer, a queue of scripted steps and a virtual clock. The push methods append
 * steps, and waitInput hands them out one per call in order. flush copies the program's cells in
 * so the query methods can read them back. Delays and timeouts move the clock, resize steps
 * replace the buffer when delivered, and mouse steps carry the held buttons over to wheel reports.
 */
#include "tv/platform/headless.h"

#include "tv/base/event.h"
#include "tv/base/keys.h"

THeadlessBackend::THeadlessBackend(int c, int r, bool col)
    : cols(c), rows(r), colors(col), cells(static_cast<size_t>(c) * r)
{
}

void THeadlessBackend::pushKey(ushort keyCode, ushort controlKeyState)
{
    Step s{Step::input, {}, {}, 0};
    s.in.kind = TInputKind::key;
    s.in.keyCode = keyCode;
    s.in.controlKeyState = controlKeyState;
    script.push_back(s);
}

void THeadlessBackend::pushText(std::string_view text)
{
    for (char c : text) {
        ushort scan = scanCodeOf(c);
        // Space gets this scan code here, whatever scanCodeOf returns for it.
        if (c == ' ') scan = 0x39;
        // The key code has the scan code in the high byte and the character in the low byte.
        pushKey(static_cast<ushort>((scan << 8) | static_cast<uchar>(c)));
    }
}

void THeadlessBackend::pushMouse(TPoint where, uchar buttons, ushort controlKeyState)
{
    Step s{Step::input, {}, {}, 0};
    s.in.kind = TInputKind::mouse;
    s.in.where = where;
    s.in.buttons = buttons;
    s.in.controlKeyState = controlKeyState;
    script.push_back(s);
}

void THeadlessBackend::pushClick(TPoint where, uchar button, ushort controlKeyState)
{
    // Two reports at the same cell: the button down, then no buttons held.
    pushMouse(where, button, controlKeyState);
    pushMouse(where, 0, controlKeyState);
}

void THeadlessBackend::pushWheel(TPoint where, uchar wheel)
{
    Step s{Step::input, {}, {}, 0};
    s.in.kind = TInputKind::mouse;
    s.in.where = where;
    s.in.wheel = wheel;
    s.in.buttons = 0xFF; // filled in with the held buttons when delivered
    script.push_back(s);
}

void THeadlessBackend::pushResize(int c, int r)
{
    Step s{Step::input, {}, {}, 0};
    s.in.kind = TInputKind::resize;
    // The new size travels in where until waitInput delivers the step.
    s.in.where = {c, r};
    script.push_back(s);
}

void THeadlessBackend::pushAction(std::function<void()> action)
{
    script.push_back(Step{Step::action, {}, std::move(action), 0});
}

void THeadlessBackend::pushDelay(long ms) { script.push_back(Step{Step::delay, {}, {}, ms}); }

uchar THeadlessBackend::charAt(int x, int y) const
{
    // A cell outside the screen reads as 0 instead of failing.
    if (x < 0 || y < 0 || x >= cols || y >= rows) return 0;
    return cells[static_cast<size_t>(y) * cols + x].ch;
}

uchar THeadlessBackend::attrAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= cols || y >= rows) return 0;
    return cells[static_cast<size_t>(y) * cols + x].attr;
}

std::string THeadlessBackend::rowText(int y, int x, int width) const
{
    std::string s;
    if (y < 0 || y >= rows) return s;
    // A negative width reaches to the end of the row; cells left of column 0 count toward the
    // width but add nothing, so x = -2 with width 5 gives columns 0 to 2.
    if (width < 0) width = cols - x;
    for (int i = x; i < x + width && i < cols; ++i)
        if (i >= 0) s += static_cast<char>(cells[static_cast<size_t>(y) * cols + i].ch);
    return s;
}

std::string THeadlessBackend::screenText() const
{
    std::string s;
    for (int y = 0; y < rows; ++y) {
        if (y) s += '\n';
        s += rowText(y);
    }
    return s;
}

void THeadlessBackend::flush(const TScreenCell* src, TPoint size, TPoint cur, TCursorShape sh)
{
    ++flushes;
    // Only the overlap of the two sizes is copied, and the source is read with its own row length
    // size.x, so a program buffer of another size still lines up row by row.
    for (int y = 0; y < rows && y < size.y; ++y)
        for (int x = 0; x < cols && x < size.x; ++x)
            cells[static_cast<size_t>(y) * cols + x] = src[static_cast<size_t>(y) * size.x + x];
    cursorPos = cur;
    shape = sh;
}

bool THeadlessBackend::waitInput(TRawInput& out, long timeoutMs)
{
    for (;;) {
        if (script.empty()) {
            // A negative timeout means waiting without limit, which an empty script can never
            // satisfy.
            if (timeoutMs < 0) throw THeadlessStarved();
            now += static_cast<unsigned long long>(timeoutMs);
            // A program that keeps waiting with a timeout on an empty script
            // (a button held forever) would never end a test.
            if (timeoutMs > 0 && ++idleWaits > 100000) throw THeadlessStarved();
            return false;
        }
        Step& s = script.front();
        if (s.kind == Step::delay) {
            // A timeout shorter than the delay uses up part of it: delay 500 with timeouts of 200
            // gives false, false, then the last 100 pass and the next step is looked at in the
            // same call. A timeout of 0 only polls and leaves the delay whole.
            if (timeoutMs >= 0 && timeoutMs < s.ms) {
                now += static_cast<unsigned long long>(timeoutMs);
                s.ms -= timeoutMs;
                return false;
            }
            now += static_cast<unsigned long long>(s.ms);
            script.pop_front();
            continue;
        }
        if (s.kind == Step::action) {
            // Actions run only when the program really waits, that is after it
            // has finished the earlier input and flushed the screen.
            if (timeoutMs == 0) return false;
            auto fn = std::move(s.fn);
            script.pop_front();
            fn();
            // The action may have changed the program's state (put an event):
            // let it look before waiting again.
            return false;
        }
        out = s.in;
        script.pop_front();
        // Only delivered input resets the count of idle waits.
        idleWaits = 0;
        if (out.kind == TInputKind::resize) {
            // The terminal takes its new size when the program learns of it.
            cols = out.where.x;
            rows = out.where.y;
            cells.assign(static_cast<size_t>(cols) * rows, TScreenCell{});
        }
        if (out.kind == TInputKind::mouse) {
            // A wheel report takes the buttons held by the last mouse report; any other mouse
            // report sets them.
            if (out.wheel)
                out.buttons = buttonsHeld;
            else
                buttonsHeld = out.buttons;
        }
        return true;
    }
}
