/*
 * Manages a group's sub-views as a singly linked ring: insertion and removal, front-to-back
 * traversal, choice of the current view, modal execution, buffered drawing, and spreading events,
 * state and data to the sub-views. Inserting and removing go through hide and show, so the screen
 * is redrawn around the change, and lock/unlock bracket work that would otherwise redraw many
 * times. execView makes a view modal and runs its execute loop, which pulls events through
 * getEvent and hands them to handleEvent until endModal sets an endState that valid accepts.
 */
#include "tv/views/group.h"

#include <algorithm>

TView* TheTopView = nullptr;

TGroup::TGroup(const TRect& bounds) : TView(bounds)
{
    options |= ofSelectable | ofBuffered;
    clip = getExtent();
    eventMask = 0xFFFF;
}

TGroup::~TGroup() { destroySubViews(); }

// Sub-views are owned: they are deleted front to back.
void TGroup::destroySubViews()
{
    while (last) {
        TView* p = first();
        removeView(p);
        p->owner = nullptr;
        TObject::destroy(p);
    }
    freeBuffer();
    current = nullptr;
}

void TGroup::shutDown()
{
    destroySubViews();
    TView::shutDown();
}

TView* TGroup::first() { return last ? last->next : nullptr; }

// ---------------------------------------------------------------- modal run

ushort TGroup::execView(TView* p)
{
    if (!p) return cmCancel;
    ushort saveOptions = p->options;
    TGroup* saveOwner = p->owner;
    TView* saveTopView = TheTopView;
    TView* saveCurrent = current;
    TCommandSet saveCommands;
    getCommands(saveCommands);
    TheTopView = p;
    p->options &= ~ofSelectable;
    p->setState(sfModal, true);
    setCurrent(p, enterSelect);
    // A view with no owner is inserted only for the run and removed afterwards; an owned view
    // stays where it is.
    if (!saveOwner) insert(p);
    ushort retval = p->execute();
    if (!saveOwner) remove(p);
    setCurrent(saveCurrent, leaveSelect);
    p->setState(sfModal, false);
    p->options = saveOptions;
    TheTopView = saveTopView;
    setCommands(saveCommands);
    return retval;
}

ushort TGroup::execute()
{
    // The inner loop runs until endModal sets endState. If valid rejects that command, endState is
    // reset and the loop runs again, so the run cannot end while a sub-view rejects the command.
    do {
        endState = 0;
        do {
            TEvent e;
            getEvent(e);
            handleEvent(e);
            if (e.what != evNothing) eventError(e);
        } while (endState == 0);
    } while (!valid(endState));
    return endState;
}

void TGroup::endModal(ushort command)
{
    // Only a modal group ends its own loop; otherwise the request travels to the top view.
    if (state & sfModal)
        endState = command;
    else
        TView::endModal(command);
}

void TGroup::eventError(TEvent& event)
{
    if (owner) owner->eventError(event);
}

void TGroup::awaken()
{
    forEach([](TView* p) { p->awaken(); });
}

// ---------------------------------------------------------------- the ring

void TGroup::insertView(TView* p, TView* target)
{
    p->owner = this;
    // With a target, p is linked just in front of it, and prev() walks the ring to find the link
    // before target. Without one, p becomes the new last, the back-most view.
    if (target) {
        target = target->prev();
        p->next = target->next;
        target->next = p;
    } else {
        if (!last)
            p->next = p;
        else {
            p->next = last->next;
            last->next = p;
        }
        last = p;
    }
}

void TGroup::removeView(TView* p)
{
    if (!last || !p) return;
    TView* s = last;
    do {
        if (s->next == p) {
            s->next = p->next;
            // When p was last, the view before it becomes last, or the ring becomes empty if p was
            // its only member; a p not in the ring leaves it untouched.
            if (last == p) last = (s == p) ? nullptr : s;
            p->next = nullptr;
            return;
        }
        s = s->next;
    } while (s != last);
}

void TGroup::insert(TView* p) { insertBefore(p, first()); }

void TGroup::insertBefore(TView* p, TView* target)
{
    if (!p || p->owner || (target && target->owner != this)) return;
    // Centred; a view larger than the group starts at its top left corner,
    // so that its title and first fields stay in sight.
    if (p->options & ofCenterX) p->origin.x = std::max(0, (size.x - p->size.x) / 2);
    // Example: group width 80 and view width 30 give origin.x = 25; a view 100 wide gets 0.
    if (p->options & ofCenterY) p->origin.y = std::max(0, (size.y - p->size.y) / 2);
    ushort saveState = p->state;
    // Hidden while linked in, then shown only if it was visible before, so it is drawn once, at
    // its new place.
    p->hide();
    insertView(p, target);
    if (saveState & sfVisible) p->show();
    if (saveState & sfActive) p->setState(sfActive, true);
}

