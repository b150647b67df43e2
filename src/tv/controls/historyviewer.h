// THistoryViewer: the list inside a history window, newest entry first.
// Enter or a double click ends the window with cmOK, Esc with cmCancel.
#pragma once
#include "tv/controls/listviewer.h"

class THistoryViewer : public TListViewer {
public:
    THistoryViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar, ushort aHistoryId);

    TPalette& getPalette() const override;
    std::string getText(int item, int maxLen) override;
    void handleEvent(TEvent& event) override;
    // Length of the longest entry.
    int historyWidth();

    ushort historyId;
};
