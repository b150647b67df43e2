/*
 * A static queue between the backend and views. pullAvailable and waitForInput move backend input
 * into a deque, and a resize becomes a flag. getMouseEvent and getKeyEvent take the front item
 * only when its kind matches, so input stays in order. Mouse state kept across calls (held
 * buttons, last position, last press) produces down, up, move, wheel, double-click and auto-repeat
 * events. Time comes from the backend clock in 55 ms ticks; without a backend, ticks is 0 and no
 * input is pulled.
 */
#include "tv/views/eventqueue.h"

#include "tv/views/screen.h"

ushort TEventQueue::doubleDelay = 8;
ushort TEventQueue::repeatDelay = 8;
bool TEventQueue::mouseEvents = true;
bool TEventQueue::mouseReverse = false;
TPoint TEventQueue::mouseWhere;
uchar TEventQueue::mouseButtons = 0;
ushort TEventQueue::shiftState = 0;
std::deque<TRawInput> TEventQueue::raw;
bool TEventQueue::resized = false;
unsigned long long TEventQueue::autoTicks = 0;
unsigned long long TEventQueue::downTicks = 0;
ushort TEventQueue::autoDelay = 0;
TPoint TEventQueue::downWhere{-1, -1};
uchar TEventQueue::downButtons = 0;

namespace {
const unsigned long long msPerTick = 55;
}

unsigned long long TEventQueue::ticks()
{
    TBackend* b = TScreen::backend();
    // For example, 1100 ms is tick 20.
    return b ? b->clockMs() / msPerTick : 0;
}

// Drops queued input and the button and press state, but keeps mouseWhere and the delay settings.
void TEventQueue::clear()
{
    raw.clear();
    resized = false;
    mouseButtons = 0;
    shiftState = 0;
    downWhere = {-1, -1};
    downButtons = 0;
}

// Takes one piece of input from the backend when nothing is queued; the
// backend keeps the rest, so scripted input and its actions stay in order.
bool TEventQueue::pullAvailable()
{
    TBackend* b = TScreen::backend();
    // Returns false at once when input is already queued.
    if (!b || !raw.empty()) return false;
    TRawInput in;
    // A zero timeout only polls; inputs of kind none are skipped until the backend has nothing
    // left.
    while (b->waitInput(in, 0)) {
        if (in.kind == TInputKind::resize) {
            resized = true;
            return true;
        }
        if (in.kind != TInputKind::none) {
            raw.push_back(in);
            return true;
        }
    }
    return false;
}

long TEventQueue::msUntilAuto()
{
    // -1 means no auto-repeat is pending.
    if (mouseButtons == 0) return -1;
    TBackend* b = TScreen::backend();
    if (!b) return -1;
    // getMouseEvent fires the repeat once the tick passes autoTicks + autoDelay: with autoTicks
    // 100 and autoDelay 8 it falls due at tick 109, that is, 5995 ms.
    unsigned long long due = (autoTicks + autoDelay + 1) * msPerTick;
    unsigned long long now = b->clockMs();
    return due > now ? static_cast<long>(due - now) : 0;
}

bool TEventQueue::waitForInput(long timeoutMs)
{
    TBackend* b = TScreen::backend();
    if (!b) return false;
    if (!raw.empty() || resized) return true;
    long autoMs = msUntilAuto();
    // The wait is cut short for a due auto-repeat; a negative timeout, meaning no limit, is
    // replaced by autoMs.
    if (autoMs >= 0 && (timeoutMs < 0 || autoMs < timeoutMs)) timeoutMs = autoMs;
    TRawInput in;
    // At most one input is taken; an input of kind none still returns true with nothing queued.
    if (!b->waitInput(in, timeoutMs)) return false;
    if (in.kind == TInputKind::resize)
        resized = true;
    else if (in.kind != TInputKind::none)
        raw.push_back(in);
    return true;
}

bool TEventQueue::eventPending()
{
    pullAvailable();
    if (!raw.empty() || resized) return true;
    // Also pending when an auto-repeat is due now.
    return msUntilAuto() == 0;
}

bool TEventQueue::takeResize()
{
    pullAvailable();
    bool r = resized;
    resized = false;
    return r;
}

