// Stream records of the core views: TView, TGroup, TFrame, TWindow, TDialog,
// TBackground. Each Load constructor reads exactly what store() writes.
#include "tv/stream/stream.h"
#include "tv/views/background.h"
#include "tv/views/dialog.h"
#include "tv/views/frame.h"
#include "tv/views/group.h"
#include "tv/views/window.h"

#include <algorithm>

// ---------------------------------------------------------------- TView

TView::TView(TStream& s)
{
    // Six 16-bit values, two bytes and four words, 22 bytes in all, read in exactly the order
    // store() writes them; members not in the record keep their initializers, so next and owner
    // stay null.
    origin.x = s.readInt16();
    origin.y = s.readInt16();
    size.x = s.readInt16();
    size.y = s.readInt16();
    cursor.x = s.readInt16();
    cursor.y = s.readInt16();
    growMode = s.readByte();
    dragMode = s.readByte();
    helpCtx = s.readWord();
    state = s.readWord();
    options = s.readWord();
    eventMask = s.readWord();
    // A damaged size must not make drawing misbehave: a view is never
    // negative, nor wider or taller than a draw buffer.
    size.x = std::clamp(size.x, 0, maxViewWidth);
    // The height is held to the same bound as the width; origin and cursor are not clamped. A
    // size.x of -3 becomes 0.
    size.y = std::clamp(size.y, 0, maxViewWidth);
}

void TView::store(TStream& s) const
{
    // Each coordinate is narrowed to 16 bits, so a value outside that range does not come back
    // unchanged on load.
    s.writeInt16(static_cast<int16>(origin.x));
    s.writeInt16(static_cast<int16>(origin.y));
    s.writeInt16(static_cast<int16>(size.x));
    s.writeInt16(static_cast<int16>(size.y));
    s.writeInt16(static_cast<int16>(cursor.x));
    s.writeInt16(static_cast<int16>(cursor.y));
    s.writeByte(growMode);
    s.writeByte(dragMode);
    s.writeWord(helpCtx);
    // Activity, selection, focus and exposure are never stored, so a loaded view starts without
    // them: a state of 0x071 is written as 0x001.
    s.writeWord(state & ~(sfActive | sfSelected | sfFocused | sfExposed));
    s.writeWord(options);
    s.writeWord(eventMask);
}

TStreamable* TView::load(TStream& s) { return new TView(s); }

// ---------------------------------------------------------------- TGroup

int TGroup::frontIndexOf(const TView* p) const
{
    // Sub-views form a ring through next, with last->next as the front-most view. Positions count
    // from 1 at the front, and 0 means null, an empty group or a view not in the ring: with A in
    // front and C last, A is 1 and C is 3.
    if (!last || !p) return 0;
    int index = 1;
    for (TView* v = last->next;; v = v->next, ++index) {
        if (v == p) return index;
        if (v == last) return 0;
    }
}

// This is the inverse of frontIndexOf: an index below 1, an empty group or an index past the last
// view gives null, so a stored 0 reads back as no view.
TView* TGroup::atFrontIndex(int index) const
{
    if (!last || index < 1) return nullptr;
    TView* v = last->next;
    for (int i = 1; i < index; ++i) {
        if (v == last) return nullptr;
        v = v->next;
    }
    return v;
}

// A streamable that is not a view casts to null, which frontIndexOf maps to 0.
int TGroup::indexOfSubView(const TStreamable* obj) const
{
    return frontIndexOf(dynamic_cast<const TView*>(obj));
}

TStreamable* TGroup::subViewAt(int index) const { return atFrontIndex(index); }

TGroup::TGroup(TStream& s) : TView(s)
{
    clip = getExtent();
    // The record continues with a count word, then that many sub-view records read while this
    // group is pushed as the stream's owner.
    ushort count = s.readWord();
    s.pushOwner(this);
    // Reading stops as soon as the stream's status leaves stOk.
    for (ushort i = 0; i < count && s.status == stOk; ++i) {
        TStreamable* obj = s.get();
        // A null record is skipped but still counts toward the total.
        if (!obj) continue;
        auto* v = dynamic_cast<TView*>(obj);
        if (!v) {
            // Only views belong in a group; anything else is damaged data.
            delete obj;
            s.error(stReadError, 0);
            break;
        }
        insertView(v, nullptr);
    }
    s.popOwner();
    // The current index is read even after a failed loop; a 0 or out-of-range index leaves current
    // unset. sfSelected is set again because store() strips it.
    TView* cur = atFrontIndex(s.readWord());
    if (cur && s.status == stOk) {
        cur->state |= sfSelected;
        current = cur;
    }
}

