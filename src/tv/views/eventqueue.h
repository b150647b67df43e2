// TEventQueue: turns the backend's raw input into Turbo Vision events. It keeps
// the mouse state, makes evMouseAuto while a button is held and marks double
// clicks, all measured in ticks of 55 ms.
#pragma once
#include "tv/base/event.h"
#include "tv/platform/backend.h"

#include <deque>

class TEventQueue {
public:
    static ushort doubleDelay; // ticks between two presses of a double click
    static ushort repeatDelay; // ticks before the first evMouseAuto
    static bool mouseEvents;   // false drops mouse input
    static bool mouseReverse;  // swaps left and right buttons

    // Last known mouse state and the Shift state of the last key or mouse event.
    static TPoint mouseWhere;
    static uchar mouseButtons;
    static ushort shiftState;

    static void getMouseEvent(TEvent& ev);
    static void getKeyEvent(TEvent& ev);
    // Waits for raw input until timeoutMs has passed (negative: no limit) or the
    // next evMouseAuto is due; returns true when something arrived.
    static bool waitForInput(long timeoutMs);
    // True when an event can be fetched now without waiting.
    static bool eventPending();
    // True when the terminal reported a size change (cleared by reading).
    static bool takeResize();
    static unsigned long long ticks();
    static void clear();

private:
    static std::deque<TRawInput> raw;
    static bool resized;
    static unsigned long long autoTicks;
    static unsigned long long downTicks;
    static ushort autoDelay;
    static TPoint downWhere;
    static uchar downButtons;
    static bool pullAvailable();
    static long msUntilAuto();
};
