// The Tools window: its samples, carrying a new control to the design
// dialog, dropping and sizing it, cancelling, showing and hiding the window.
#include "support/designsurface.h"

#include "app/config.h"
#include "common/commands.h"
#include "controls/designclusters.h"
#include "controls/designinputline.h"
#include "controls/designinputlong.h"
#include "controls/designlistbox.h"
#include "controls/designmemo.h"
#include "controls/designscrollbar.h"
#include "controls/designstatictext.h"
#include "design/toolbox.h"
#include "designfile/loaddesign.h"
#include "designfile/newdesign.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"

#include <functional>

namespace {

// Fixture for the Tools window tests. toolboxOn is set in the constructor, which runs before
// SetUp. The helpers pick a sample, carry it with the button up, and click to drop it. Each helper
// plays its own events through runScript.
class ToolboxTest : public DesignSurfaceTest {
protected:
    ToolboxTest() { toolboxOn = true; }
    // Screen position of a point inside the Tools window.
    static TPoint tool(int x, int y) { return {63 + x, 1 + 5 + y}; }

    // A press and release on the same point picks up a sample, which starts a carry.
    void pick(TPoint sample)
    {
        term->pushMouse(sample, mbLeftButton);
        term->pushMouse(sample, 0);
        runScript();
    }
    // The mouse moves there, and the floating window follows at the next idle pass.
    void carryTo(TPoint screen)
    {
        // A move with no button down, so it carries the control rather than dragging it.
        term->pushMouse(screen, 0);
        term->pushDelay(100);
        runScript();
    }
    // The long delay gives the drop time to finish before the checks read the state.
    void clickAt(TPoint screen)
    {
        term->pushMouse(screen, mbLeftButton);
        term->pushMouse(screen, 0);
        term->pushDelay(1000);
        runScript();
    }
    // The desktop's first view, the one in front of all the others.
    TView* front() const { return TProgram::deskTop->first(); }
};

// Checks the window's start state. It sits at ToolboxRect in front of the design, while the design
// stays the desktop's current view. It is not selectable, so pressing on it never takes the focus,
// and its flags hold wfMove alone.
TEST_F(ToolboxTest, StartsBesideTheDesignWithTheLanguageInItsTitle)
{
    ASSERT_NE(ToolboxWindow, nullptr);
    EXPECT_TRUE(ToolboxShown);
    EXPECT_TRUE(ToolboxWindow->state & sfVisible);
    EXPECT_EQ(ToolboxWindow->getBounds(), ToolboxRect);
    EXPECT_EQ(front(), ToolboxWindow);
    EXPECT_EQ(ToolboxWindow->next, CurrentDesign);
    EXPECT_EQ(TProgram::deskTop->current, CurrentDesign);
    EXPECT_FALSE(ToolboxWindow->options & ofSelectable);
    EXPECT_EQ(ToolboxWindow->flags, wfMove);
    // The title line with "Pas", then the samples.
    EXPECT_NE(term->rowText(6, 63, 15).find(" Pas "), std::string::npos) << term->rowText(6, 63, 15);
    EXPECT_EQ(term->rowText(7, 65, 10), " ABC  Text");
    EXPECT_EQ(term->attrAt(65, 7), 0x1F);
    EXPECT_EQ(term->rowText(9, 65, 5), " 123 ");
    EXPECT_EQ(term->rowText(11, 65, 11), " [X]   Oak\x1E");
    EXPECT_EQ(term->attrAt(71, 11), 0x3E);
    EXPECT_EQ(term->rowText(13, 65, 5), " (\x07) ");
    EXPECT_EQ(term->rowText(15, 65, 11), " Memo \x11\xFE\xB1\xB1\x10");

    // Switching the language and broadcasting cmLanguageChanged must retitle the window.
    TargetLanguagePascal = false;
    message(TProgram::deskTop, evBroadcast, cmLanguageChanged, nullptr);
    runScript();
    EXPECT_NE(term->rowText(6, 63, 15).find(" C++ "), std::string::npos) << term->rowText(6, 63, 15);
}

TEST_F(ToolboxTest, WithToolboxOffItStartsHidden)
{
    // The app is restarted with a configuration whose StartupFlags are 0, so the window is built
    // but starts hidden.
    app.reset();
    TConfigRecord rec = DefaultConfigRecord();
    rec.StartupFlags = 0;
    WriteConfigurationFile(configDir + "/talvex.cfg", rec);
    startApp();
    run();
    ASSERT_NE(ToolboxWindow, nullptr);
    EXPECT_FALSE(ToolboxShown);
    EXPECT_FALSE(ToolboxWindow->state & sfVisible);
    // Ctrl-F6 shows it, directly in front of the design.
    key(kbCtrlF6);
    EXPECT_TRUE(ToolboxShown);
    EXPECT_TRUE(ToolboxWindow->state & sfVisible);
    EXPECT_EQ(ToolboxWindow->next, CurrentDesign);
    key(kbCtrlF6);
    EXPECT_FALSE(ToolboxShown);
    EXPECT_FALSE(ToolboxWindow->state & sfVisible);
}

// One Tools sample to pick, with the kind and size its control must have.
struct SampleCase {
    const char* name;
    // Relative to the window, and turned into a screen point by tool().
    TPoint at; // inside the Tools window
    std::function<bool(TView*)> isKind;
    // Input lines and buttons are as wide as the user's last new one.
    std::function<TPoint()> size;
};

// Joins the Tools fixture with gtest parameters so that each SampleCase runs as its own test.
class ToolSamples : public ToolboxTest, public ::testing::WithParamInterface<SampleCase> {};

// Each sample makes its kind in its size; dropped over the design dialog the
// control's bottom right cell lies under the mouse.
TEST_P(ToolSamples, CreateTheirKindAndDropUnderTheMouse)
{
    const SampleCase& c = GetParam();
    Modified = false;
    // Picking alone creates the control and marks the design Modified, before anything is dropped.
    pick(tool(c.at.x, c.at.y));
    ASSERT_TRUE(DragFlag);
    ASSERT_NE(DraggedControl, nullptr);
    TView* control = DraggedControl;
    EXPECT_TRUE(c.isKind(control));
    EXPECT_EQ(control->size, c.size());
    EXPECT_TRUE(Modified);
    EXPECT_EQ(FloatingWindow->size, c.size());
    carryTo(at(30, 12));
    // The floating window's bottom right cell follows the mouse.
    EXPECT_EQ(FloatingWindow->origin + FloatingWindow->size - TPoint(1, 1),
              TProgram::deskTop->makeLocal(at(30, 12)));
    clickAt(at(30, 12));
    EXPECT_FALSE(DragFlag);
    EXPECT_EQ(FloatingWindow, nullptr);
    ASSERT_EQ(control->owner, CurrentDesign);
    // The drop point (30, 12) is the control's bottom-right cell, so origin plus size is (31, 13),
    // whatever the size.
    EXPECT_EQ(control->origin + control->size, TPoint(31, 13));
    EXPECT_TRUE(control->options & ofSelectable);
    EXPECT_EQ(CurrentDesign->current, control);
    EXPECT_TRUE(SelectionList.IsSelected(control));
}

// Gives isKind a type test by dynamic_cast.
template <class T>
bool is(TView* v)
{
    return dynamic_cast<T*>(v) != nullptr;
}

// The last lambda names each instance after its case, for example
// ToolSamples/CreateTheirKindAndDropUnderTheMouse/Memo.
INSTANTIATE_TEST_SUITE_P(
    Designer, ToolSamples,
    ::testing::Values(
        SampleCase{"InputLine", {3, 1}, is<TDesignInputLine>, [] { return TPoint{InputLineDefaultWidth, 1}; }},
        SampleCase{"InputLong", {3, 3}, is<TDesignInputLong>, [] { return TPoint{InputLongDefaultWidth, 1}; }},
        SampleCase{"StaticText", {9, 1}, is<TDesignStaticText>, [] { return TPoint{11, 1}; }},
        SampleCase{"Button", {9, 3}, is<TDesignButton>, [] { return TPoint{ButtonDefaultWidth, 2}; }},
        SampleCase{"CheckBoxes", {3, 5}, is<TDesignCheckBoxes>, [] { return TPoint{12, 2}; }},
        SampleCase{"RadioButtons", {3, 7}, is<TDesignRadioButtons>, [] { return TPoint{12, 2}; }},
        SampleCase{"Memo", {3, 9}, is<TDesignMemo>, [] { return TPoint{9, 2}; }},
        // Both parts of the list-box picture make a list box.
        SampleCase{"ListBoxFirstItem", {9, 5}, is<TDesignListBox>, [] { return TPoint{10, 4}; }},
        SampleCase{"ListBoxOtherItems", {9, 7}, is<TDesignListBox>, [] { return TPoint{10, 4}; }},
        SampleCase{"VerticalScrollBar", {12, 6}, is<TDesignScrollBar>, [] { return TPoint{1, 4}; }},
        SampleCase{"HorizontalScrollBar", {9, 9}, is<TDesignScrollBar>, [] { return TPoint{8, 1}; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolboxTest, TheHeldButtonSizesTheDroppedControl)
{
    // The press at (30, 12) is held and moved to (40, 12). The left edge stays at 31 minus
    // InputLongDefaultWidth, where carrying to (30, 12) put it, and the right edge follows the
    // mouse to cell 40, ending at 41.
    pick(tool(3, 3)); // " 123 "
    TView* control = DraggedControl;
    carryTo(at(30, 12));
    term->pushMouse(at(30, 12), mbLeftButton);
    term->pushMouse(at(40, 12), mbLeftButton);
    term->pushDelay(200);
    term->pushMouse(at(40, 12), 0);
    runScript();
    ASSERT_EQ(control->owner, CurrentDesign);
    EXPECT_EQ(control->getBounds(), TRect(31 - InputLongDefaultWidth, 12, 41, 13));
}

TEST_F(ToolboxTest, ADropOutsideTheDesignOrOverTheToolsWindowDiscardsTheControl)
{
    // (3, 3) lies outside the design dialog, and tool(5, 10) lies over the Tools window. Both
    // drops discard the control. Modified stays true, because picking had already set it.
    for (TPoint where : {TPoint{3, 3}, tool(5, 10)}) {
        Modified = false;
        pick(tool(3, 1));
        carryTo(where);
        clickAt(where);
        EXPECT_FALSE(DragFlag);
        EXPECT_EQ(FloatingWindow, nullptr);
        EXPECT_TRUE(CurrentDesign->Controls().empty());
        EXPECT_TRUE(Modified);
    }
}

TEST_F(ToolboxTest, LeavingTheDesktopOrEscCancelsTheCarry)
{
    pick(tool(3, 1));
    // Row 0 is outside the desktop. Moving there cancels the carry without any click.
    carryTo({40, 0}); // the menu bar
    EXPECT_FALSE(DragFlag);
    EXPECT_EQ(FloatingWindow, nullptr);

    pick(tool(3, 1));
    carryTo(at(20, 5));
    // Esc must cancel only the carry. The checks below make sure the design stays on the desktop
    // and the Tools window stays visible.
    key(kbEsc);
    EXPECT_FALSE(DragFlag);
    EXPECT_EQ(FloatingWindow, nullptr);
    EXPECT_TRUE(CurrentDesign->Controls().empty());
    // Esc closed nothing else.
    EXPECT_EQ(CurrentDesign->owner, TProgram::deskTop);
    EXPECT_TRUE(ToolboxWindow->state & sfVisible);
}

TEST_F(ToolboxTest, ThePressOnEmptySpaceOrTheFrameTakesNothing)
{
    // tool(1, 10) is on the bottom frame line and tool(14, 2) on the right frame. Neither starts a
    // carry.
    pick(tool(1, 10)); // bottom frame line
    EXPECT_FALSE(DragFlag);
    pick(tool(14, 2)); // right frame
    EXPECT_FALSE(DragFlag);
    // The title line moves the window; the design keeps the focus.
    term->pushMouse(tool(5, 0), mbLeftButton);
    term->pushMouse(tool(3, 1), mbLeftButton);
    term->pushDelay(200);
    term->pushMouse(tool(3, 1), 0);
    runScript();
    EXPECT_EQ(ToolboxWindow->origin, TPoint(61, 6));
    EXPECT_EQ(TProgram::deskTop->current, CurrentDesign);
    EXPECT_FALSE(DragFlag);
}

TEST_F(ToolboxTest, ALoadedOrNewDesignKeepsTheToolsWindowInFrontAtItsPlace)
{
    // The window is moved away first, so the checks show that installing a design puts it back at
    // ToolboxRect, in front of the new design.
    ToolboxWindow->moveTo(20, 10);
    InstallDesign(new TDesignDialog(TRect(5, 2, 60, 18), "Loaded"), "LOADED.DLG");
    runScript();
    EXPECT_EQ(ToolboxWindow->getBounds(), ToolboxRect);
    EXPECT_EQ(front(), ToolboxWindow);
    EXPECT_EQ(TProgram::deskTop->current, CurrentDesign);
    EXPECT_TRUE(CurrentDesign->state & sfSelected);
    ToolboxWindow->moveTo(20, 10);
    NewDesign();
    runScript();
    EXPECT_EQ(ToolboxWindow->getBounds(), ToolboxRect);
    EXPECT_EQ(front(), ToolboxWindow);
}

TEST_F(ToolboxTest, TheCloseCommandHidesTheWindow)
{
    // cmClose only hides the window. ToolboxWindow stays set, and ToolboxShown turns false.
    message(ToolboxWindow, evCommand, cmClose, nullptr);
    EXPECT_FALSE(ToolboxShown);
    EXPECT_FALSE(ToolboxWindow->state & sfVisible);
}

} // namespace