void TGroup::remove(TView* p)
{
    if (!p || p->owner != this) return;
    ushort saveState = p->state;
    p->hide();
    removeView(p);
    p->owner = nullptr;
    p->next = nullptr;
    if (current == p) current = nullptr;
    // With owner already cleared, show() only sets sfVisible again, so the detached view keeps its
    // visibility for a later insert without drawing.
    if (saveState & sfVisible) p->show();
}

TView* TGroup::at(short index)
{
    TView* p = last;
    while (p && index-- > 0) p = p->next;
    return p;
}

short TGroup::indexOf(TView* p)
{
    // Counts from first() = 1, so at(indexOf(p)) gives p back; a null argument or a view not in
    // the ring gives 0.
    if (!last || !p) return 0;
    short index = 0;
    TView* s = last;
    do {
        ++index;
        s = s->next;
    } while (s != p && s != last);
    return s == p ? index : 0;
}

TView* TGroup::firstThat(bool (*func)(TView*, void*), void* args)
{
    return firstThat([&](TView* p) { return func(p, args); });
}

TView* TGroup::firstThat(const std::function<bool(TView*)>& func)
{
    if (!last) return nullptr;
    TView* p = first();
    for (;;) {
        // The next view is taken before the call, which may move p.
        TView* nxt = (p == last) ? nullptr : p->next;
        if (func(p)) return p;
        if (!nxt) return nullptr;
        p = nxt;
    }
}

void TGroup::forEach(void (*func)(TView*, void*), void* args)
{
    forEach([&](TView* p) { func(p, args); });
}

void TGroup::forEach(const std::function<void(TView*)>& func) { forEachView(func); }

TView* TGroup::firstMatch(ushort aState, ushort aOptions)
{
    return firstThat([&](TView* p) { return (p->state & aState) == aState && (p->options & aOptions) == aOptions; });
}

bool TGroup::matches(TView* p)
{
    return p && (p->state & (sfVisible | sfDisabled)) == sfVisible && (p->options & ofSelectable);
}

// ---------------------------------------------------------------- selection

void TGroup::focusView(TView* p, bool enable)
{
    if ((state & sfFocused) && p) p->setState(sfFocused, enable);
}

void TGroup::selectView(TView* p, bool enable)
{
    if (p) p->setState(sfSelected, enable);
}

void TGroup::setCurrent(TView* p, selectMode mode)
{
    if (current == p) return;
    // lock defers the sub-views' redraws to one at unlock. enterSelect keeps the old view
    // selected, and leaveSelect leaves the new one unselected.
    lock();
    focusView(current, false);
    if (mode != enterSelect) selectView(current, false);
    if (mode != leaveSelect) selectView(p, true);
    focusView(p, true);
    current = p;
    unlock();
}

void TGroup::resetCurrent() { setCurrent(firstMatch(sfVisible, ofSelectable), normalSelect); }

TView* TGroup::findNext(bool forwards)
{
    TView* result = nullptr;
    if (current) {
        TView* p = current;
        // Steps around the ring from current until it finds a matching view or comes back to
        // current; null when there is no current view or no other match.
        do {
            p = forwards ? p->next : p->prev();
        } while (!matches(p) && p != current);
        if (p != current) result = p;
    }
    return result;
}

void TGroup::selectNext(bool forwards)
{
    if (TView* p = findNext(forwards)) p->select();
}

bool TGroup::focusNext(bool forwards)
{
    TView* p = findNext(forwards);
    return p ? p->focus() : true;
}

// ---------------------------------------------------------------- drawing

void TGroup::getBuffer()
{
    if ((state & sfExposed) && (options & ofBuffered) && !buffer && size.x > 0 && size.y > 0)
        buffer = new TScreenCell[static_cast<size_t>(size.x) * size.y];
}

void TGroup::freeBuffer()
{
    delete[] buffer;
    buffer = nullptr;
}

void TGroup::draw()
{
    if (!buffer) {
        getBuffer();
        if (buffer) {
            // The lock count is raised directly instead of through lock()/unlock(), since unlock()
            // reaching zero calls drawView and would re-enter draw.
            ++lockFlag;
            redraw();
            --lockFlag;
        }
    }
    if (buffer)
        writeBuf(0, 0, size.x, size.y, buffer);
    else
        redraw();
}

void TGroup::drawSubViews(TView* p, TView* bottom)
{
    while (p && p != bottom) {
        p->drawView();
        p = p->nextView();
    }
}

void TGroup::redraw() { drawSubViews(first(), nullptr); }

void TGroup::lock()
{
    // Counts only when the group has a buffer or is already locked, so lock() on an unbuffered,
    // unlocked group does nothing and its unlock() then draws nothing.
    if (buffer || lockFlag) ++lockFlag;
}

