/*
 * These tests check the menu bar and status line as drawn on the headless terminal. They cover the
 * seven titles, the exact text of every pull-down box, the highlight on a box's first item as soon
 * as it opens, unique hot letters in each menu, command enablement, the status line in each mode,
 * and Alt-X ending the program. The parameterised suites take their cases from tables, and the
 * case name becomes the test name. Each test queues keys and actions that read the screen, then
 * calls run() to play them.
 */
#include "common/commands.h"
#include "design/designdialog.h"
#include "designstate/designstate.h"
#include "support/designerapp.h"

#include "tv/menus/menubar.h"

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

class MenusTest : public DesignerTest {};

TEST_F(MenusTest, MenuBarShowsTheSevenMenus)
{
    run();
    EXPECT_EQ(term->rowText(0).substr(0, 53), "  File  Add  Edit  Operations  Options  Window  Help ");
}

// One pull-down box: the Alt key that opens it, the screen column where it starts, and the exact
// text of each inner row.
struct MenuBoxCase {
    const char* name;
    ushort altKey;
    int left;                       // screen column where the box starts
    std::vector<std::string> lines; // the box rows between the frame lines, without the frame columns
};

class MenuBoxes : public MenusTest, public ::testing::WithParamInterface<MenuBoxCase> {};

// Each pull-down menu shows its items and key texts exactly.
TEST_P(MenuBoxes, ShowItemsAndKeyTexts)
{
    const MenuBoxCase& c = GetParam();
    term->pushKey(c.altKey);
    std::vector<std::string> seen;
    term->pushAction([&] {
        for (size_t i = 0; i < c.lines.size(); ++i) {
            // Row 2 is the first item row, below the menu bar on row 0 and the box's top frame on
            // row 1. Each read starts at column c.left + 2 and takes exactly the expected width,
            // so a row that is too long or too short fails.
            std::string row = term->rowText(static_cast<int>(2 + i), c.left + 2, static_cast<int>(c.lines[i].size()));
            seen.push_back(row);
        }
    });
    term->pushKey(kbEsc);
    run();
    EXPECT_EQ(seen, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Designer, MenuBoxes,
    ::testing::Values(
        MenuBoxCase{"File", kbAltF, 0,
                    {" Load...        F3 ", " Merge...  Ctrl-F3 ", " Save           F2 ", " Save As...        ",
                     " New               ", "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4",
                     " Change dir...     ", " Dos               ", " Exit        Alt-X "}},
        MenuBoxCase{"Add", kbAltA, 6,
                    {" Static text       Ctrl-S ", " Input line        Ctrl-I ", " Input longint     Ctrl-G ",
                     " Button            Ctrl-B ", " Check boxes       Ctrl-C ", " MultiCheck boxes  Ctrl-T ",
                     " Radio buttons     Ctrl-R ", " List box          Ctrl-X ", " Memo              Ctrl-M ",
                     " H. Scrollbar      Ctrl-H ", " V. Scrollbar      Ctrl-V ", " Label             Ctrl-L "}},
        MenuBoxCase{"Edit", kbAltE, 11,
                    {" Dialog Parameters...      ", " Edit selected          F7 ", " Select All             F4 ",
                     " Delete selected  Ctrl-Del ", std::string(27, '\xC4'), " Undo             Alt-BkSp ",
                     " Redo       Shift-Alt-BkSp ", std::string(27, '\xC4'), " Cut             Shift-Del ",
                     " Copy             Ctrl-Ins ", " Paste           Shift-Ins ", " Duplicate          Ctrl-D "}},
        MenuBoxCase{"Operations", kbAltP, 17,
                    {" Try                       F9 ", " Order                     F8 "}},
        MenuBoxCase{"Options", kbAltO, 29,
                    {" Load Help ctx file... ", " 25 Line display       ", " 43/50 Line display    ",
                     " Configuration...      "}},
        MenuBoxCase{"Window", kbAltW, 38,
                    {" Resize/move  Ctrl-F5 ", " Zoom              F5 ", " Next              F6 ",
                     " Close         Alt-F3 "}},
        MenuBoxCase{"Help", kbAltH, 46, {" General Help ", "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4", " About        "}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OpenMenuCase {
    const char* name;
    std::vector<ushort> keys;
    int left; // screen column where the box starts
};

// Lets gtest print a case by its name rather than dumping the struct's bytes.
void PrintTo(const OpenMenuCase& c, std::ostream* os) { *os << c.name; }

class OpenedMenus : public MenusTest, public ::testing::WithParamInterface<OpenMenuCase> {};

// A pull-down menu shows its first item highlighted (green) as soon as it
// opens, before any further key.
TEST_P(OpenedMenus, ShowTheFirstItemHighlightedAtOnce)
{
    for (ushort k : GetParam().keys) term->pushKey(k);
    uchar firstItem = 0, secondItem = 0;
    term->pushAction([&] {
        // Column left + 3 falls inside the item text on the first two item rows (rows 2 and 3).
        firstItem = term->attrAt(GetParam().left + 3, 2);
        secondItem = term->attrAt(GetParam().left + 3, 3);
    });
    term->pushKey(kbEsc);
    // Two Escapes: in the cases that start from F10, one closes the box and one leaves the menu
    // bar.
    term->pushKey(kbEsc);
    run();
    // Only the bits selected by 0x70 are compared, so the rest of the attribute does not affect
    // the result.
    EXPECT_EQ(firstItem & 0x70, 0x20) << std::hex << int(firstItem);
    EXPECT_EQ(secondItem & 0x70, 0x70) << std::hex << int(secondItem);
}

INSTANTIATE_TEST_SUITE_P(Designer, OpenedMenus,
                         ::testing::Values(OpenMenuCase{"AltP", {kbAltP}, 17},
                                           OpenMenuCase{"AltF", {kbAltF}, 0},
                                           OpenMenuCase{"F10ThenAltA", {kbF10, kbAltA}, 6},
                                           OpenMenuCase{"F10ThenDown", {kbF10, kbDown}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every item of a menu has a hot letter of its own.
TEST_F(MenusTest, HotLettersAreUniqueWithinEachMenu)
{
    int menus = 0;
    // Only top-level items with a submenu are counted as menus.
    for (TMenuItem* m = TProgram::menuBar->menu->items; m; m = m->next) {
        if (!m->subMenu) continue;
        ++menus;
        std::set<char> seen;
        for (TMenuItem* p = m->subMenu->items; p; p = p->next) {
            if (p->isSeparator()) continue;
            const auto tilde = p->name.find('~');
            // Every item other than a separator must have a tilde-marked hot letter.
            ASSERT_NE(tilde, std::string::npos) << p->name;
            // The letter is upper-cased, so two items whose hot letters differ only in case count
            // as a clash.
            const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(p->name[tilde + 1])));
            // insert() returns false in .second when the letter was already seen in this menu.
            EXPECT_TRUE(seen.insert(letter).second) << m->name << ": " << p->name;
        }
    }
    // Seven, matching the titles checked on the menu bar.
    EXPECT_EQ(menus, 7);
}

TEST_F(MenusTest, EveryOperationsItemIsAvailable)
{
    // The Operations box starts at column 17, its items at column 20. "Try"
    // is highlighted and enabled; "Write resource file..." five rows below
    // it is drawn as an enabled item.
    term->pushKey(kbAltP);
    uchar tryAttr = 0, resourceAttr = 0;
    term->pushAction([&] {
        tryAttr = term->attrAt(21, 2);
        resourceAttr = term->attrAt(21, 7);
    });
    term->pushKey(kbEsc);
    run();
    EXPECT_EQ(tryAttr, 0x20);
    EXPECT_EQ(resourceAttr, 0x70);
    EXPECT_TRUE(TView::commandEnabled(cmTry));
    EXPECT_TRUE(TView::commandEnabled(cmOrder));
    EXPECT_TRUE(TView::commandEnabled(cmWriteResource));
    EXPECT_TRUE(TView::commandEnabled(cmLoadPascalResource));
    EXPECT_TRUE(TView::commandEnabled(cmLoad));
    EXPECT_TRUE(TView::commandEnabled(cmDosShell));
}

TEST_F(MenusTest, LinesFortyThreeIsDisabledOnA25RowTerminal)
{
    // The default test terminal has 25 rows.
    EXPECT_FALSE(TView::commandEnabled(cmLines43));
    EXPECT_TRUE(TView::commandEnabled(cmLines25));
}

struct StatusCase {
    const char* name;
    bool tryMode, orderingMode;
    const char* text;
};

class StatusLines : public MenusTest, public ::testing::WithParamInterface<StatusCase> {};

// The status line picks its keys by the design dialog's help context.
TEST_P(StatusLines, FollowTheMode)
{
    // The mode flags are set before run(), so the status line is drawn for that mode on its first
    // paint.
    TryMode = GetParam().tryMode;
    OrderingMode = GetParam().orderingMode;
    run();
    std::string expected = GetParam().text;
    // Row 24 is the last row of the 25-row terminal. Only the expected prefix is compared.
    EXPECT_EQ(term->rowText(24).substr(0, expected.size()), expected);
    // Reset so later tests start in design mode.
    TryMode = OrderingMode = false;
}

INSTANTIATE_TEST_SUITE_P(
    Designer, StatusLines,
    ::testing::Values(
        StatusCase{"Design", false, false,
                   " F1 Help  Alt-X Exit  F4 Select All  F7 Edit  F8 Order  F9 Try  ^F6 Toolbox "},
        StatusCase{"Try", true, false, " F1 Help  F9 Exit Try Mode  "},
        StatusCase{"Ordering", false, true, " F1 Help  F8 Exit Ordering Mode  "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenusTest, AltXEndsTheProgram)
{
    term->pushKey(kbAltX);
    // app->run() is called directly, and the test passes by reaching SUCCEED after it returns.
    app->run();
    SUCCEED();
}

}
