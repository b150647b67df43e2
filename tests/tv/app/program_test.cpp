/*
 * Tests a TApplication subclass on a headless terminal. SampleApp builds a two-menu bar and a
 * status line with two help-context ranges, and keeps in last each command from cmOne to cmOff, or
 * cmHelp, that the base class leaves pending. Each test queues keys, mouse events or actions on
 * term, then lets processPendingEvents dispatch them. It then checks screen rows, attributes or
 * last. Commands are disabled through the static TView::disableCommand, either before the
 * application exists or while it runs.
 */
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/menus/menubar.h"
#include "tv/menus/menubox.h"
#include "tv/menus/statusline.h"
#include "tv/views/desktop.h"
#include "tv/views/window.h"

#include <vector>

namespace {

const ushort cmOne = 100, cmTwo = 101, cmOff = 102;

class SampleApp : public TApplication {
public:
    // TProgInit is given the three factory functions that build the status line, the menu bar and
    // the desktop from the screen's rectangle.
    SampleApp() : TProgInit(&SampleApp::initStatusLine, &SampleApp::initMenuBar, &TApplication::initDeskTop) {}
    static TMenuBar* initMenuBar(TRect r)
    {
        // The bar keeps only the top row of the rectangle.
        r.b.y = r.a.y + 1;
        // File holds One, a separator, Two and Off, and Window holds Zoom. Two has no hot key, and
        // the last number of each item is its help context.
        return new TMenuBar(r, *new TSubMenu("~F~ile", kbAltF, 20) +
                                   *new TMenuItem("~O~ne", cmOne, kbF3, 30, "F3") + newLine() +
                                   *new TMenuItem("~T~wo", cmTwo, kbNoKey, 31) +
                                   *new TMenuItem("O~f~f", cmOff, kbF4, 32, "F4") +
                                   *new TSubMenu("~W~indow", kbAltW) + *new TMenuItem("~Z~oom", cmZoom, kbF5, 40, "F5"));
    }
    static TStatusLine* initStatusLine(TRect r)
    {
        // The status line keeps only the bottom row.
        r.a.y = r.b.y - 1;
        // The first definition applies to help contexts 0 to 99 and the second to 100 to 200. The
        // item with empty text binds F10 to cmMenu without showing anything.
        return new TStatusLine(r, *new TStatusDef(0, 99) + *new TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit) +
                                      *new TStatusItem("~F4~ Off", kbF4, cmOff) +
                                      *new TStatusItem("", kbF10, cmMenu) +
                                      *new TStatusDef(100, 200) + *new TStatusItem("~F1~ Help", kbF1, cmHelp));
    }
    void handleEvent(TEvent& event) override
    {
        TApplication::handleEvent(event);
        // Checked after the base class has run, so a command it cleared (what becomes evNothing)
        // is not recorded.
        if (event.what == evCommand &&
            ((event.message.command >= cmOne && event.message.command <= cmOff) || event.message.command == cmHelp)) {
            last = event.message.command;
            // Clearing stops the command from going further once it is recorded.
            clearEvent(event);
        }
    }
    ushort last = 0;
};

class ProgramTest : public HeadlessTest {};

TEST_F(ProgramTest, DrawsMenuBarDesktopAndStatusLine)
{
    SampleApp app;
    app.processPendingEvents();
    EXPECT_EQ(term->rowText(0).substr(0, 17), "  File  Window   ");
    // Row 24 is the bottom row of the 25-row screen, where the status line sits.
    EXPECT_EQ(term->rowText(24).substr(0, 16), " Alt-X Exit  F4 ");
    EXPECT_EQ(term->charAt(5, 5), 0xB0);
    // Menu bar: normal text 0x70, hot letter 0x74 (colour palette entries 2 and 4).
    EXPECT_EQ(term->attrAt(3, 0), 0x70);
    EXPECT_EQ(term->attrAt(2, 0), 0x74);
    // Desktop background: entry 1 of the application palette.
    EXPECT_EQ(term->attrAt(5, 5), 0x71);
}

struct MenuCase {
    const char* name;
    std::vector<ushort> keys;
    ushort expected;
};

