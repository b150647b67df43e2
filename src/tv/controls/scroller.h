// TScroller: a view showing part of a larger virtual area. delta is the top
// left corner shown, limit the size of the area; linked scroll bars move it.
#pragma once
#include "tv/views/view.h"

class TScrollBar;

class TScroller : public TView {
public:
    TScroller(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar);

    // Record: the view's, the two scroll bars as peer references, delta, limit.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    void changeBounds(const TRect& bounds) override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    // Takes delta from the scroll bars and redraws when it changed.
    virtual void scrollDraw();
    void scrollTo(int x, int y);
    void setLimit(int x, int y);
    void setState(ushort aState, bool enable) override;
    void shutDown() override;
    void getLinks(std::vector<TView*>& links) const override;
    void unlink(TView* target) override;

    TPoint delta;
    TPoint limit;
    TScrollBar* hScrollBar;
    TScrollBar* vScrollBar;

protected:
    explicit TScroller(TStream& s);
    void checkDraw();
    uchar drawLock = 0;
    bool drawFlag = false;
};
