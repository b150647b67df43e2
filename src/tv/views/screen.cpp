/*
 * Keeps the screen buffer that views write into, sized from the installed backend, and hands it to
 * the backend to show. setBackend picks a mode, and setVideoMode derives the size and reallocates
 * the buffer, so a resize found by updateSize discards its contents.
 */
#include "tv/views/screen.h"

#include <algorithm>

ushort TScreen::screenMode = smCO80;
int TScreen::screenWidth = 80;
int TScreen::screenHeight = 25;
bool TScreen::hiResScreen = false;
std::vector<TScreenCell> TScreen::screenBuffer;
TPoint TScreen::cursorPos;
TCursorShape TScreen::cursorShape = TCursorShape::hidden;
std::unique_ptr<TBackend> TScreen::theBackend;

void TScreen::setBackend(std::unique_ptr<TBackend> b)
{
    theBackend = std::move(b);
    ushort mode = theBackend->hasColors() ? smCO80 : smBW80;
    // A terminal taller than 25 rows starts in the many-lines mode so the whole
    // window is used.
    if (theBackend->size().y > 25) mode |= smFont8x8;
    setVideoMode(mode);
}

void TScreen::allocate()
{
    // Every cell starts as a blank with the same attribute.
    screenBuffer.assign(static_cast<size_t>(screenWidth) * screenHeight, TScreenCell{' ', 0x07});
}

void TScreen::setVideoMode(ushort mode)
{
    TPoint s = theBackend ? theBackend->size() : TPoint(80, 25);
    screenMode = mode;
    hiResScreen = s.y >= 43;
    screenWidth = std::max(1, s.x);
    // Without smFont8x8 the height is held to 1..25: a 40-row terminal gives 25 rows, or 40 with
    // the flag. The width always follows the terminal.
    screenHeight = (mode & smFont8x8) ? std::max(1, s.y) : std::clamp(s.y, 1, 25);
    allocate();
}

bool TScreen::updateSize()
{
    if (!theBackend) return false;
    TPoint s = theBackend->size();
    int h = (screenMode & smFont8x8) ? s.y : std::min(s.y, 25);
    hiResScreen = s.y >= 43;
    // hiResScreen follows the terminal even when the buffer size stays the same, e.g. a 30-row
    // terminal in 25-row mode grown to 45 rows.
    if (s.x == screenWidth && h == screenHeight) return false;
    setVideoMode(screenMode);
    return true;
}

void TScreen::flush()
{
    if (!theBackend) return;
    TPoint s = theBackend->size();
    if (s.x == screenWidth && s.y == screenHeight) {
        theBackend->flush(screenBuffer.data(), {screenWidth, screenHeight}, cursorPos, cursorShape);
        return;
    }
    // The terminal is larger than the screen (25-line mode on a tall terminal):
    // the rows and columns beyond the screen stay blank.
    std::vector<TScreenCell> full(static_cast<size_t>(std::max(0, s.x)) * std::max(0, s.y), TScreenCell{' ', 0x07});
    // Copies only the overlap, so a terminal narrower or shorter than the buffer gets the part
    // that fits.
    for (int y = 0; y < std::min(s.y, screenHeight); ++y)
        for (int x = 0; x < std::min(s.x, screenWidth); ++x)
            full[static_cast<size_t>(y) * s.x + x] = screenBuffer[static_cast<size_t>(y) * screenWidth + x];
    theBackend->flush(full.data(), s, cursorPos, cursorShape);
}

void TScreen::suspend()
{
    if (theBackend) theBackend->suspend();
}

void TScreen::resume()
{
    if (theBackend) theBackend->resume();
}
