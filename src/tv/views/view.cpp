/*
 * Implements the base view: geometry and coordinate conversion, drawing through the palette chain
 * into TViewWriter rows, the cursor, and event plumbing that passes getEvent and putEvent up the
 * owners. It also holds the global command set, modal lookup, state changes and Z-order within the
 * owner's ring. setState is the hub: showing, hiding and focusing a view redraw it or the views
 * behind it and tell the owner. Moves and resizes run locate, relocate and changeBounds, then
 * redraw the old area from the views behind.
 */
#include "tv/views/view.h"

#include "tv/views/eventqueue.h"
#include "tv/views/group.h"
#include "tv/views/screen.h"
#include "tv/views/writer.h"

#include <algorithm>
#include <climits>

bool TView::commandSetChanged = false;
// Commands 0 to 255 live in the set; commandEnabled treats anything above 255 as always enabled.
TCommandSet TView::curCommandSet = [] {
    // Every command is enabled except the window commands, which a selected
    // window enables for itself.
    TCommandSet s;
    for (int i = 0; i < 256; ++i) s.enableCmd(i);
    s.disableCmd(cmZoom);
    s.disableCmd(cmClose);
    s.disableCmd(cmResize);
    s.disableCmd(cmNext);
    s.disableCmd(cmPrev);
    return s;
}();
bool TView::showMarkers = false;
uchar TView::errorAttr = 0xCF;
TPoint TView::shadowSize{2, 1};
uchar TView::shadowAttr = 0x08;

TView::TView(const TRect& bounds) { setBounds(bounds); }

TView::~TView() = default;

void TView::shutDown()
{
    hide();
    if (owner) owner->remove(this);
}

// ---------------------------------------------------------------- geometry

void TView::sizeLimits(TPoint& min, TPoint& max)
{
    min = {0, 0};
    if (owner)
        max = owner->size;
    else
        max = {INT_MAX, INT_MAX};
}

TRect TView::getBounds() const { return TRect(origin, origin + size); }

TRect TView::getExtent() const { return TRect(0, 0, size.x, size.y); }

TRect TView::getClipRect() const
{
    // The owner's clip is in the owner's coordinates, so the intersection is made before shifting:
    // bounds (5,2)-(25,12) in a clip of (0,0)-(20,10) give (0,0)-(15,8) locally.
    TRect clip = getBounds();
    if (owner) clip.intersect(owner->clip);
    clip.move(-origin.x, -origin.y);
    return clip;
}

bool TView::mouseInView(TPoint mouse)
{
    mouse = makeLocal(mouse);
    return getExtent().contains(mouse);
}

bool TView::containsMouse(TEvent& event) { return (state & sfVisible) && mouseInView(event.mouse.where); }

void TView::setBounds(const TRect& bounds)
{
    origin = bounds.a;
    size = bounds.b - bounds.a;
}

