/*
 * Shows a text file read-only in a desktop window. The viewer reads every line once at
 * construction, strips a trailing CR, expands tabs, and records the widest line so the scroll
 * limits fit the text. Drawing copies the visible slice of each line, using the horizontal and
 * vertical scroll offsets. The viewer's validity follows whether the file opened, and
 * ShowSourceWindow relies on it through validView to drop a window whose file could not be read.
 * The shown window is kept in SourceWindow, which the destructor clears.
 */
#include "output/sourcewindow.h"

#include "design/designdialog.h"
#include "designstate/designstate.h"
#include "designstate/sourcewindowref.h"
#include "tv/app/program.h"
#include "tv/controls/scrollbar.h"
#include "tv/dialogs/msgbox.h"
#include "tv/views/desktop.h"

#include <algorithm>
#include <fstream>
#include <new>

namespace {
const int tabWidth = 8;

// The line as shown: without a CR at its end, tabs expanded.
std::string displayLine(std::string_view raw)
{
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string out;
    out.reserve(raw.size());
    for (char c : raw) {
        if (c == '\t')
            out.append(tabWidth - out.size() % tabWidth, ' ');
        else
            out += c;
    }
    return out;
}
} // namespace

TSourceViewer::TSourceViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                             const std::string& fileName)
    : TScroller(bounds, aHScrollBar, aVScrollBar)
{
    growMode = gfGrowHiX | gfGrowHiY;
    readFile(fileName);
}

void TSourceViewer::readFile(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        messageBox("Cannot open file " + fileName + ".", mfError | mfOKButton);
        return;
    }
    // An opened file makes the viewer valid even when it is empty or reading stops early.
    IsValid = true;
    std::size_t longest = 0;
    try {
        std::string raw;
        // getline removes the LF; the CR left by a CR LF ending is removed in displayLine.
        while (std::getline(in, raw)) {
            Lines.push_back(displayLine(raw));
            longest = std::max(longest, Lines.back().size());
        }
    } catch (const std::bad_alloc&) {
        // Out of memory: the lines read so far are shown.
    }
    // The limits are the width of the widest shown line and the number of lines, so scrolling
    // stops where the text ends.
    setLimit(static_cast<int>(longest), static_cast<int>(Lines.size()));
}

void TSourceViewer::draw()
{
    const uchar color = static_cast<uchar>(getColor(1));
    // A draw buffer holds one row of at most maxViewWidth cells.
    const int width = std::min(size.x, maxViewWidth);
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, ' ', color, static_cast<ushort>(width));
        const std::size_t row = static_cast<std::size_t>(delta.y + y);
        // Rows past the last line, or a negative offset, stay blank; the row index is used only
        // after the sign of the sum is checked.
        if (delta.y + y >= 0 && row < Lines.size() && delta.x >= 0) {
            const std::string& line = Lines[row];
            // A line no longer than the horizontal offset shows as blanks; moveStr cuts the rest
            // at the row width.
            if (static_cast<std::size_t>(delta.x) < line.size())
                b.moveStr(0, std::string_view(line).substr(static_cast<std::size_t>(delta.x)), color,
                          static_cast<ushort>(width));
        }
        writeLine(0, y, width, 1, b);
    }
}

// Refuses every command when the file could not be opened, which makes validView discard the
// window in ShowSourceWindow.
bool TSourceViewer::valid(ushort) { return IsValid; }

TSourceWindow::TSourceWindow(const TRect& bounds, const std::string& fileName)
    : TWindowInit(&TWindow::initFrame), TWindow(bounds, " Source ", 99)
{
    options |= ofTileable;
    TRect r = getExtent();
    r.grow(-1, -1);
    TScrollBar* h = standardScrollBar(this, sbHorizontal | sbHandleKeyboard);
    TScrollBar* v = standardScrollBar(this, sbVertical | sbHandleKeyboard);
    Viewer = new TSourceViewer(r, h, v, fileName);
    insert(Viewer);
}

TSourceWindow::~TSourceWindow()
{
    // Clears the shared reference only when it names this window, so destroying another window
    // leaves the remembered one alone.
    if (SourceWindow == this) SourceWindow = nullptr;
}

void ShowSourceWindow(const std::string& fileName)
{
    // Closing first keeps at most one Source window.
    CloseSourceWindow();
    TDeskTop* desk = TProgram::deskTop;
    if (!desk) return;
    auto* w = new TSourceWindow(desk->getExtent(), fileName);
    // validView destroys the window when its viewer could not open the file, so nothing is
    // inserted or remembered.
    if (!TProgram::application->validView(w)) return;
    // The insertion and the reselection are drawn once, at unlock.
    desk->lock();
    desk->insert(w);
    // Selecting the design dialog brings it, and a shown Tools window, to the front.
    if (CurrentDesign && CurrentDesign->owner == desk && CurrentDesign->getBounds() != desk->getExtent())
        CurrentDesign->select();
    w->helpCtx = hcSourceWindow;
    desk->unlock();
    // Remembered only after insertion, so the destructor and CloseSourceWindow deal with the
    // window actually on the desktop.
    SourceWindow = w;
}
