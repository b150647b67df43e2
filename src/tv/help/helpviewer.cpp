/*
 * Shows one help topic in a scroller and moves among its cross references. selected numbers the
 * references from 1, with 0 meaning none. showTopic replaces the topic and resets the scroll
 * limits, while switchToTopic and goBack keep a stack of topic number, scroll offset and
 * selection. The viewer deletes both the topic and the help file it was given. Drawing, scrolling
 * to a reference and hit testing first set the topic's width to the view's, so the layout matches
 * the screen.
 */
#include "tv/help/helpviewer.h"

#include "tv/controls/scrollbar.h"
#include "tv/help/helpfile.h"
#include "tv/help/helptopic.h"

#include <algorithm>

THelpViewer::THelpViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                         THelpFile* aHelpFile, ushort context)
    : TScroller(bounds, aHScrollBar, aVScrollBar), hFile(aHelpFile)
{
    options |= ofSelectable;
    growMode = gfGrowHiX | gfGrowHiY;
    showTopic(context);
}

THelpViewer::~THelpViewer()
{
    delete topic;
    delete hFile;
}

void THelpViewer::showTopic(int number)
{
    delete topic;
    topicNumber = number;
    // A null file or a number beyond a word gives the no-help page, while topicNumber keeps the
    // number asked for.
    topic = hFile && number >= 0 && number <= 0xFFFF ? hFile->getTopic(static_cast<ushort>(number))
                                                      : THelpFile::invalidTopic();
    selected = 0;
    updateLimit();
}

void THelpViewer::updateLimit()
{
    topic->setWidth(size.x);
    // The limit is wide enough for the view and for any unwrapped line longer than it.
    setLimit(std::max(size.x, topic->longestLine()), topic->numLines());
}

void THelpViewer::changeBounds(const TRect& bounds)
{
    TScroller::changeBounds(bounds);
    updateLimit();
}

TPalette& THelpViewer::getPalette() const
{
    static TPalette palette("\x06\x07\x08", 3);
    return palette;
}

void THelpViewer::draw()
{
    const uchar normal = static_cast<uchar>(getColor(1));
    const uchar keyword = static_cast<uchar>(getColor(2));
    const uchar selKeyword = static_cast<uchar>(getColor(3));
    topic->setWidth(size.x);
    const std::string& text = topic->text();
    const auto& refs = topic->crossRefs();
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, ' ', normal, static_cast<ushort>(size.x));
        const THelpLine line = topic->lineAt(delta.y + y);
        if (delta.x < line.length)
            b.moveStr(0, std::string_view(text).substr(static_cast<size_t>(line.offset), static_cast<size_t>(line.length)),
                      normal, static_cast<ushort>(size.x), static_cast<ushort>(delta.x));
        // Colour the part of each reference that lies on this line.
        for (size_t i = 0; i < refs.size(); ++i) {
            // With offset 20, length 6, a line at 15 of length 30 and a delta.x of 2, from is 3
            // and to is 9; a reference off this line gives to <= from and colours nothing.
            const int from = std::max(refs[i].offset, line.offset) - line.offset - delta.x;
            const int to = std::min(refs[i].offset + refs[i].length, line.offset + line.length) - line.offset - delta.x;
            const uchar attr = static_cast<int>(i) + 1 == selected ? selKeyword : keyword;
            for (int x = std::max(from, 0); x < std::min(to, size.x); ++x)
                b.putAttribute(static_cast<ushort>(x), attr);
        }
        writeLine(0, y, size.x, 1, b);
    }
}

void THelpViewer::makeSelectVisible()
{
    if (selected < 1 || selected > topic->getNumCrossRefs()) return;
    TPoint loc;
    uchar length;
    int ref;
    topic->setWidth(size.x);
    topic->getCrossRef(selected - 1, loc, length, ref);
    TPoint d = delta;
    // The left edge is checked last, so a reference wider than the view shows from its start.
    if (loc.x + length > d.x + size.x) d.x = loc.x + length - size.x;
    if (loc.x < d.x) d.x = loc.x;
    if (loc.y < d.y) d.y = loc.y;
    if (loc.y >= d.y + size.y) d.y = loc.y - size.y + 1;
    if (d != delta) scrollTo(d.x, d.y);
}

void THelpViewer::selectNextRef(bool forwards)
{
    const int n = topic->getNumCrossRefs();
    if (n == 0) return;
    // The selection wraps: moving past the last reference goes to the first, and moving before the
    // first goes to the last.
    if (forwards)
        selected = selected >= n ? 1 : selected + 1;
    else
        selected = selected <= 1 ? n : selected - 1;
    makeSelectVisible();
    drawView();
}

void THelpViewer::followSelected()
{
    if (selected < 1 || selected > topic->getNumCrossRefs()) return;
    TPoint loc;
    uchar length;
    int ref;
    topic->getCrossRef(selected - 1, loc, length, ref);
    switchToTopic(ref);
}

void THelpViewer::switchToTopic(int keyRef)
{
    // Saved before showTopic, which resets selected.
    history.push_back({topicNumber, delta, selected});
    showTopic(keyRef);
    scrollTo(0, 0);
    drawView();
}

bool THelpViewer::goBack()
{
    if (history.empty()) return false;
    const Visit v = history.back();
    history.pop_back();
    showTopic(v.topicNumber);
    // Restored after showTopic, which set it to 0.
    selected = v.selected;
    scrollTo(v.delta.x, v.delta.y);
    drawView();
    return true;
}

void THelpViewer::handleEvent(TEvent& event)
{
    TScroller::handleEvent(event);
    switch (event.what) {
    case evKeyDown:
        switch (event.keyDown.keyCode) {
        case kbTab: selectNextRef(true); break;
        case kbShiftTab: selectNextRef(false); break;
        case kbEnter: followSelected(); break;
        case kbAltF1: goBack(); break;
        // Home and End go to the first and last page of the topic.
        case kbHome:
        case kbCtrlHome: scrollTo(0, 0); break;
        case kbEnd:
        // Puts the last line at the bottom; a topic shorter than the view stays at 0.
        case kbCtrlEnd: scrollTo(0, std::max(limit.y - size.y, 0)); break;
        // Other keys leave the event uncleared.
        default: return;
        }
        clearEvent(event);
        break;
    case evMouseDown: {
        // Converts the screen position to (column, line) in the laid-out topic.
        const TPoint p = makeLocal(event.mouse.where) + delta;
        topic->setWidth(size.x);
        const int hit = topic->crossRefAt(p);
        if (hit >= 0) {
            // A second click on the selected reference, or a double click, follows it.
            if (hit + 1 == selected || (event.mouse.eventFlags & meDoubleClick)) {
                selected = hit + 1;
                followSelected();
            } else {
                selected = hit + 1;
                drawView();
            }
        }
        // The click is consumed even when it hits no reference.
        clearEvent(event);
        break;
    }
    default:
        break;
    }
}
