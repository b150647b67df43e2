// TScreen: the screen buffer views draw into, its size and mode, the cursor,
// and the backend that shows it.
#pragma once
#include "tv/platform/backend.h"

#include <memory>
#include <vector>

// Screen modes
const ushort smBW80 = 0x0002, smCO80 = 0x0003, smMono = 0x0007, smFont8x8 = 0x0100;

class TScreen {
public:
    static ushort screenMode;
    static int screenWidth;
    static int screenHeight;
    // True when the terminal has at least 43 rows (a "high resolution" screen).
    static bool hiResScreen;
    static std::vector<TScreenCell> screenBuffer;
    static TPoint cursorPos;
    static TCursorShape cursorShape;

    // Installs the backend (the real terminal or a headless one) and sizes the screen.
    static void setBackend(std::unique_ptr<TBackend> b);
    static TBackend* backend() { return theBackend.get(); }
    static void releaseBackend() { theBackend.reset(); }

    // Picks rows for a mode: 25 rows, or with smFont8x8 the terminal's full height.
    static void setVideoMode(ushort mode);
    // Re-reads the terminal size (after a resize); true when the screen size changed.
    static bool updateSize();
    // Shows the buffer and the cursor.
    static void flush();
    static void suspend();
    static void resume();

    static TScreenCell* line(int y) { return screenBuffer.data() + static_cast<size_t>(y) * screenWidth; }

private:
    static std::unique_ptr<TBackend> theBackend;
    static void allocate();
};
