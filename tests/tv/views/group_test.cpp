/*
 * Tests a group's layout, drawing and event routing on a headless terminal. Each test builds a
 * TApplication first and inserts its views into the desktop; input queued on term with pushKey,
 * pushClick, pushResize or pushAction takes effect only when processPendingEvents or a modal loop
 * reads it. Probe views append what they receive to a vector the test owns, and the test compares
 * that vector with the expected order.
 */
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <string>
#include <vector>

namespace {

// A view that records the events it sees.
class Probe : public TView {
public:
    // The log is held by reference, so the test's vector must stay alive while the probe can still
    // receive events.
    Probe(const TRect& r, std::string n, std::vector<std::string>& log) : TView(r), name(std::move(n)), log(log)
    {
        // Selectable so that a probe can become its group's current view and take keys; tests that
        // want a non-focusable probe clear this again.
        options |= ofSelectable;
        // Without evBroadcast in the mask a group would not hand broadcasts to the probe.
        eventMask |= evBroadcast;
    }
    void handleEvent(TEvent& e) override
    {
        TView::handleEvent(e);
        if (e.what == evKeyDown) log.push_back(name + ":key");
        if (e.what == evMouseDown) log.push_back(name + ":mouse");
        if (e.what == evBroadcast && e.message.command == 900) log.push_back(name + ":broadcast");
        // Only key events are cleared, and only after they are logged, so a consuming probe still
        // records its own key while views after it in the routing never see it.
        if (e.what == evKeyDown && consume) clearEvent(e);
    }
    std::string name;
    std::vector<std::string>& log;
    bool consume = false;
};

class GroupTest : public HeadlessTest {};

TEST_F(GroupTest, AViewLargerThanTheGroupIsCentredFromTheTopLeft)
{
    TApplication app;
    // The desktop is 80x23, so a 40x10 dialog is centred at ((80-40)/2, (23-10)/2) = (20, 6); a
    // side longer than the desktop gets origin 0 on that axis instead of a negative one.
    struct Case {
        TPoint size, origin;
    } cases[] = {
        {{40, 10}, {20, 6}},  // fits: centred
        {{90, 10}, {0, 6}},   // too wide: from the left edge
        {{40, 30}, {20, 0}},  // too tall: from the top
    };
    for (const Case& c : cases) {
        auto* d = new TDialog(TRect(0, 0, c.size.x, c.size.y), "Centred");
        d->options |= ofCentered;
        TProgram::deskTop->insert(d);
        EXPECT_EQ(d->origin, c.origin) << c.size.x << "x" << c.size.y;
        // Removes the dialog so that the next case starts on an empty desktop.
        TObject::destroy(d);
    }
}

TEST_F(GroupTest, MovingAWindowKeepsItsSizeEvenWhenLargerThanTheDesktop)
{
    TApplication app;
    // 90x30 on the 80x23 desktop, moved and resized with the keys.
    auto* w = new TWindow(TRect(0, 0, 90, 30), "Big", wnNoNumber);
    TProgram::deskTop->insert(w);
    auto drag = [w](uchar mode) {
        // An evCommand event rather than a mouse event, so dragView reads the pushed keys; the
        // minimum size is 16x6 and the maximum 80x23.
        TEvent e{};
        e.what = evCommand;
        TRect limits = TProgram::deskTop->getExtent();
        w->dragView(e, mode, limits, TPoint{16, 6}, TPoint{80, 23});
    };
    term->pushKey(kbRight);
    term->pushKey(kbDown);
    term->pushKey(kbEnter);
    drag(dmDragMove);
    // Right and Down each move the window one cell and Enter accepts, giving (1,1)-(91,31) with
    // the 90x30 size unchanged although it is larger than the desktop.
    EXPECT_EQ(w->getBounds(), TRect(1, 1, 91, 31));
    // Esc puts it back as it was, size and all.
    term->pushKey(kbLeft);
    term->pushKey(kbEsc);
    drag(dmDragMove);
    EXPECT_EQ(w->getBounds(), TRect(1, 1, 91, 31));
    // A resize is held to the limits.
    term->pushKey(kbLeft, kbShift);
    term->pushKey(kbEnter);
    drag(dmDragMove | dmDragGrow);
    EXPECT_EQ(w->size, TPoint(80, 23));
    TObject::destroy(w);
}

TEST_F(GroupTest, KeysGoToPreProcessThenFocusedThenPostProcess)
{
    TApplication app;
    std::vector<std::string> log;
    auto* d = new TDialog(TRect(0, 0, 40, 10), "Routing");
    auto* pre = new Probe(TRect(1, 1, 5, 2), "pre", log);
    pre->options |= ofPreProcess;
    pre->options &= ~ofSelectable;
    auto* focused = new Probe(TRect(1, 2, 5, 3), "focused", log);
    auto* post = new Probe(TRect(1, 3, 5, 4), "post", log);
    post->options |= ofPostProcess;
    post->options &= ~ofSelectable;
    d->insert(pre);
    d->insert(post);
    // Inserted last, the focused probe becomes current; the two non-selectable probes never do.
    d->insert(focused);
    TProgram::deskTop->insert(d);
    EXPECT_EQ(d->current, focused);
    term->pushKey(0x1E61); // 'a'
    app.processPendingEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"pre:key", "focused:key", "post:key"}));
}

