/*
 * Draws the design file name in the desktop's last row and one-line messages above it. Both kinds
 * of message line come from newMessageLine, which fits the text to the application width and
 * right-aligns the line. FlashMessage inserts its line, waits, then destroys it itself.
 * ShowMessageLine keeps its line in shownLine until RemoveMessageLine, or the next
 * ShowMessageLine, removes it.
 */
#include "designstate/indicators.h"

#include "designstate/designstate.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/eventqueue.h"
#include "tv/views/screen.h"

#include <algorithm>

namespace {
// Holds only ShowMessageLine's line; null while none is shown.
TMessageLine* shownLine = nullptr;

// A message too long for the screen keeps its start and, after "...", its
// end (where a file name stands).
std::string fitMessage(std::string_view text, std::size_t room)
{
    if (text.size() <= room) return std::string(text);
    // When there is room for the dots alone, they are cut to fit the room.
    if (room <= 3) return std::string("...").substr(0, room);
    // A third of the room goes before the dots and the rest after: room 20 gives 5 characters,
    // "...", and the last 12.
    const std::size_t head = (room - 3) / 3, tail = room - 3 - head;
    return std::string(text.substr(0, head)) + "..." + std::string(text.substr(text.size() - tail));
}

TMessageLine* newMessageLine(std::string_view text)
{
    TRect a = TProgram::application->getExtent();
    // The text gets the width less 6, at least 1. The line is two columns wider and ends two
    // columns from the right, so width 80 and a 74-character text give columns 2 to 78.
    const std::string shown = fitMessage(text, static_cast<std::size_t>(std::max(1, a.b.x - a.a.x - 6)));
    const int len = static_cast<int>(shown.size());
    return new TMessageLine(TRect(a.b.x - len - 4, a.b.y - 3, a.b.x - 2, a.b.y - 2), shown);
}
} // namespace

// ---------------------------------------------------------------- file name

TFileNameIndicator::TFileNameIndicator(const TRect& bounds) : TView(bounds) {}

void TFileNameIndicator::draw()
{
    TDrawBuffer b;
    uchar attr = static_cast<uchar>(getColor(3));
    b.moveChar(0, ' ', attr, static_cast<ushort>(size.x));
    b.moveStr(0, Text, attr);
    writeLine(0, 0, size.x, 1, b);
}

std::string ShortenFileName(const std::string& name, std::size_t width)
{
    if (name.size() <= width) return name;
    const std::string dots = "...";
    if (width <= dots.size()) return dots.substr(0, width);
    std::string tail = name.substr(name.size() - (width - dots.size()));
    // Whole directory names read better: start the tail at a "/" when there
    // is one, unless that leaves only the "/" itself.
    const std::size_t slash = tail.find('/');
    // With width 20, "/home/u/projects/dlg/main.dlg" keeps its last 17 characters,
    // "ects/dlg/main.dlg", is cut at the slash and becomes ".../dlg/main.dlg".
    if (slash != std::string::npos && slash + 1 < tail.size()) tail.erase(0, slash);
    return dots + tail;
}

void UpdateFileNameIndicator(const std::string& name)
{
    if (!FileNameIndicator || !TProgram::deskTop) return;
    TRect w = TProgram::deskTop->getExtent();
    // The name as the file system holds it, with two blanks after it.
    const std::size_t room = static_cast<std::size_t>(std::max(1, w.b.x - w.a.x - 2));
    std::string text = ShortenFileName(name.empty() ? std::string("NONAME.DLG") : name, room);
    FileNameIndicator->Text = text;
    int len = static_cast<int>(text.size());
    TRect r(w.b.x - len - 2, w.b.y - 1, w.b.x, w.b.y);
    FileNameIndicator->locate(r);
    FileNameIndicator->drawView();
}

// ---------------------------------------------------------------- messages

TMessageLine::TMessageLine(const TRect& bounds, std::string_view text) : TView(bounds), Text(text)
{
    state |= sfShadow;
}

void TMessageLine::draw()
{
    // Black on light grey in monochrome, white on red otherwise.
    uchar attr = (TScreen::screenMode & 0xFF) == smMono ? 0x70 : 0x4F;
    TDrawBuffer b;
    b.moveChar(0, ' ', attr, static_cast<ushort>(size.x));
    b.moveStr(0, Text, attr);
    writeLine(0, 0, size.x, 1, b);
}

void FlashMessage(std::string_view text)
{
    TProgram* app = TProgram::application;
    if (!app) return;
    TMessageLine* line = newMessageLine(text);
    app->insert(line);
    TBackend* backend = TScreen::backend();
    // Without a backend, the loop breaks after the first flush.
    unsigned long long start = backend ? backend->clockMs() : 0;
    const unsigned long long shown = 1500;
    for (;;) {
        app->flushScreen();
        if (app->eventPending() || !backend) break;
        unsigned long long now = backend->clockMs();
        if (now - start >= shown) break;
        // Waits at most for the time left: 400 ms in, it waits at most 1100 ms.
        TEventQueue::waitForInput(static_cast<long>(shown - (now - start)));
    }
    app->remove(line);
    TObject::destroy(line);
}

void ShowMessageLine(std::string_view text)
{
    // The earlier line is removed first, so at most one such line is shown.
    RemoveMessageLine();
    if (!TProgram::application) return;
    shownLine = newMessageLine(text);
    TProgram::application->insert(shownLine);
}

void RemoveMessageLine()
{
    if (!shownLine) return;
    // The line may already have left its owner.
    if (shownLine->owner) shownLine->owner->remove(shownLine);
    TObject::destroy(shownLine);
    shownLine = nullptr;
}