static int rangeOf(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

void TView::locate(TRect& bounds)
{
    TPoint min, max;
    sizeLimits(min, max);
    // Keeps the top-left corner and clamps width and height: with limits 0..80, a width of 100
    // becomes 80.
    bounds.b.x = bounds.a.x + rangeOf(bounds.b.x - bounds.a.x, min.x, max.x);
    bounds.b.y = bounds.a.y + rangeOf(bounds.b.y - bounds.a.y, min.y, max.y);
    relocate(bounds);
}

void TView::relocate(const TRect& bounds)
{
    TRect r = getBounds();
    // Nothing happens when the bounds are unchanged. Afterwards the views behind repaint the old
    // area; with a shadow, they repaint the union of old and new areas widened by the shadow.
    if (bounds != r) {
        changeBounds(bounds);
        if (owner && (state & sfVisible)) {
            if (state & sfShadow) {
                r.Union(bounds);
                r.b += shadowSize;
            }
            drawUnderRect(r, nullptr);
        }
    }
}

void TView::moveGrow(TPoint p, TPoint s, TRect& limits, TPoint minSize, TPoint maxSize, uchar mode)
{
    // A move keeps the size, also of a view larger than its limits (a
    // dialog on a small screen); only a resize is held to them.
    const bool resizing = s != size;
    if (resizing) {
        s.x = std::min(std::max(s.x, minSize.x), maxSize.x);
        s.y = std::min(std::max(s.y, minSize.y), maxSize.y);
    }
    // At least one column and row stays inside limits: with limits 0..80 and width 20, p.x ends in
    // -19..79. The dmLimit flags then hold that side fully inside.
    p.x = std::min(std::max(p.x, limits.a.x - s.x + 1), limits.b.x - 1);
    p.y = std::min(std::max(p.y, limits.a.y - s.y + 1), limits.b.y - 1);
    if (mode & dmLimitLoX) p.x = std::max(p.x, limits.a.x);
    if (mode & dmLimitLoY) p.y = std::max(p.y, limits.a.y);
    if (mode & dmLimitHiX) p.x = std::min(p.x, limits.b.x - s.x);
    if (mode & dmLimitHiY) p.y = std::min(p.y, limits.b.y - s.y);
    TRect r(p.x, p.y, p.x + s.x, p.y + s.y);
    if (resizing)
        locate(r);
    else
        relocate(r);
}

void TView::change(uchar mode, TPoint delta, TPoint& p, TPoint& s, ushort ctrlState)
{
    // Shift turns the arrow keys from moving into resizing; a mode without the matching drag flag
    // ignores the key.
    if ((mode & dmDragMove) && !(ctrlState & kbShift))
        p += delta;
    else if ((mode & dmDragGrow) && (ctrlState & kbShift))
        s += delta;
}

void TView::dragView(TEvent& event, uchar mode, TRect& limits, TPoint minSize, TPoint maxSize)
{
    setState(sfDragging, true);
    if (event.what == evMouseDown) {
        if (mode & dmDragMove) {
            // The offset between the press and the origin is kept, so the view does not jump.
            // Origin (10,5) pressed at (12,5) gives p = (-2,0), and each later mouse position less
            // 2 columns becomes the origin.
            TPoint p = origin - event.mouse.where;
            do {
                event.mouse.where += p;
                moveGrow(event.mouse.where, size, limits, minSize, maxSize, mode);
            } while (mouseEvent(event, evMouseMove));
        } else {
            // Likewise the size follows the mouse, keeping the distance between the press and the
            // size.
            TPoint p = size - event.mouse.where;
            do {
                event.mouse.where += p;
                moveGrow(origin, event.mouse.where, limits, minSize, maxSize, mode);
            } while (mouseEvent(event, evMouseMove));
        }
    } else {
        TRect saveBounds = getBounds();
        do {
            TPoint p = origin, s = size;
            // Each key is applied at once; Enter keeps the result and Esc restores the bounds from
            // before the drag. Home, End, PgUp and PgDn align the view with a side of the limits.
            keyEvent(event);
            ushort cs = event.keyDown.controlKeyState;
            switch (event.keyDown.keyCode) {
            case kbLeft: change(mode, {-1, 0}, p, s, cs); break;
            case kbRight: change(mode, {1, 0}, p, s, cs); break;
            case kbUp: change(mode, {0, -1}, p, s, cs); break;
            case kbDown: change(mode, {0, 1}, p, s, cs); break;
            case kbCtrlLeft: change(mode, {-8, 0}, p, s, cs); break;
            case kbCtrlRight: change(mode, {8, 0}, p, s, cs); break;
            case kbHome: p.x = limits.a.x; break;
            case kbEnd: p.x = limits.b.x - s.x; break;
            case kbPgUp: p.y = limits.a.y; break;
            case kbPgDn: p.y = limits.b.y - s.y; break;
            default: break;
            }
            moveGrow(p, s, limits, minSize, maxSize, mode);
        } while (event.keyDown.keyCode != kbEsc && event.keyDown.keyCode != kbEnter);
        if (event.keyDown.keyCode == kbEsc) relocate(saveBounds);
    }
    setState(sfDragging, false);
}

void TView::calcBounds(TRect& bounds, TPoint delta)
{
    bounds = getBounds();
    auto grow = [this](int& i, int s, int d) {
        // With gfGrowRel the edge scales with the owner: owner width 80 grown by 20 gives s = 100
        // and d = 20, and an edge at 40 moves to (40*100 + 40)/80 = 50 in integer division.
        // Otherwise the edge shifts by d. s is read from owner->size, which TGroup::changeBounds
        // has already set to the new size.
        if ((growMode & gfGrowRel) && s - d > 0)
            i = (i * s + ((s - d) >> 1)) / (s - d);
        else
            i += d;
    };
    int s = owner->size.x, d = delta.x;
    if (growMode & gfGrowLoX) grow(bounds.a.x, s, d);
    if (growMode & gfGrowHiX) grow(bounds.b.x, s, d);
    s = owner->size.y;
    d = delta.y;
    if (growMode & gfGrowLoY) grow(bounds.a.y, s, d);
    if (growMode & gfGrowHiY) grow(bounds.b.y, s, d);
    TPoint minLim, maxLim;
    sizeLimits(minLim, maxLim);
    bounds.b.x = bounds.a.x + rangeOf(bounds.b.x - bounds.a.x, minLim.x, maxLim.x);
    bounds.b.y = bounds.a.y + rangeOf(bounds.b.y - bounds.a.y, minLim.y, maxLim.y);
}

void TView::changeBounds(const TRect& bounds)
{
    setBounds(bounds);
    drawView();
}

void TView::growTo(int x, int y)
{
    TRect r(origin.x, origin.y, origin.x + x, origin.y + y);
    locate(r);
}

void TView::moveTo(int x, int y)
{
    TRect r(x, y, x + size.x, y + size.y);
    locate(r);
}

TPoint TView::makeGlobal(TPoint source)
{
    TPoint p = source;
    // Both conversions include the view's own origin, so local (0,0) is the view's top-left cell.
    for (TView* v = this; v; v = v->owner) p += v->origin;
    return p;
}

TPoint TView::makeLocal(TPoint source)
{
    TPoint p = source;
    for (TView* v = this; v; v = v->owner) p -= v->origin;
    return p;
}

// ---------------------------------------------------------------- help, data

ushort TView::getHelpCtx()
{
    if (state & sfDragging) return hcDragging;
    return helpCtx;
}

bool TView::valid(ushort) { return true; }
ushort TView::dataSize() { return 0; }
void TView::getData(void*) {}
void TView::setData(void*) {}
void TView::awaken() {}

void TView::getLinks(std::vector<TView*>&) const {}
void TView::unlink(TView*) {}

// ---------------------------------------------------------------- drawing

void TView::hide()
{
    if (state & sfVisible) setState(sfVisible, false);
}

void TView::show()
{
    if (!(state & sfVisible)) setState(sfVisible, true);
}

void TView::draw()
{
    TDrawBuffer b;
    // One row of blanks in palette colour 1, repeated down the view by writeLine.
    b.moveChar(0, ' ', getColor(1), static_cast<ushort>(std::min(size.x, maxViewWidth)));
    writeLine(0, 0, size.x, size.y, b);
}

void TView::drawView()
{
    if (exposed()) {
        draw();
        drawCursor();
    }
}

// A view is exposed when it and all its owners are visible and the top-most
// owner is on screen.
bool TView::exposed()
{
    TView* v = this;
    // Visibility is checked for the view and every owner; only the top-most one is asked for
    // sfExposed.
    for (; v->owner; v = v->owner)
        if (!(v->state & sfVisible)) return false;
    return (v->state & sfVisible) && (v->state & sfExposed);
}

void TView::drawHide(TView* lastView)
{
    drawCursor();
    // Hiding repaints the views behind the area, including the shadow when there is one.
    drawUnderView((state & sfShadow) != 0, lastView);
}

void TView::drawShow(TView* lastView)
{
    drawView();
    if (state & sfShadow) drawUnderView(true, lastView);
}

void TView::drawUnderRect(TRect& r, TView* lastView)
{
    if (!owner) return;
    TRect saveClip = owner->clip;
    // The owner's clip is narrowed to r only while the views behind this one, up to lastView,
    // repaint, and is then restored.
    owner->clip.intersect(r);
    owner->drawSubViews(nextView(), lastView);
    owner->clip = saveClip;
}

void TView::drawUnderView(bool doShadow, TView* lastView)
{
    TRect r = getBounds();
    if (doShadow) r.b += shadowSize;
    drawUnderRect(r, lastView);
}

ushort TView::getColor(ushort color)
{
    // Two palette indices in one word, each mapped on its own: 0x0503 gives mapColor(3) in the low
    // byte and mapColor(5) in the high byte, and a high byte of 0 stays 0.
    ushort hi = color >> 8, lo = color & 0xFF;
    ushort res = mapColor(static_cast<uchar>(lo));
    if (hi) res |= static_cast<ushort>(mapColor(static_cast<uchar>(hi)) << 8);
    return res;
}

TPalette& TView::getPalette() const
{
    static TPalette empty;
    return empty;
}

uchar TView::mapColor(uchar color)
{
    if (color == 0) return errorAttr;
    TView* cur = this;
    // Each non-empty palette up the owner chain re-maps the index, and empty palettes pass it on
    // unchanged. Index 0, an index past a palette's size or a 0 entry yields errorAttr.
    do {
        TPalette& p = cur->getPalette();
        if (p.size() != 0) {
            if (color > p.size()) return errorAttr;
            color = p[color];
            if (color == 0) return errorAttr;
        }
        cur = cur->owner;
    } while (cur);
    return color;
}

void TView::writeBuf(int x, int y, int w, int h, const TScreenCell* b)
{
    for (int i = 0; i < h; ++i) TViewWriter::writeRow(this, x, y + i, w, b + static_cast<size_t>(i) * w);
}

void TView::writeBuf(int x, int y, int w, int h, const TDrawBuffer& b)
{
    if (w <= 0) return;
    // All rows come from one draw buffer, so the width is capped at maxViewWidth and the row count
    // at maxViewWidth / w.
    w = std::min(w, maxViewWidth);
    writeBuf(x, y, w, std::min(h, maxViewWidth / w), b.data);
}

void TView::writeLine(int x, int y, int w, int h, const TScreenCell* b)
{
    for (int i = 0; i < h; ++i) TViewWriter::writeRow(this, x, y + i, w, b);
}

void TView::writeLine(int x, int y, int w, int h, const TDrawBuffer& b)
{
    writeLine(x, y, std::min(w, maxViewWidth), h, b.data);
}

void TView::writeChar(int x, int y, char c, uchar color, int count)
{
    if (count <= 0) return;
    TDrawBuffer b;
    int n = std::min(count, maxViewWidth);
    // color is a palette index, mapped before use; count is capped at maxViewWidth.
    b.moveChar(0, c, mapColor(color), static_cast<ushort>(n));
    writeLine(x, y, n, 1, b);
}

void TView::writeStr(int x, int y, std::string_view str, uchar color)
{
    if (str.empty()) return;
    TDrawBuffer b;
    ushort n = b.moveStr(0, str, mapColor(color));
    writeLine(x, y, n, 1, b);
}

// ---------------------------------------------------------------- cursor

void TView::blockCursor() { setState(sfCursorIns, true); }
void TView::normalCursor() { setState(sfCursorIns, false); }
void TView::showCursor() { setState(sfCursorVis, true); }
void TView::hideCursor() { setState(sfCursorVis, false); }

void TView::setCursor(int x, int y)
{
    cursor = {x, y};
    drawCursor();
}

void TView::drawCursor()
{
    if (state & sfFocused) resetCursor();
}

// Places the hardware cursor at this view's cursor when the view is focused,
// shows a cursor, and the cell is not covered by a view in front.
void TView::resetCursor()
{
    if ((state & (sfVisible | sfCursorVis | sfFocused)) != (sfVisible | sfCursorVis | sfFocused) ||
        !getExtent().contains(cursor) || !exposed()) {
        TScreen::cursorShape = TCursorShape::hidden;
        return;
    }
    TPoint p = cursor;
    TView* v = this;
    // Climbs owner by owner, turning p into each owner's coordinates. The cursor is hidden when it
    // falls outside an owner or under a visible sibling in front (first() up to v), and the top
    // view's origin then gives the screen position.
    while (v->owner) {
        p += v->origin;
        TGroup* g = v->owner;
        if (!g->getExtent().contains(p)) {
            TScreen::cursorShape = TCursorShape::hidden;
            return;
        }
        for (TView* s = g->first(); s && s != v; s = s->next)
            if ((s->state & sfVisible) && s->getBounds().contains(p)) {
                TScreen::cursorShape = TCursorShape::hidden;
                return;
            }
        v = g;
    }
    p += v->origin;
    TScreen::cursorPos = p;
    TScreen::cursorShape = (state & sfCursorIns) ? TCursorShape::block : TCursorShape::underline;
}

// ---------------------------------------------------------------- events

void TView::clearEvent(TEvent& event)
{
    event.what = evNothing;
    // infoPtr records the view that consumed the event, which message() returns.
    event.message.infoPtr = this;
}

bool TView::eventAvail()
{
    TView* top = this;
    while (top->owner) top = top->owner;
    // Only the top-most view reads the event queue; all others ask it.
    if (top == this) return TEventQueue::eventPending();
    return top->eventAvail();
}

void TView::getEvent(TEvent& event)
{
    // Events are fetched and posted through the owner chain; an unowned TView leaves the event as
    // it is.
    if (owner) owner->getEvent(event);
}

void TView::handleEvent(TEvent& event)
{
    if (event.what == evMouseDown) {
        // A press on an unselected, enabled, selectable view focuses it; the press is consumed
        // unless focusing succeeds and the view has ofFirstClick.
        if (!(state & (sfSelected | sfDisabled)) && (options & ofSelectable))
            if (!focus() || !(options & ofFirstClick)) clearEvent(event);
    }
}

void TView::putEvent(TEvent& event)
{
    if (owner) owner->putEvent(event);
}

void TView::keyEvent(TEvent& event)
{
    do {
        getEvent(event);
    } while (event.what != evKeyDown);
}

bool TView::mouseEvent(TEvent& event, ushort mask)
{
    do {
        getEvent(event);
    } while (!(event.what & (mask | evMouseUp)));
    // False on the button's release; callers loop on this to track the mouse.
    return event.what != evMouseUp;
}

// ---------------------------------------------------------------- commands

bool TView::commandEnabled(ushort command) { return command > 255 || curCommandSet.has(command); }

void TView::disableCommands(TCommandSet& commands)
{
    TCommandSet before = curCommandSet;
    curCommandSet.disableCmd(commands);
    // commandSetChanged is set only by a real change and is never cleared here.
    commandSetChanged = commandSetChanged || before != curCommandSet;
}

void TView::enableCommands(TCommandSet& commands)
{
    TCommandSet before = curCommandSet;
    curCommandSet.enableCmd(commands);
    commandSetChanged = commandSetChanged || before != curCommandSet;
}

void TView::disableCommand(ushort command)
{
    TCommandSet s;
    s.enableCmd(command);
    disableCommands(s);
}

void TView::enableCommand(ushort command)
{
    TCommandSet s;
    s.enableCmd(command);
    enableCommands(s);
}

void TView::getCommands(TCommandSet& commands) { commands = curCommandSet; }

void TView::setCommands(TCommandSet& commands)
{
    commandSetChanged = commandSetChanged || curCommandSet != commands;
    curCommandSet = commands;
}

void TView::setCmdState(TCommandSet& commands, bool enable)
{
    if (enable)
        enableCommands(commands);
    else
        disableCommands(commands);
}

// ---------------------------------------------------------------- modal

void TView::endModal(ushort command)
{
    if (TView* top = TopView()) top->endModal(command);
}

ushort TView::execute() { return cmCancel; }

TView* TView::TopView()
{
    // A running execView wins; otherwise the nearest modal view up the owner chain, or null.
    if (TheTopView) return TheTopView;
    TView* p = this;
    while (p && !(p->state & sfModal)) p = p->owner;
    return p;
}

// ---------------------------------------------------------------- state

void TView::select()
{
    if (!(options & ofSelectable)) return;
    if (options & ofTopSelect)
        makeFirst();
    else if (owner)
        owner->setCurrent(this, normalSelect);
}

void TView::setState(ushort aState, bool enable)
{
    if (enable)
        state |= aState;
    else
        state &= ~aState;
    if (!owner) return;
    // Side effects follow only when aState is exactly one of these flags; a combined mask only
    // sets or clears the bits, as does a view without an owner.
    switch (aState) {
    case sfVisible:
        // While the owner is exposed, sfExposed follows sfVisible. A selectable view's change
        // makes the owner pick its current view again.
        if (owner->state & sfExposed) setState(sfExposed, enable);
        if (enable)
            drawShow(nullptr);
        else
            drawHide(nullptr);
        if (options & ofSelectable) owner->resetCurrent();
        break;
    case sfCursorVis:
    case sfCursorIns:
        drawCursor();
        break;
    case sfShadow:
        drawUnderView(true, nullptr);
        break;
    case sfFocused:
        resetCursor();
        // The owner is told synchronously which view gained or lost focus.
        message(owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
        break;
    default:
        break;
    }
}

bool TView::focus()
{
    bool result = true;
    // An already selected or modal view reports success. Otherwise the owner is focused first, and
    // the owner's current view, when it has ofValidate, must accept cmReleasedFocus before this
    // one is selected.
    if (!(state & (sfSelected | sfModal))) {
        if (owner) {
            result = owner->focus();
            if (result) {
                if (!owner->current || !(owner->current->options & ofValidate) ||
                    owner->current->valid(cmReleasedFocus))
                    select();
                else
                    return false;
            }
        }
    }
    return result;
}

// ---------------------------------------------------------------- Z-order

TView* TView::nextView()
{
    if (!owner || this == owner->last) return nullptr;
    return next;
}

TView* TView::prevView()
{
    if (!owner || this == owner->first()) return nullptr;
    return prev();
}

TView* TView::prev()
{
    TView* res = this;
    while (res->next != this) res = res->next;
    return res;
}

void TView::makeFirst() { putInFrontOf(owner ? owner->first() : nullptr); }

void TView::putInFrontOf(TView* target)
{
    // Nothing to do when there is no owner, target is this view, the view already stands right in
    // front of target, or target belongs to another group; a hidden view is only relinked.
    if (!owner || target == this || target == nextView() || (target && target->owner != owner)) return;
    if (!(state & sfVisible)) {
        owner->removeView(this);
        owner->insertView(this, target);
        return;
    }
    TView* lastView = nextView();
    TView* p = target;
    while (p && p != this) p = p->nextView();
    if (!p) lastView = target;
    state &= ~sfVisible;
    if (lastView == target) drawHide(lastView);
    owner->removeView(this);
    owner->insertView(this, target);
    state |= sfVisible;
    if (lastView != target) drawShow(lastView);
    if (options & ofSelectable) owner->resetCurrent();
}

void postMessage(TView* view, ushort what, ushort command, void* infoPtr)
{
    TEvent event;
    event.what = what;
    event.message.command = command;
    event.message.infoPtr = infoPtr;
    // Queued through the owner chain to be handled later; message() below delivers at once.
    view->putEvent(event);
}

void* message(TView* receiver, ushort what, ushort command, void* infoPtr)
{
    if (!receiver) return nullptr;
    TEvent event;
    event.what = what;
    event.message.command = command;
    event.message.infoPtr = infoPtr;
    receiver->handleEvent(event);
    // Returns the handler's infoPtr, set by clearEvent, when some view consumed the event,
    // otherwise null.
    if (event.what == evNothing) return event.message.infoPtr;
    return nullptr;
}
