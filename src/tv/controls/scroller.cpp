/*
 * Keeps delta in step with the linked scroll bars. A bar's cmScrollBarChanged broadcast reaches
 * scrollDraw, which copies the bar values into delta, shifts the cursor and redraws. scrollTo and
 * setLimit change the bars under drawLock, so their several broadcasts only set drawFlag and
 * checkDraw redraws once at the end.
 */
#include "tv/controls/scroller.h"

#include "tv/controls/scrollbar.h"

TScroller::TScroller(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar)
    : TView(bounds), hScrollBar(aHScrollBar), vScrollBar(aVScrollBar)
{
    options |= ofSelectable;
    eventMask |= evBroadcast | evMouseWheel;
}

void TScroller::getLinks(std::vector<TView*>& links) const
{
    if (hScrollBar) links.push_back(hScrollBar);
    if (vScrollBar) links.push_back(vScrollBar);
}

void TScroller::unlink(TView* target)
{
    if (hScrollBar == target) hScrollBar = nullptr;
    if (vScrollBar == target) vScrollBar = nullptr;
}

void TScroller::shutDown()
{
    hScrollBar = nullptr;
    vScrollBar = nullptr;
    TView::shutDown();
}

TPalette& TScroller::getPalette() const
{
    static TPalette palette("\x06\x07", 2);
    return palette;
}

void TScroller::changeBounds(const TRect& bounds)
{
    setBounds(bounds);
    // The new size changes each bar's maximum and page step; drawing is held off so one drawView
    // follows.
    ++drawLock;
    setLimit(limit.x, limit.y);
    --drawLock;
    drawFlag = false;
    drawView();
}

void TScroller::checkDraw()
{
    if (drawLock == 0 && drawFlag) {
        drawFlag = false;
        drawView();
    }
}

void TScroller::handleEvent(TEvent& event)
{
    TView::handleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmScrollBarChanged &&
        (event.message.infoPtr == hScrollBar || event.message.infoPtr == vScrollBar) && event.message.infoPtr)
        scrollDraw();
    else if (event.what == evMouseWheel && vScrollBar) {
        vScrollBar->handleEvent(event);
    }
}

void TScroller::scrollDraw()
{
    TPoint d{hScrollBar ? hScrollBar->value : 0, vScrollBar ? vScrollBar->value : 0};
    if (d != delta) {
        // The cursor moves opposite to the scroll, so it stays over the same content.
        setCursor(cursor.x + delta.x - d.x, cursor.y + delta.y - d.y);
        delta = d;
        if (drawLock != 0)
            drawFlag = true;
        else
            drawView();
    }
}

void TScroller::scrollTo(int x, int y)
{
    ++drawLock;
    if (hScrollBar) hScrollBar->setValue(x);
    if (vScrollBar) vScrollBar->setValue(y);
    --drawLock;
    checkDraw();
}

void TScroller::setLimit(int x, int y)
{
    limit = {x, y};
    ++drawLock;
    // A bar's maximum is limit minus view size, so the last page fills the view, and its page step
    // is size - 1. With limit.y 100 and size.y 20 the range is 0..80 with step 19.
    if (hScrollBar) hScrollBar->setParams(hScrollBar->value, 0, x - size.x, size.x - 1, hScrollBar->arStep);
    if (vScrollBar) vScrollBar->setParams(vScrollBar->value, 0, y - size.y, size.y - 1, vScrollBar->arStep);
    --drawLock;
    checkDraw();
}

void TScroller::setState(ushort aState, bool enable)
{
    TView::setState(aState, enable);
    if (aState & (sfActive | sfSelected)) {
        // Bars are shown or hidden together according to the active and selected state.
        bool showBars = getState(sfActive | sfSelected);
        for (TScrollBar* bar : {hScrollBar, vScrollBar})
            if (bar) {
                if (showBars)
                    bar->show();
                else
                    bar->hide();
            }
    }
}