void TGroup::unlock()
{
    if (lockFlag && --lockFlag == 0) drawView();
}

void TGroup::resetCursor()
{
    if (current) current->resetCursor();
}

void TGroup::changeBounds(const TRect& bounds)
{
    // d is the change in size: going from 40x10 to 50x12 gives d = (10,2), which is passed to
    // every sub-view's calcBounds. A pure move keeps the buffer and only redraws.
    TPoint d{(bounds.b.x - bounds.a.x) - size.x, (bounds.b.y - bounds.a.y) - size.y};
    if (d.x == 0 && d.y == 0) {
        setBounds(bounds);
        drawView();
    } else {
        freeBuffer();
        setBounds(bounds);
        clip = getExtent();
        getBuffer();
        lock();
        forEach([&](TView* p) {
            TRect r;
            p->calcBounds(r, d);
            p->changeBounds(r);
        });
        unlock();
        // When no buffer could be made the lock was never counted, so unlock drew nothing and the
        // group is drawn here.
        if (!buffer && !lockFlag) drawView();
    }
}

// ---------------------------------------------------------------- data

ushort TGroup::dataSize()
{
    ushort n = 0;
    forEach([&](TView* p) { n += p->dataSize(); });
    return n;
}

// Data records follow the sub-views from the back (the first inserted)
// forwards; fn gets each view and the start of its part of the record.
void TGroup::forEachDataPart(void* rec, void (*fn)(TView*, void*))
{
    if (!last) return;
    ushort i = 0;
    // Walks from the back-most view towards the front. With back views of data sizes 2 and 4, the
    // first part starts at offset 0 and the second at 2.
    TView* v = last;
    do {
        fn(v, static_cast<char*>(rec) + i);
        i += v->dataSize();
        v = v->prev();
    } while (v != last);
}

void TGroup::getData(void* rec)
{
    forEachDataPart(rec, [](TView* v, void* part) { v->getData(part); });
}

void TGroup::setData(void* rec)
{
    forEachDataPart(rec, [](TView* v, void* part) { v->setData(part); });
}

// ---------------------------------------------------------------- events

ushort TGroup::getHelpCtx()
{
    ushort h = hcNoContext;
    if (current) h = current->getHelpCtx();
    if (h == hcNoContext) h = TView::getHelpCtx();
    return h;
}

void TGroup::doHandle(TView* p, TEvent& event)
{
    if (!p) return;
    // Disabled views miss mouse, keyboard and command events but still get other kinds. The pre-
    // and post-process passes reach only views that set ofPreProcess or ofPostProcess.
    if ((p->state & sfDisabled) && (event.what & (evMouse | evKeyboard | evCommand))) return;
    switch (phase) {
    case phPreProcess:
        if (!(p->options & ofPreProcess)) return;
        break;
    case phPostProcess:
        if (!(p->options & ofPostProcess)) return;
        break;
    default:
        break;
    }
    if (event.what & p->eventMask) p->handleEvent(event);
}

void TGroup::handleEvent(TEvent& event)
{
    TView::handleEvent(event);
    // A view that clears the event ends further delivery, since an evNothing event matches no
    // eventMask.
    if (event.what & (evKeyboard | evCommand)) {
        phase = phPreProcess;
        forEachView([&](TView* p) { doHandle(p, event); });
        phase = phFocused;
        doHandle(current, event);
        phase = phPostProcess;
        forEachView([&](TView* p) { doHandle(p, event); });
    } else {
        phase = phFocused;
        // A mouse event goes only to the front-most visible view under the mouse.
        if (event.what & evMouse)
            doHandle(firstThat([&](TView* p) { return p->containsMouse(event); }), event);
        else
            forEachView([&](TView* p) { doHandle(p, event); });
    }
}

void TGroup::setState(ushort aState, bool enable)
{
    TView::setState(aState, enable);
    // Active and dragging states are copied to all sub-views under one lock, focus only to the
    // current view, and exposure only to visible sub-views.
    if (aState & (sfActive | sfDragging)) {
        lock();
        forEach([&](TView* p) { p->setState(aState, enable); });
        unlock();
    }
    if (aState & sfFocused) {
        if (current) current->setState(sfFocused, enable);
    }
    if (aState & sfExposed) {
        forEach([&](TView* p) {
            if (p->state & sfVisible) p->setState(sfExposed, enable);
        });
        if (!enable) freeBuffer();
    }
}

bool TGroup::valid(ushort command)
{
    if (command == cmReleasedFocus) {
        if (current && (current->options & ofValidate)) return current->valid(command);
        return true;
    }
    return !firstThat([&](TView* p) { return !p->valid(command); });
}