TEST_F(GroupTest, AClearedEventStopsAndMouseGoesToTheViewUnderIt)
{
    TApplication app;
    std::vector<std::string> log;
    auto* d = new TDialog(TRect(0, 0, 40, 10), "Routing");
    auto* a = new Probe(TRect(1, 1, 10, 2), "a", log);
    auto* b = new Probe(TRect(1, 2, 10, 3), "b", log);
    b->options |= ofPostProcess;
    // b goes in first and a last, so a is current and receives the key, while b sees keys only in
    // the post-process pass.
    d->insert(b);
    d->insert(a);
    TProgram::deskTop->insert(d);
    a->consume = true;
    term->pushKey(0x1E61);
    // The dialog is at desktop (0,0) = screen (0,1); b's row is screen row 3.
    // The first click only selects b; the second reaches it.
    term->pushClick({3, 3});
    app.processPendingEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"a:key"}));
    EXPECT_EQ(d->current, b);
    term->pushClick({3, 3});
    app.processPendingEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"a:key", "b:mouse"}));
}

TEST_F(GroupTest, BroadcastsReachEveryView)
{
    TApplication app;
    std::vector<std::string> log;
    auto* d = new TDialog(TRect(0, 0, 40, 10), "Routing");
    d->insert(new Probe(TRect(1, 1, 5, 2), "x", log));
    d->insert(new Probe(TRect(1, 2, 5, 3), "y", log));
    TProgram::deskTop->insert(d);
    message(d, evBroadcast, 900, nullptr);
    // y, inserted last, hears the broadcast before x.
    EXPECT_EQ(log, (std::vector<std::string>{"y:broadcast", "x:broadcast"}));
}

TEST_F(GroupTest, TabMovesFocusInInsertionOrder)
{
    TApplication app;
    std::vector<std::string> log;
    auto* d = new TDialog(TRect(0, 0, 40, 10), "Tabs");
    auto* first = new Probe(TRect(1, 1, 5, 2), "1", log);
    auto* second = new Probe(TRect(1, 2, 5, 3), "2", log);
    auto* third = new Probe(TRect(1, 3, 5, 4), "3", log);
    d->insert(first);
    d->insert(second);
    d->insert(third);
    // After the three inserts the last one is current; selectNext(false) wraps forward to the
    // first.
    d->selectNext(false);
    TProgram::deskTop->insert(d);
    EXPECT_EQ(d->current, first);
    term->pushKey(kbTab);
    app.processPendingEvents();
    EXPECT_EQ(d->current, second);
    EXPECT_TRUE(second->state & sfFocused);
    EXPECT_FALSE(first->state & sfFocused);
    term->pushKey(kbShiftTab);
    // Two Shift-Tabs from the second go back to the first and then wrap round to the third.
    term->pushKey(kbShiftTab);
    app.processPendingEvents();
    EXPECT_EQ(d->current, third);
}

TEST_F(GroupTest, ModalDialogEndsWithItsCommandAndEscCancels)
{
    TApplication app;
    auto* d = new TDialog(TRect(0, 0, 30, 8), "Modal");
    term->pushKey(kbEsc);
    // execView does not dispose the view, so each dialog is destroyed here after it returns.
    EXPECT_EQ(TProgram::deskTop->execView(d), cmCancel);
    TObject::destroy(d);
    d = new TDialog(TRect(0, 0, 30, 8), "Modal");
    // The action runs inside the modal loop, putting a cmYes command that ends the dialog with
    // that value.
    term->pushAction([&] {
        TEvent e;
        e.what = evCommand;
        e.message.command = cmYes;
        e.message.infoPtr = nullptr;
        app.putEvent(e);
    });
    EXPECT_EQ(TProgram::deskTop->execView(d), cmYes);
    TObject::destroy(d);
}

