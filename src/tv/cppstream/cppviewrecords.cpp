// C++ stream records of the core views: TView, TGroup, TFrame, TWindow,
// TDialog and TBackground.
#include <algorithm>

#include "tv/stream/cppclasses.h"
#include "tv/cppstream/cpprecords.h"
#include "tv/stream/cppstream.h"
#include "tv/stream/stream.h"
#include "tv/views/background.h"
#include "tv/views/drawbuffer.h"
#include "tv/views/dialog.h"
#include "tv/views/frame.h"
#include "tv/views/window.h"

namespace cpprecords {

// The view record is the same fixed sequence of points, bytes and 16-bit fields that readView
// reads back, field by field.
void writeView(TCppWriter& w, const TView& v)
{
    w.writePoint(v.origin);
    w.writePoint(v.size);
    w.writePoint(v.cursor);
    w.writeUChar(v.growMode);
    w.writeUChar(v.dragMode);
    w.writeUShort(v.helpCtx);
    // The active, selected, focused and exposed state bits are never written, so a loaded view
    // starts without them. readGroup sets sfSelected on the current view again itself.
    w.writeUShort(v.state & ~(sfActive | sfSelected | sfFocused | sfExposed));
    w.writeUShort(v.options);
    w.writeUShort(v.eventMask);
}

void readView(TCppReader& r, TView& v)
{
    v.origin = r.readPoint();
    v.size = r.readPoint();
    v.cursor = r.readPoint();
    v.growMode = r.readUChar();
    v.dragMode = r.readUChar();
    v.helpCtx = r.readUShort();
    v.state = r.readUShort();
    v.options = r.readUShort();
    v.eventMask = r.readUShort();
    // A damaged size must not make drawing misbehave.
    v.size.x = std::clamp(v.size.x, 0, maxViewWidth);
    v.size.y = std::clamp(v.size.y, 0, maxViewWidth);
}

void writeGroup(TCppWriter& w, const TGroup& g)
{
    writeView(w, g);
    int count = 0;
    // The subviews form a ring, and last->next is the first one. An empty group has last null, and
    // its count is 0.
    if (g.last)
        for (TView* v = g.last->next;; v = v->next) {
            ++count;
            if (v == g.last) break;
        }
    w.writeInt(count);
    if (g.last) {
        TView* v = g.last->next;
        for (;;) {
            // The subviews are written from first to last, which is the order readGroup inserts
            // them in.
            w.writeObject(v);
            if (v == g.last) break;
            v = v->next;
        }
    }
    // The current view is stored as its index among the subviews.
    w.writeUShort(static_cast<ushort>(g.indexOfSubView(g.current)));
}

void readGroup(TCppReader& r, TGroup& g)
{
    readView(r, g);
    // The clip rectangle is set to the group's extent before any subview is inserted.
    g.clip = g.getExtent();
    const int32 count = r.readInt();
    // A negative count fails the stream. Once the stream has failed, the loop reads no more views.
    if (count < 0) r.fail();
    for (int32 i = 0; i < count && r.stream.status == stOk; ++i) {
        // A view is given to the group in its order, whether it comes now
        // or was written earlier as another view's peer.
        if (TView* v = r.readOwnedAs<TView>()) g.insertView(v, nullptr);
    }
    // The current view is set, and marked selected, only when the index names an existing view and
    // the stream is still good.
    TView* cur = dynamic_cast<TView*>(g.subViewAt(r.readUShort()));
    if (cur && r.stream.status == stOk) {
        cur->state |= sfSelected;
        g.current = cur;
    }
}

// The window record is the group record, then the flags, zoomRect, number, palette, a reference to
// the frame and the title.
void writeWindow(TCppWriter& w, const TWindow& win)
{
    writeGroup(w, win);
    w.writeUChar(win.flags);
    w.writeRect(win.zoomRect);
    w.writeShort(win.number);
    w.writeShort(win.palette);
    w.writeObject(win.frame);
    w.writeString(win.title);
}

void readWindow(TCppReader& r, TWindow& win)
{
    readGroup(r, win);
    win.flags = r.readUChar();
    win.zoomRect = r.readRect();
    win.number = r.readShort();
    win.palette = r.readShort();
    TFrame* f = r.readPointerAs<TFrame>();
    win.title = r.readString();
    // The frame is one of the window's views and covers it, whatever a
    // damaged record says.
    win.frame = f && f->owner == &win ? f : nullptr;
    // Every TFrame among the subviews is moved to 0,0 and given the window's size. If no frame was
    // accepted from the record, the first TFrame found becomes the frame.
    win.forEach([&](TView* v) {
        auto* frame = dynamic_cast<TFrame*>(v);
        if (!frame) return;
        frame->origin = TPoint(0, 0);
        frame->size = win.size;
        if (!win.frame) win.frame = frame;
    });
}

namespace {

TView* makeView() { return new TView(TRect()); }
TGroup* makeGroup() { return new TGroup(TRect()); }
TFrame* makeFrame() { return new TFrame(TRect()); }
TBackground* makeBackground() { return new TBackground(TRect(), ' '); }

// A window or dialog starts without the frame its constructor makes: the
// record brings its own.
template <class W>
void dropFrame(W* w)
{
    // The frame is removed from the group before it is destroyed, and the pointer is cleared so
    // that readWindow can set it again.
    if (TFrame* f = w->frame) {
        w->remove(f);
        TObject::destroy(f);
        w->frame = nullptr;
    }
}
TWindow* makeWindow()
{
    auto* w = new TWindow(TRect(), "", 0);
    dropFrame(w);
    return w;
}
TDialog* makeDialog()
{
    auto* d = new TDialog(TRect(), "");
    dropFrame(d);
    return d;
}

void writeBackground(TCppWriter& w, const TBackground& b)
{
    writeView(w, b);
    // The pattern is stored as a single unsigned byte.
    w.writeUChar(static_cast<uchar>(b.pattern));
}
void readBackground(TCppReader& r, TBackground& b)
{
    readView(r, b);
    b.pattern = static_cast<char>(r.readUChar());
}

} // namespace

void registerViews()
{
    registerCppClass<TView, makeView, writeView, readView>("TView");
    registerCppClass<TGroup, makeGroup, writeGroup, readGroup>("TGroup");
    registerCppClass<TFrame, makeFrame, writeView, readView>("TFrame");
    registerCppClass<TWindow, makeWindow, writeWindow, readWindow>("TWindow");
    registerCppClass<TDialog, makeDialog, writeWindow, readWindow>("TDialog");
    registerCppClass<TBackground, makeBackground, writeBackground, readBackground>("TBackground");
}

} // namespace cpprecords
