/*
 * Builds the history popup window. The THistoryInit base holds a factory, initViewer by default,
 * which the constructor calls to make a THistoryViewer filling the area inside the frame.
 * getSelection then reads the focused entry's text from that viewer.
 */
#include "tv/controls/historywindow.h"

#include "tv/controls/historyviewer.h"
#include "tv/controls/scrollbar.h"

THistoryWindow::THistoryWindow(const TRect& bounds, ushort historyId)
    : TWindowInit(&TWindow::initFrame), THistoryInit(&THistoryWindow::initViewer), TWindow(bounds, "", wnNoNumber)
{
    flags = wfClose;
    // A null factory leaves the window without a viewer, and getSelection then returns an empty
    // string.
    if (createListViewer) {
        TRect r = getExtent();
        // Shrinking by one on every side keeps the viewer inside the frame; e.g. a 30x10 window
        // gives a 28x8 viewer.
        r.grow(-1, -1);
        viewer = createListViewer(r, this, historyId);
        if (viewer) insert(viewer);
    }
}

void THistoryWindow::shutDown()
{
    // Clearing the pointer before the window shuts down makes getSelection take its empty-string
    // path from then on.
    viewer = nullptr;
    TWindow::shutDown();
}

TPalette& THistoryWindow::getPalette() const
{
    static TPalette palette("\x13\x13\x15\x18\x17\x13\x14", 7);
    return palette;
}

std::string THistoryWindow::getSelection()
{
    if (!viewer) return std::string();
    return viewer->getText(viewer->focused, 255);
}

THistoryViewer* THistoryWindow::initViewer(TRect r, TWindow* win, ushort historyId)
{
    // The viewer is given a horizontal and a vertical scroll bar made for win with
    // sbHandleKeyboard.
    return new THistoryViewer(r, standardScrollBar(win, sbHorizontal | sbHandleKeyboard),
                              standardScrollBar(win, sbVertical | sbHandleKeyboard), historyId);
}
