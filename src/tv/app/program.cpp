/*
 * Root group of the text-mode application. It sizes itself to the screen, creates the desktop,
 * status line and menu bar through the factory functions given at construction, and publishes them
 * and itself through static pointers. Events come from one pending slot first, then from the mouse
 * and keyboard queues, with idle work and a screen flush while nothing arrives. The status line
 * sees key presses, and clicks on itself, before normal routing. A screen mode change re-derives
 * the palette, shadow and markers and resizes every view.
 */
#include "tv/app/program.h"

#include "tv/menus/menubar.h"
#include "tv/menus/statusline.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"
#include "tv/views/eventqueue.h"
#include "tv/views/palettes.h"
#include "tv/views/screen.h"

#include <stdexcept>

TProgram* TProgram::application = nullptr;
TStatusLine* TProgram::statusLine = nullptr;
TMenuBar* TProgram::menuBar = nullptr;
TDeskTop* TProgram::deskTop = nullptr;
int TProgram::appPalette = apColor;
TEvent TProgram::pending;
bool TProgram::memoryLow = false;

// The screen must exist before the group is sized to it: without a backend
// installed by the caller, the real terminal is opened.
TRect TProgram::screenRect()
{
    if (!TScreen::backend()) {
        std::string error;
        auto b = createTerminalBackend(error);
        if (!b) throw std::runtime_error(error);
        TScreen::setBackend(std::move(b));
    }
    return TRect(0, 0, TScreen::screenWidth, TScreen::screenHeight);
}

// screenRect runs in the member initializer, so a screen exists before TGroup takes its bounds
// from it.
TProgram::TProgram() : TProgInit(nullptr, nullptr, nullptr), TGroup(screenRect())
{
    application = this;
    // The palette and shadow settings are chosen before any view is created or drawn.
    initScreen();
    state = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
    options = 0;
    TEventQueue::clear();
    pending.what = evNothing;
    // Each factory gets the whole extent and trims its own rows; a factory may return null, which
    // leaves its static pointer null.
    if (createDeskTop && (deskTop = createDeskTop(getExtent())) != nullptr) insert(deskTop);
    if (createStatusLine && (statusLine = createStatusLine(getExtent())) != nullptr) insert(statusLine);
    if (createMenuBar && (menuBar = createMenuBar(getExtent())) != nullptr) insert(menuBar);
}

TProgram::~TProgram()
{
    // Only the static pointers are cleared here.
    deskTop = nullptr;
    statusLine = nullptr;
    menuBar = nullptr;
    if (application == this) application = nullptr;
}

void TProgram::shutDown()
{
    // Cleared before TGroup::shutDown, so the statics never point at views it has destroyed.
    statusLine = nullptr;
    menuBar = nullptr;
    deskTop = nullptr;
    TGroup::shutDown();
    if (application == this) application = nullptr;
}

// With no desktop, focus may always move; otherwise a desktop view can refuse cmReleasedFocus.
bool TProgram::canMoveFocus() { return !deskTop || deskTop->valid(cmReleasedFocus); }

ushort TProgram::executeDialog(TDialog* pD, void* data)
{
    // cmCancel is the answer when the dialog fails validView; data is copied back only for a
    // result other than cmCancel.
    ushort c = cmCancel;
    if (validView(pD)) {
        if (data) pD->setData(data);
        c = deskTop->execView(pD);
        if (c != cmCancel && data) pD->getData(data);
        // The dialog is destroyed whatever the result.
        TObject::destroy(pD);
    }
    return c;
}

bool TProgram::eventPending() { return pending.what != evNothing || TEventQueue::eventPending(); }

void TProgram::flushScreen()
{
    // The cursor follows the focused view at the end of the chain of current views.
    TView* v = this;
    // Follows current down through nested groups to the innermost focused view.
    while (auto* g = dynamic_cast<TGroup*>(v)) {
        if (!g->current) break;
        v = g->current;
    }
    // The cursor is hidden first; only a focused view below the application can show it again
    // through resetCursor.
    TScreen::cursorShape = TCursorShape::hidden;
    if (v != this) v->resetCursor();
    TScreen::flush();
}

void TProgram::fetchEvent(TEvent& event)
{
    event.what = evNothing;
    // A put-back event is delivered before any new input, and only one is held.
    if (pending.what != evNothing) {
        event = pending;
        pending.what = evNothing;
        return;
    }
    // A pending resize is applied before input is read, so event coordinates fit the new size.
    if (TEventQueue::takeResize()) screenResized();
    event.getMouseEvent();
    // Mouse events are taken before key events.
    if (event.what == evNothing) event.getKeyEvent();
}

void TProgram::getEvent(TEvent& event)
{
    fetchEvent(event);
    if (event.what == evNothing) {
        // Idle work runs once before sleeping, so the status line and command-set updates are on
        // screen.
        idle();
        fetchEvent(event);
    }
    if (event.what == evNothing) {
        // Nothing to do: show the screen and sleep until input, the next
        // mouse repeat, or the idle timeout.
        flushScreen();
        // On a timeout the event stays evNothing.
        if (TEventQueue::waitForInput(idleTimeoutMs)) fetchEvent(event);
    }
    if (statusLine) {
        // Key presses always reach the status line first, and mouse presses reach it when it is
        // the view firstThat finds under the mouse, so its hot keys work whichever view has focus.
        if ((event.what & evKeyDown) ||
            ((event.what & evMouseDown) && firstThat([&](TView* p) { return p->containsMouse(event); }) ==
                                               static_cast<TView*>(statusLine)))
            static_cast<TView*>(statusLine)->handleEvent(event);
    }
}

