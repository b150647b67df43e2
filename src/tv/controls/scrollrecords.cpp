// Stream records of the scrolling views: TScrollBar, TScroller, TListViewer
// and TListBox. Scroll bars are peer references, resolved once the owning
// group has read all its views.
#include "tv/collections/stringcollection.h"
#include "tv/controls/listbox.h"
#include "tv/controls/listviewer.h"
#include "tv/controls/scrollbar.h"
#include "tv/controls/scroller.h"
#include "tv/stream/stream.h"

#include <algorithm>

// ---------------------------------------------------------------- TScrollBar

TScrollBar::TScrollBar(TStream& s) : TView(s)
{
    value = s.readInt16();
    minVal = s.readInt16();
    maxVal = s.readInt16();
    pgStep = s.readInt16();
    arStep = s.readInt16();
    s.read(chars, sizeof(chars));
}

void TScrollBar::store(TStream& s) const
{
    TView::store(s);
    s.writeInt16(static_cast<int16>(value));
    s.writeInt16(static_cast<int16>(minVal));
    s.writeInt16(static_cast<int16>(maxVal));
    s.writeInt16(static_cast<int16>(pgStep));
    s.writeInt16(static_cast<int16>(arStep));
    s.write(chars, sizeof(chars));
}

TStreamable* TScrollBar::load(TStream& s) { return new TScrollBar(s); }

// ---------------------------------------------------------------- TScroller

TScroller::TScroller(TStream& s) : TView(s), hScrollBar(nullptr), vScrollBar(nullptr)
{
    s.getPeerRef([this](TStreamable* p) { hScrollBar = dynamic_cast<TScrollBar*>(p); });
    s.getPeerRef([this](TStreamable* p) { vScrollBar = dynamic_cast<TScrollBar*>(p); });
    delta.x = s.readInt16();
    delta.y = s.readInt16();
    limit.x = s.readInt16();
    limit.y = s.readInt16();
}

void TScroller::store(TStream& s) const
{
    TView::store(s);
    s.putPeerRef(hScrollBar);
    s.putPeerRef(vScrollBar);
    s.writeInt16(static_cast<int16>(delta.x));
    s.writeInt16(static_cast<int16>(delta.y));
    s.writeInt16(static_cast<int16>(limit.x));
    s.writeInt16(static_cast<int16>(limit.y));
}

TStreamable* TScroller::load(TStream& s) { return new TScroller(s); }

// ---------------------------------------------------------------- TListViewer

TListViewer::TListViewer(TStream& s) : TView(s), hScrollBar(nullptr), vScrollBar(nullptr), numCols(1)
{
    s.getPeerRef([this](TStreamable* p) { hScrollBar = dynamic_cast<TScrollBar*>(p); });
    s.getPeerRef([this](TStreamable* p) { vScrollBar = dynamic_cast<TScrollBar*>(p); });
    numCols = s.readInt16();
    topItem = s.readInt16();
    focused = s.readInt16();
    range = s.readInt16();
    // Column widths divide by numCols; damaged counts are made harmless.
    if (numCols < 1) numCols = 1;
    range = std::max(range, 0);
    topItem = std::max(topItem, 0);
}

void TListViewer::store(TStream& s) const
{
    TView::store(s);
    s.putPeerRef(hScrollBar);
    s.putPeerRef(vScrollBar);
    s.writeInt16(numCols);
    s.writeInt16(static_cast<int16>(topItem));
    s.writeInt16(static_cast<int16>(focused));
    s.writeInt16(static_cast<int16>(range));
}

TStreamable* TListViewer::load(TStream& s) { return new TListViewer(s); }

// ---------------------------------------------------------------- TListBox

TListBox::TListBox(TStream& s) : TListViewer(s)
{
    TStreamable* obj = s.get();
    if (!obj) return;
    items = dynamic_cast<TStringCollection*>(obj);
    if (!items) {
        // The box shows its items as strings, so only a string collection
        // can be its list; anything else is damaged data.
        delete obj;
        s.error(stReadError, 0);
        return;
    }
    ownsList = true;
    // The items shown are those of the list, whatever the record's range said.
    if (range != items->getCount()) setRange(items->getCount());
}

void TListBox::store(TStream& s) const
{
    TListViewer::store(s);
    s.put(items);
}

TStreamable* TListBox::load(TStream& s) { return new TListBox(s); }