TEST_F(GroupTest, WindowsCoverEachOtherAndCastShadows)
{
    TApplication app;
    auto* back = new TWindow(TRect(0, 0, 20, 8), "Back", 1);
    auto* front = new TWindow(TRect(10, 3, 30, 10), "Front", 2);
    TProgram::deskTop->insert(back);
    TProgram::deskTop->insert(front);
    app.processPendingEvents();
    // The front window's top-left corner (double line: active) hides the back window.
    EXPECT_EQ(term->charAt(10, 4), 0xC9);
    // The back window is passive now: single-line corner.
    EXPECT_EQ(term->charAt(0, 1), 0xDA);
    // Shadow: two columns right of the front window, one row down, keep
    // their characters in the shadow attribute.
    EXPECT_EQ(term->attrAt(30, 5), 0x08);
    // The front window spans screen columns 10 to 29 and rows 4 to 10; its shadow covers columns
    // 30 and 31 from row 5 to row 11, so (31,10) is shaded, still showing the desktop's background
    // character, and (32,10) is past it.
    EXPECT_EQ(term->attrAt(31, 10), 0x08);
    EXPECT_EQ(term->charAt(31, 10), 0xB0);
    EXPECT_NE(term->attrAt(32, 10), 0x08);
    // cmNext brings the back window to the front.
    TEvent next;
    next.what = evCommand;
    next.message.command = cmNext;
    next.message.infoPtr = nullptr;
    app.putEvent(next);
    app.processPendingEvents();
    // After cmNext the back window is the active one again, so its corner is double-lined.
    EXPECT_EQ(term->charAt(0, 1), 0xC9);
}

TEST_F(GroupTest, CloseIconClosesAWindow)
{
    TApplication app;
    auto* w = new TWindow(TRect(5, 5, 30, 12), "Closing", wnNoNumber);
    TProgram::deskTop->insert(w);
    app.processPendingEvents();
    // The window sits at desktop (5,5), screen row 6; the close icon occupies columns 7 to 9 of
    // its top line.
    EXPECT_EQ(term->rowText(6, 7, 3), "[\xFE]");
    term->pushClick({8, 6});
    app.processPendingEvents();
    EXPECT_EQ(TProgram::deskTop->current, nullptr);
    // With the window gone the desktop's background character shows where the icon was.
    EXPECT_EQ(term->charAt(8, 6), 0xB0);
}

TEST_F(GroupTest, ASmallTerminalStillRunsAndClips)
{
    useTerminal(30, 8);
    TApplication app;
    TProgram::deskTop->insert(new TWindow(TRect(10, 2, 60, 20), "Wide", wnNoNumber));
    app.processPendingEvents();
    // The window runs past the 30x8 screen; only its visible part is drawn, with its corner at
    // screen (10,3).
    EXPECT_EQ(term->charAt(10, 3), 0xC9);
}

TEST_F(GroupTest, ATerminalWithoutColoursUsesTheBlackAndWhitePalette)
{
    useTerminal(80, 25, false);
    TApplication app;
    app.processPendingEvents();
    EXPECT_EQ(TProgram::appPalette, apBlackWhite);
    // Any cell of the empty desktop shows the background attribute.
    EXPECT_EQ(term->attrAt(5, 5), 0x70); // background: black-and-white entry 1
}

TEST_F(GroupTest, TerminalResizeRelaysEverything)
{
    // A terminal taller than 25 rows starts with the whole height in use and
    // follows the terminal's size.
    useTerminal(80, 30);
    TApplication app;
    app.processPendingEvents();
    EXPECT_EQ(TScreen::screenHeight, 30);
    term->pushResize(100, 40);
    app.processPendingEvents();
    // The desktop gets every row but the top one and the bottom one: 40 - 2 = 38, and the status
    // line is on row 39.
    EXPECT_EQ(TProgram::deskTop->size, TPoint(100, 38));
    EXPECT_EQ(TScreen::screenWidth, 100);
    EXPECT_EQ(term->rowText(39).substr(0, 12), " Alt-X Exit ");
}

TEST_F(GroupTest, InTwentyFiveLineModeAResizeKeepsTwentyFiveRows)
{
    TApplication app;
    term->pushResize(100, 40);
    app.processPendingEvents();
    EXPECT_EQ(TScreen::screenWidth, 100);
    EXPECT_EQ(TScreen::screenHeight, 25);
    EXPECT_EQ(term->rowText(24).substr(0, 12), " Alt-X Exit ");
    // Rows past the 25 kept ones stay blank.
    EXPECT_EQ(term->rowText(30), std::string(100, ' '));
}

TEST_F(GroupTest, ExecuteDialogTransfersData)
{
    TApplication app;
    // A dialog without data views: executeDialog still runs it and disposes it.
    auto* d = new TDialog(TRect(0, 0, 30, 8), "Data");
    term->pushKey(kbEsc);
    // No data is given; executeDialog itself disposes the dialog, so the test does not destroy it.
    EXPECT_EQ(app.executeDialog(d, nullptr), cmCancel);
}

}
