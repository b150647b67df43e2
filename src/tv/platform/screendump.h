// A full repaint of the screen, as terminal bytes, written to a file after
// every update when TALVEX_SCREEN_DUMP names one. Shown on a fresh terminal
// of the same size it must give exactly what the real terminal shows; the
// end-to-end tests compare the two.
#pragma once
#include "tv/platform/screenwriter.h"

#include <string>

class TScreenDump {
public:
    // Takes the file name from the environment; does nothing without one.
    explicit TScreenDump(const TOutputCaps& caps);
    bool active() const { return !path.empty(); }
    // Replaces the file (through a temporary one, so a reader never sees half).
    void write(const TScreenCell* cells, TPoint size) const;

private:
    std::string path;
    TOutputCaps caps;
};