void TGroup::store(TStream& s) const
{
    TView::store(s);
    // One full turn of the ring counts the sub-views; an empty group writes 0 and no records.
    ushort count = 0;
    if (last) {
        TView* v = last;
        do {
            ++count;
            v = v->next;
        } while (v != last);
    }
    s.writeWord(count);
    s.pushOwner(const_cast<TGroup*>(this));
    if (last) {
        // Written from front to back, the same numbering frontIndexOf uses for the current index
        // below.
        TView* v = last->next;
        for (;;) {
            s.put(v);
            if (v == last) break;
            v = v->next;
        }
    }
    s.popOwner();
    // Writes 0 when there is no current view.
    s.writeWord(static_cast<ushort>(frontIndexOf(current)));
}

TStreamable* TGroup::load(TStream& s) { return new TGroup(s); }

// ---------------------------------------------------------------- TFrame

TFrame::TFrame(TStream& s) : TView(s) {}

TStreamable* TFrame::load(TStream& s) { return new TFrame(s); }

// ---------------------------------------------------------------- TWindow

TWindow::TWindow(TStream& s) : TWindowInit(nullptr), TGroup(s)
{
    // After the group record come flags, the four zoomRect corners, number, palette, the frame's
    // index and the title, mirroring store().
    flags = s.readByte();
    zoomRect.a.x = s.readInt16();
    zoomRect.a.y = s.readInt16();
    zoomRect.b.x = s.readInt16();
    zoomRect.b.y = s.readInt16();
    number = s.readInt16();
    palette = s.readInt16();
    // The frame is null if the index is 0, out of range or names a view that is not a TFrame.
    frame = dynamic_cast<TFrame*>(atFrontIndex(s.readWord()));
    title = s.readStr();
    // A window's frame covers the window, whatever a damaged record says of
    // its bounds or of which sub-view it is.
    forEach([this](TView* v) {
        auto* f = dynamic_cast<TFrame*>(v);
        if (!f) return;
        f->origin = TPoint(0, 0);
        f->size = size;
        // When the stored index gave no frame, the first TFrame the walk meets becomes the frame.
        if (!frame) frame = f;
    });
}

void TWindow::store(TStream& s) const
{
    TGroup::store(s);
    s.writeByte(flags);
    s.writeInt16(static_cast<int16>(zoomRect.a.x));
    s.writeInt16(static_cast<int16>(zoomRect.a.y));
    s.writeInt16(static_cast<int16>(zoomRect.b.x));
    s.writeInt16(static_cast<int16>(zoomRect.b.y));
    s.writeInt16(number);
    s.writeInt16(palette);
    s.writeWord(static_cast<ushort>(frontIndexOf(frame)));
    s.writeStr(title);
}

TStreamable* TWindow::load(TStream& s) { return new TWindow(s); }

// ---------------------------------------------------------------- TDialog

TDialog::TDialog(TStream& s) : TWindowInit(nullptr), TWindow(s)
{
    // Version-1.0 records (ofVersion bits 0x0000) get the gray dialog palette and are marked 2.0,
    // so options 0x0001 become 0x1001 and are stored that way from then on.
    if ((options & ofVersion) == ofVersion10) {
        palette = dpGrayDialog;
        options |= ofVersion20;
    }
}

TStreamable* TDialog::load(TStream& s) { return new TDialog(s); }

// ---------------------------------------------------------------- TBackground

TBackground::TBackground(TStream& s) : TView(s), pattern(static_cast<char>(s.readByte())) {}

void TBackground::store(TStream& s) const
{
    TView::store(s);
    s.writeByte(static_cast<uchar>(pattern));
}

TStreamable* TBackground::load(TStream& s) { return new TBackground(s); }
