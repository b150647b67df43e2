// THistory: the small arrow button beside an input line. A click, or Down on
// the focused input line, opens a THistoryWindow with the strings remembered
// under historyId; the one chosen replaces the line's text. The line's text is
// recorded when the window opens, when the line loses the focus and on a
// cmRecordHistory broadcast (sent by buttons when pressed).
#pragma once
#include "tv/views/view.h"

class TInputLine;
class THistoryWindow;

class THistory : public TView {
public:
    THistory(const TRect& bounds, TInputLine* aLink, ushort aHistoryId);

    // Record: the view's, the link as a peer reference, HistoryId (word).
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void getLinks(std::vector<TView*>& links) const override;
    void unlink(TView* target) override;
    virtual THistoryWindow* initHistoryWindow(const TRect& bounds);
    virtual void recordHistory(const std::string& s);

    TInputLine* link;
    ushort historyId;

protected:
    explicit THistory(TStream& s);
};