int TProgram::processPendingEvents()
{
    int n = 0;
    for (;;) {
        // Each pass applies a resize first; the loop ends when nothing is waiting, and idle work
        // and one flush follow.
        if (TEventQueue::takeResize()) screenResized();
        if (!eventPending()) break;
        // Through the virtual getEvent, so that what an application adds
        // there (help on F1) happens here too.
        TEvent e;
        getEvent(e);
        // Only real events are handled and counted.
        if (e.what != evNothing) {
            handleEvent(e);
            ++n;
        }
    }
    idle();
    flushScreen();
    return n;
}

TPalette& TProgram::getPalette() const
{
    // The three palettes are built once and shared by every call.
    static TPalette color(cpAppColor, cpAppSize);
    static TPalette blackwhite(cpAppBlackWhite, cpAppSize);
    static TPalette monochrome(cpAppMonochrome, cpAppSize);
    switch (appPalette) {
    case apBlackWhite: return blackwhite;
    case apMonochrome: return monochrome;
    default: return color;
    }
}

void TProgram::handleEvent(TEvent& event)
{
    if (event.what == evKeyDown) {
        // Alt-1 to Alt-9 select the desktop window of that number; the key is consumed only when
        // some window answered the broadcast.
        char c = getAltChar(event.keyDown.keyCode);
        if (c >= '1' && c <= '9') {
            if (message(deskTop, evBroadcast, cmSelectWindowNum, reinterpret_cast<void*>(static_cast<long>(c - '0'))))
                clearEvent(event);
        }
    }
    TGroup::handleEvent(event);
    // cmQuit is checked after the group, so a view may handle it first; otherwise the modal loop
    // ends with cmQuit.
    if (event.what == evCommand && event.message.command == cmQuit) {
        endModal(cmQuit);
        clearEvent(event);
    }
}

void TProgram::idle()
{
    if (statusLine) statusLine->update();
    // The change is broadcast once per idle pass, however many changes happened since the last
    // one.
    if (commandSetChanged) {
        message(this, evBroadcast, cmCommandSetChanged, nullptr);
        commandSetChanged = false;
    }
}

void TProgram::initScreen()
{
    // Only the low byte of the mode is compared; a monochrome screen gets no shadows, shows
    // markers and uses the monochrome palette.
    if ((TScreen::screenMode & 0xFF) != smMono) {
        shadowSize = {2, 1};
        showMarkers = false;
        appPalette = (TScreen::screenMode & 0xFF) == smBW80 ? apBlackWhite : apColor;
    } else {
        shadowSize = {0, 0};
        showMarkers = true;
        appPalette = apMonochrome;
    }
}

void TProgram::outOfMemory() {}

void TProgram::putEvent(TEvent& event) { pending = event; }

void TProgram::run() { execute(); }

TWindow* TProgram::insertWindow(TWindow* pWin)
{
    if (validView(pWin)) {
        if (canMoveFocus()) {
            deskTop->insert(pWin);
            return pWin;
        }
        TObject::destroy(pWin);
    }
    return nullptr;
}

void TProgram::setScreenMode(ushort mode)
{
    TScreen::setVideoMode(mode);
    initScreen();
    TRect r(0, 0, TScreen::screenWidth, TScreen::screenHeight);
    changeBounds(r);
    // Turning sfExposed off and on again makes the views recompute their exposed state after the
    // bounds change.
    setState(sfExposed, false);
    setState(sfExposed, true);
    redraw();
}

void TProgram::screenResized()
{
    TScreen::updateSize();
    // The current mode is set again, so the palette and bounds follow the new size.
    setScreenMode(TScreen::screenMode);
}

TView* TProgram::validView(TView* p)
{
    if (!p) return nullptr;
    // In low memory, or when the view refuses cmValid, the view is destroyed here, so a caller
    // must not use it after a null result.
    if (lowMemory()) {
        TObject::destroy(p);
        outOfMemory();
        return nullptr;
    }
    if (!p->valid(cmValid)) {
        TObject::destroy(p);
        return nullptr;
    }
    return p;
}

TStatusLine* TProgram::initStatusLine(TRect r)
{
    // The bottom row; items with empty text act only as key bindings.
    r.a.y = r.b.y - 1;
    return new TStatusLine(r, *new TStatusDef(0, 0xFFFF) + *new TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit) +
                                  *new TStatusItem("", kbF10, cmMenu) + *new TStatusItem("", kbAltF3, cmClose) +
                                  *new TStatusItem("", kbF5, cmZoom) + *new TStatusItem("", kbCtrlF5, cmResize));
}

TMenuBar* TProgram::initMenuBar(TRect r)
{
    // The top row, with no menu.
    r.b.y = r.a.y + 1;
    return new TMenuBar(r, static_cast<TMenu*>(nullptr));
}

TDeskTop* TProgram::initDeskTop(TRect r)
{
    // The rows between the menu bar and the status line.
    r.a.y++;
    r.b.y--;
    return new TDeskTop(r);
}
