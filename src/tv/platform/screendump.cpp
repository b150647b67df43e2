/*
 * Writes one full repaint of a screen to the file named in the environment, through a screen
 * writer set to send every cell.
 */
#include "tv/platform/screendump.h"

#include <cstdio>
#include <cstdlib>

TScreenDump::TScreenDump(const TOutputCaps& outputCaps) : caps(outputCaps)
{
    if (const char* p = std::getenv("TALVEX_SCREEN_DUMP")) path = p;
    // Every cell written out, nothing repeated, no cursor.
    caps.repeat = false;
    caps.shiftChars = false;
    caps.cursorHidden.clear();
    caps.cursorUnderline.clear();
    caps.cursorBlock.clear();
}

void TScreenDump::write(const TScreenCell* cells, TPoint size) const
{
    if (path.empty()) return;
    TScreenWriter writer(caps);
    std::string out;
    // A writer made for this call has no earlier screen to compare with; the cursor is passed as
    // hidden and off screen.
    writer.update(out, cells, size, TPoint(-1, -1), TCursorShape::hidden);
    const std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return;
    const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // The file is replaced only when every byte was written and the close succeeded; otherwise the
    // temporary file is removed.
    if (std::fclose(f) == 0 && written)
        std::rename(temp.c_str(), path.c_str());
    else
        std::remove(temp.c_str());
}