void TEventQueue::getMouseEvent(TEvent& ev)
{
    ev.what = evNothing;
    pullAvailable();
    if (!raw.empty() && raw.front().kind == TInputKind::mouse) {
        TRawInput in = raw.front();
        raw.pop_front();
        // With mouseEvents off, the input is consumed and ev stays evNothing, and no mouse state
        // changes.
        if (!mouseEvents) return;
        uchar buttons = in.buttons;
        // Swaps only when exactly one of the two low bits is set: 1 becomes 2; 0 and 3 stay as
        // they are.
        if (mouseReverse && (buttons & 3) && (buttons & 3) != 3) buttons ^= 3;
        shiftState = in.controlKeyState;
        ev.mouse.where = in.where;
        ev.mouse.controlKeyState = in.controlKeyState;
        ev.mouse.eventFlags = 0;
        ev.mouse.wheel = 0;
        unsigned long long now = ticks();
        // A wheel event reports the held buttons and leaves the button state unchanged.
        if (in.wheel) {
            mouseWhere = in.where;
            ev.what = evMouseWheel;
            ev.mouse.wheel = in.wheel;
            ev.mouse.buttons = mouseButtons;
            return;
        }
        if (buttons != mouseButtons) {
            uchar pressed = buttons & ~mouseButtons;
            bool moved = in.where != mouseWhere;
            mouseWhere = in.where;
            // A press makes evMouseDown only when no button was held before.
            if (pressed && mouseButtons == 0) {
                ev.what = evMouseDown;
                ev.mouse.buttons = buttons;
                // A double click needs the same buttons in the same cell within doubleDelay ticks;
                // the default 8 ticks is 440 ms.
                if (buttons == downButtons && in.where == downWhere && now - downTicks <= doubleDelay) {
                    ev.mouse.eventFlags = meDoubleClick;
                    downButtons = 0; // a third press starts afresh
                } else {
                    downButtons = buttons;
                }
                downWhere = in.where;
                downTicks = now;
                // The first repeat waits repeatDelay ticks.
                autoTicks = now;
                autoDelay = repeatDelay;
                mouseButtons = buttons;
                if (moved) ev.mouse.eventFlags |= meMouseMoved;
            } else if (buttons == 0) {
                ev.what = evMouseUp;
                // Reports the buttons that were held, not the zero just received.
                ev.mouse.buttons = mouseButtons;
                mouseButtons = 0;
            } else {
                // Another button joined or left while one is held: keep tracking.
                mouseButtons = buttons;
                ev.what = evMouseMove;
                ev.mouse.buttons = buttons;
                ev.mouse.eventFlags = meMouseMoved;
            }
            return;
        }
        // With the buttons unchanged and the position the same, the input is consumed and ev stays
        // evNothing.
        if (in.where != mouseWhere) {
            mouseWhere = in.where;
            ev.what = evMouseMove;
            ev.mouse.buttons = mouseButtons;
            ev.mouse.eventFlags = meMouseMoved;
        }
        return;
    }
    // With no mouse input at the front, a held button still yields repeats, even when a key is
    // waiting.
    if (mouseButtons != 0) {
        unsigned long long now = ticks();
        if (now - autoTicks > autoDelay) {
            autoTicks = now;
            // Later repeats need now - autoTicks to reach 2 ticks, so they come every 110 ms.
            autoDelay = 1;
            ev.what = evMouseAuto;
            ev.mouse.where = mouseWhere;
            ev.mouse.buttons = mouseButtons;
            ev.mouse.controlKeyState = shiftState;
            ev.mouse.eventFlags = 0;
            ev.mouse.wheel = 0;
        }
    }
}

void TEventQueue::getKeyEvent(TEvent& ev)
{
    ev.what = evNothing;
    pullAvailable();
    // A key is taken only from the front; mouse input ahead of it stays queued.
    if (!raw.empty() && raw.front().kind == TInputKind::key) {
        TRawInput in = raw.front();
        raw.pop_front();
        shiftState = in.controlKeyState;
        ev.what = evKeyDown;
        ev.keyDown.keyCode = in.keyCode;
        ev.keyDown.controlKeyState = in.controlKeyState;
    }
}

void TEvent::getMouseEvent() { TEventQueue::getMouseEvent(*this); }
void TEvent::getKeyEvent() { TEventQueue::getKeyEvent(*this); }
