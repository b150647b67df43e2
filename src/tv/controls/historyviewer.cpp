/*
 * A one-column list of the history entries for one id, where item n is history entry n and 0 is
 * the newest. It is shown in a history window: Enter or a double click ends the modal loop with
 * cmOK, and Esc or cmCancel ends it with cmCancel. All other events go to TListViewer.
 */
#include "tv/controls/historyviewer.h"

#include "tv/controls/histlist.h"
#include "tv/controls/scrollbar.h"

#include <algorithm>

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                               ushort aHistoryId)
    : TListViewer(bounds, 1, aHScrollBar, aVScrollBar), historyId(aHistoryId)
{
    setRange(historyCount(static_cast<uchar>(historyId)));
    // Entry 0 is the text the input line holds now; offer the one before it.
    if (range > 1) focusItem(1);
    // The horizontal range is the longest entry minus the view width plus 2; for example, 40 and
    // 20 give 22.
    if (hScrollBar) hScrollBar->setRange(0, historyWidth() - size.x + 2);
}

TPalette& THistoryViewer::getPalette() const
{
    static TPalette palette("\x06\x06\x07\x06\x06", 5);
    return palette;
}

std::string THistoryViewer::getText(int item, int maxLen)
{
    std::string s = historyStr(static_cast<uchar>(historyId), item);
    // A negative maxLen means no cut.
    if (maxLen >= 0 && static_cast<int>(s.size()) > maxLen) s.resize(static_cast<size_t>(maxLen));
    return s;
}

// Scans every entry of the list on each call.
int THistoryViewer::historyWidth()
{
    int width = 0;
    int count = historyCount(static_cast<uchar>(historyId));
    for (int i = 0; i < count; ++i)
        width = std::max(width, static_cast<int>(historyStr(static_cast<uchar>(historyId), i).size()));
    return width;
}

void THistoryViewer::handleEvent(TEvent& event)
{
    if ((event.what == evMouseDown && (event.mouse.eventFlags & meDoubleClick)) ||
        (event.what == evKeyDown && event.keyDown.keyCode == kbEnter)) {
        endModal(cmOK);
        clearEvent(event);
    } else if ((event.what == evKeyDown && event.keyDown.keyCode == kbEsc) ||
               (event.what == evCommand && event.message.command == cmCancel)) {
        endModal(cmCancel);
        clearEvent(event);
    } else
        TListViewer::handleEvent(event);
}
