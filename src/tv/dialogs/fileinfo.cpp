/*
 * Draws the info pane under the file list and keeps its own copy of the focused entry. handleEvent
 * catches the list's cmFileFocused broadcasts, copies the entry or clears it for null, and
 * redraws. draw reads directory and wildCard from the owning dialog each time, so a directory
 * change shows on the next redraw.
 */
#include "tv/dialogs/fileinfo.h"

#include "tv/dialogs/filecmds.h"
#include "tv/dialogs/filedialog.h"

#include <algorithm>
#include <cstdio>

namespace {
// The name starts at column 1, the size is right-aligned to end before column 28, and the date
// starts at column 30.
const int sizeEnd = 28; // the size column ends before this column
const int dateCol = 30;
} // namespace

std::string formatFileTime(std::time_t t)
{
    std::tm tm{};
    // If the time cannot be converted, the date is left blank.
    if (!localtime_r(&t, &tm)) return std::string();
    char s[64];
    std::snprintf(s, sizeof s, "%04d-%02d-%02d %02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                  tm.tm_min);
    return s;
}

TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) { eventMask |= evBroadcast; }

TPalette& TFileInfoPane::getPalette() const
{
    // A single palette entry serves all text in the pane.
    static TPalette palette("\x1E", 1);
    return palette;
}

void TFileInfoPane::draw()
{
    uchar color = static_cast<uchar>(getColor(1));
    TDrawBuffer b;
    b.moveChar(0, ' ', color, static_cast<ushort>(size.x));
    std::string path;
    // Outside a TFileDialog the first line stays blank.
    if (auto* dialog = dynamic_cast<TFileDialog*>(owner)) path = dialog->directory + dialog->wildCard;
    // A long path keeps its end, where the listed directory is named.
    int room = size.x - 2;
    // Example: with room 45 and a 60-character path, the last 42 characters follow "...", 45 in
    // all.
    if (room > 0 && static_cast<int>(path.size()) > room) path = "..." + path.substr(path.size() - static_cast<size_t>(room - 3));
    b.moveStr(1, path, color);
    writeLine(0, 0, size.x, 1, b);

    b.moveChar(0, ' ', color, static_cast<ushort>(size.x));
    if (hasEntry) {
        std::string name = fileBlock.name;
        std::string sizeText = fileBlock.isDirectory() ? "<DIR>" : std::to_string(fileBlock.size);
        // The name is cut so one blank is left before the size: with size "12345", nameRoom is 21.
        int nameRoom = sizeEnd - 2 - static_cast<int>(sizeText.size());
        if (static_cast<int>(name.size()) > nameRoom) name.resize(static_cast<size_t>(std::max(nameRoom, 0)));
        b.moveStr(1, name, color);
        b.moveStr(static_cast<ushort>(sizeEnd - static_cast<int>(sizeText.size())), sizeText, color);
        b.moveStr(dateCol, formatFileTime(fileBlock.time), color);
    }
    writeLine(0, 1, size.x, 1, b);
    // Any rows below the second are cleared.
    if (size.y > 2) {
        b.moveChar(0, ' ', color, static_cast<ushort>(size.x));
        writeLine(0, 2, size.x, size.y - 2, b);
    }
}

void TFileInfoPane::handleEvent(TEvent& event)
{
    TView::handleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmFileFocused) {
        hasEntry = event.message.infoPtr != nullptr;
        // A copy is kept, so the pane does not point into the list's collection, which is replaced
        // on each reread.
        if (hasEntry) fileBlock = *static_cast<const TSearchRec*>(event.message.infoPtr);
        drawView();
    }
}
