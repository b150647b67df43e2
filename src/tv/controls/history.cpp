/*
 * A view linked to an input line that opens a history window of the strings under historyId. The
 * window is sized around the line, run modally in the owner, and its chosen string is copied back
 * into the line. The line's text is recorded when the window opens, when the link releases focus,
 * and on cmRecordHistory. getLinks and unlink report and drop the link.
 */
#include "tv/controls/history.h"

#include "tv/controls/ctrltoarrow.h"
#include "tv/controls/histlist.h"
#include "tv/controls/historywindow.h"
#include "tv/controls/inputline.h"
#include "tv/views/group.h"

THistory::THistory(const TRect& bounds, TInputLine* aLink, ushort aHistoryId)
    : TView(bounds), link(aLink), historyId(aHistoryId)
{
    options |= ofPostProcess;
    eventMask |= evBroadcast;
}

TPalette& THistory::getPalette() const
{
    static TPalette palette("\x16\x17", 2);
    return palette;
}

void THistory::draw()
{
    TDrawBuffer b;
    b.moveCStr(0, "\xDE~\x19~\xDD", getColor(0x0102));
    writeLine(0, 0, size.x, size.y, b);
}

THistoryWindow* THistory::initHistoryWindow(const TRect& bounds)
{
    auto* p = new THistoryWindow(bounds, historyId);
    p->helpCtx = link->helpCtx;
    return p;
}

void THistory::recordHistory(const std::string& s) { historyAdd(static_cast<uchar>(historyId), s); }

void THistory::handleEvent(TEvent& event)
{
    TView::handleEvent(event);
    if (!link) return;
    // A click on the view always opens the window; Down (or its control key) opens it only while
    // the link is focused.
    if (event.what == evMouseDown ||
        (event.what == evKeyDown && ctrlToArrow(event.keyDown.keyCode) == kbDown && (link->state & sfFocused))) {
        // If the line cannot take the focus, the event is consumed and no window opens.
        if (!link->focus()) {
            clearEvent(event);
            return;
        }
        // Recording first makes the current text entry 0, which is why the viewer offers entry 1.
        recordHistory(link->data);
        // The window is one column wider on each side, starts one row above the line and reaches 7
        // rows below, is clipped to the owner, then loses one row at the bottom. For example, a
        // line at (10,5)-(30,6) gives (9,4)-(31,12) when nothing is clipped.
        TRect r = link->getBounds();
        r.a.x--;
        r.b.x++;
        r.b.y += 7;
        r.a.y--;
        TRect p = owner->getExtent();
        r.intersect(p);
        r.b.y--;
        THistoryWindow* historyWindow = initHistoryWindow(r);
        if (historyWindow) {
            ushort c = owner->execView(historyWindow);
            if (c == cmOK) {
                std::string rslt = historyWindow->getSelection();
                // The chosen string is cut to the line's maxLen.
                if (static_cast<int>(rslt.size()) > link->maxLen) rslt.resize(static_cast<size_t>(link->maxLen));
                link->data = rslt;
                link->selectAll(true);
                link->drawView();
            }
            // The window is destroyed whatever execView returned.
            TObject::destroy(historyWindow);
        }
        clearEvent(event);
    } else if (event.what == evBroadcast) {
        if ((event.message.command == cmReleasedFocus && event.message.infoPtr == link) ||
            event.message.command == cmRecordHistory)
            recordHistory(link->data);
    }
}

void THistory::getLinks(std::vector<TView*>& links) const
{
    if (link) links.push_back(link);
}

void THistory::unlink(TView* target)
{
    if (link == target) link = nullptr;
}