class MenuKeys : public ProgramTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuKeys, ChoosesCommand)
{
    SampleApp app;
    // All keys are queued first and dispatched in one call, so a menu opened by one key receives
    // the following ones.
    for (ushort k : GetParam().keys) term->pushKey(k);
    app.processPendingEvents();
    EXPECT_EQ(app.last, GetParam().expected);
}

// From the bar, Down opens File on One. A second Down skips the separator to Two, and Up from One
// wraps round to Off. Two Escs close the box and then leave the bar, with no command chosen.
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuKeys,
    ::testing::Values(MenuCase{"F10DownEnter", {kbF10, kbDown, kbEnter}, cmOne},
                      MenuCase{"DownSkipsSeparator", {kbF10, kbDown, kbDown, kbEnter}, cmTwo},
                      MenuCase{"UpWrapsToLast", {kbF10, kbDown, kbUp, kbEnter}, cmOff},
                      MenuCase{"AltLetterThenLetter", {kbAltF, 0x1474 /* t */}, cmTwo},
                      MenuCase{"HotKeyWithoutMenu", {kbF3}, cmOne},
                      MenuCase{"EscClosesWithoutCommand", {kbF10, kbDown, kbEsc, kbEsc}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, DisabledItemIsGreyAndCannotBeChosen)
{
    // Disabled before the application is built, so the menu box draws Off disabled from the start.
    TView::disableCommand(cmOff);
    SampleApp app;
    term->pushKey(kbF10);
    term->pushKey(kbDown);
    // The action runs in turn with the queued keys, after F10 and Down, while the File box is
    // open.
    term->pushAction([&] {
        // Box rows: frame, One, separator, Two, Off. Disabled text is palette entry 3 (0x78).
        EXPECT_EQ(term->rowText(5, 1, 12), "\xB3 Off  F4 \xB3 ");
        EXPECT_EQ(term->attrAt(4, 5), 0x78);
    });
    term->pushKey(kbUp);   // onto Off
    term->pushKey(kbEnter); // refused
    term->pushKey(kbEsc);
    term->pushKey(kbEsc);
    term->pushKey(kbF4); // the hot key of a disabled command does nothing either
    app.processPendingEvents();
    EXPECT_EQ(app.last, 0);
}

TEST_F(ProgramTest, MouseDragThroughMenus)
{
    SampleApp app;
    // Press on "File", drag down onto "Two", release.
    term->pushMouse({2, 0}, mbLeftButton);
    term->pushMouse({4, 2}, mbLeftButton);
    term->pushMouse({4, 4}, mbLeftButton);
    // A button state of 0 is the release, which chooses the item under the mouse.
    term->pushMouse({4, 4}, 0);
    app.processPendingEvents();
    EXPECT_EQ(app.last, cmTwo);
}

TEST_F(ProgramTest, StatusLineFollowsHelpContextAndGreysDisabledCommands)
{
    SampleApp app;
    app.processPendingEvents();
    EXPECT_EQ(term->rowText(24).substr(0, 18), " Alt-X Exit  F4 Of");
    // Column 16 of the bottom row lies inside the "F4 Off" item.
    EXPECT_EQ(term->attrAt(16, 24), 0x70);
    TView::disableCommand(cmOff);
    app.processPendingEvents();
    EXPECT_EQ(term->attrAt(16, 24), 0x78);
    // A window whose help context is in the second range switches the line.
    auto* w = new TWindow(TRect(5, 3, 40, 12), "Ctx", wnNoNumber);
    // 150 is in the second range, 100 to 200, so with this window on the desktop the status line
    // shows F1 Help.
    w->helpCtx = 150;
    TProgram::deskTop->insert(w);
    app.processPendingEvents();
    EXPECT_EQ(term->rowText(24).substr(0, 9), " F1 Help ");
    // Its key is live: a mouse click on the item sends the command.
    term->pushClick({3, 24});
    app.processPendingEvents();
    EXPECT_EQ(app.last, cmHelp);
}

TEST_F(ProgramTest, StatusLineKeyBecomesCommand)
{
    SampleApp app;
    term->pushKey(kbF4);
    app.processPendingEvents();
    EXPECT_EQ(app.last, cmOff);
}

TEST_F(ProgramTest, AltXQuitsTheRunLoop)
{
    SampleApp app;
    term->pushKey(kbAltX);
    // run returns only after Alt-X's cmQuit ends the loop; reaching the next line is the test.
    app.run();
    SUCCEED();
}
}
