// Try mode: the design runs modally as the generated dialog will, and
// everything is as before afterwards.
#include "support/designsurface.h"

#include "common/commands.h"
#include "controls/designclusters.h"
#include "controls/designinputline.h"
#include "controls/designinputlong.h"
#include "controls/designlistbox.h"
#include "controls/designmemo.h"
#include "controls/designmulticheck.h"
#include "controls/designstatictext.h"
#include "design/designbackground.h"
#include "design/positionindicator.h"
#include "designfile/loaddesign.h"
#include "designfile/readdesign.h"
#include "editors/designvalidators.h"
#include "output/script_support.h"
#include "output/scriptfile.h"
#include "tv/app/program.h"
#include "tv/menus/menubar.h"
#include "tv/validators/range.h"
#include "tv/views/desktop.h"

namespace {

// Fixture for try mode; a, b and c are set by threeButtons, and focusedDuringTry records the focus
// while the try runs, because after it `current` is back on the control focused before.
class TryModeTest : public DesignSurfaceTest {
protected:
    // Set in the constructor, which gtest runs before SetUp. The first test relies on
    // ToolboxWindow being present, so it can check that the window is hidden during the try and
    // shown after it.
    TryModeTest() { toolboxOn = true; }
    TDesignButton* a = nullptr; // first in tab order
    TDesignButton* b = nullptr;
    TDesignButton* c = nullptr; // last in tab order

    void threeButtons()
    {
        // Three 10 by 2 buttons on row 3, five columns apart. The tests below show that their tab
        // order is a, b, c.
        a = addButton(TRect(5, 3, 15, 5), "~A~");
        b = addButton(TRect(20, 3, 30, 5), "~B~");
        c = addButton(TRect(35, 3, 45, 5), "~C~");
    }
    // A button whose command is none of the dialog-ending ones.
    static void otherCommand(TDesignButton* button)
    {
        // The record is edited first and ApplyRecord then carries it onto the button, the same
        // order the OK-button tests use.
        button->Rec.CommandName.set("cmDoIt");
        button->ApplyRecord();
    }
    // Runs a try: Look is called once the try waits for input, then Keys
    // are fed to it.
    void tryWith(std::function<void()> look, std::initializer_list<ushort> keys)
    {
        // The queue is consumed in order while command(cmTry) runs, so Look sees the try before
        // any key arrives. Every caller ends Keys with a key that ends the try: F9, Esc, or Space
        // on an OK button.
        term->pushAction(std::move(look));
        for (ushort k : keys) term->pushKey(k);
        command(cmTry);
    }
    TView* focusedDuringTry = nullptr;
    void noteFocus() { focusedDuringTry = CurrentDesign->current; }
};

TEST_F(TryModeTest, TheDialogRunsWithItsOwnFlagsAndModeAndComesBackAsItWas)
{
    threeButtons();
    CurrentDesign->FocusControl(b);
    SelectionList.SelectOnly(b);
    SelectionList.Insert(c);
    Modified = false;
    // Taken before the try, in global coordinates, so the same screen cell can be read during the
    // try and after it.
    TPoint closeIcon = CurrentDesign->makeGlobal({2, 0});
    CurrentDesign->Attr.Block.WindowFlags = wfMove | wfClose;
    const TRect before = CurrentDesign->getBounds();
    // Each flag starts opposite to what the checks expect, so an action that never ran fails them.
    bool duringTry = false, emptyBar = false, backgroundShown = true, toolsShown = true, indicatorShown = true;
    ushort help = 0;
    uchar iconChar = 0;
    std::string statusLine;
    tryWith(
        [&] {
            duringTry = TryMode;
            noteFocus();
            help = CurrentDesign->getHelpCtx();
            // The menu bar must be swapped for EmptyMenuBar, which must have an owner, and row 0
            // must be blank.
            emptyBar = TProgram::menuBar == EmptyMenuBar && EmptyMenuBar->owner &&
                       term->rowText(0) == std::string(80, ' ') && term->attrAt(40, 0) == 0x70;
            backgroundShown = CurrentDesign->Background->state & sfVisible;
            toolsShown = ToolboxWindow->state & sfVisible;
            indicatorShown = CurrentDesign->PosIndicator->state & sfVisible;
            iconChar = term->charAt(closeIcon.x + 1, closeIcon.y);
            statusLine = term->rowText(24);
        },
        {kbF9});
    EXPECT_TRUE(duringTry);
    EXPECT_EQ(help, hcTryMode);
    EXPECT_TRUE(emptyBar);
    EXPECT_FALSE(backgroundShown);
    EXPECT_FALSE(toolsShown);
    EXPECT_FALSE(indicatorShown);
    // The close icon of wfClose shows only during the try.
    EXPECT_EQ(iconChar, 0xFE);
    EXPECT_EQ(statusLine.substr(0, 28), " F1 Help  F9 Exit Try Mode  ");
    // The first control in tab order has the focus; the selection is empty.
    EXPECT_EQ(focusedDuringTry, a);

    EXPECT_FALSE(TryMode);
    // The window gets its own flags back, not the record's wfMove | wfClose.
    EXPECT_EQ(CurrentDesign->flags, wfMove | wfGrow | wfZoom);
    EXPECT_EQ(CurrentDesign->getBounds(), before);
    // After the try the help context follows the refocused b, falling back to 1 when b's helpCtx
    // is 0.
    EXPECT_EQ(CurrentDesign->getHelpCtx(), b->helpCtx == 0 ? 1 : b->helpCtx);
    EXPECT_EQ(CurrentDesign->current, b);
    // The selection held b and c before the try; afterwards it holds b alone.
    EXPECT_EQ(SelectionList.Count(), 1);
    EXPECT_TRUE(SelectionList.IsSelected(b));
    EXPECT_TRUE(CurrentDesign->Background->state & sfVisible);
    EXPECT_TRUE(ToolboxWindow->state & sfVisible);
    EXPECT_EQ(TProgram::menuBar->owner, TProgram::application);
    EXPECT_NE(TProgram::menuBar, EmptyMenuBar);
    EXPECT_EQ(EmptyMenuBar->owner, nullptr);
    EXPECT_TRUE(CurrentDesign->state & sfSelected);
    EXPECT_FALSE(Modified);
    // One pass of the loop redraws the screen, so the restored menu bar and frame can be read.
    run();
    EXPECT_NE(term->rowText(0).find("File"), std::string::npos);
    EXPECT_NE(term->charAt(closeIcon.x + 1, closeIcon.y), 0xFE);
    // The position indicator comes back at the next idle pass.
    EXPECT_TRUE(CurrentDesign->PosIndicator->state & sfVisible);
}

TEST_F(TryModeTest, WithoutWfGrowTheDialogCannotBeResizedAndNothingOfItLasts)
{
    threeButtons();
    Modified = false;
    const TRect before = CurrentDesign->getBounds();
    // First pass without wfGrow, second with it. Moving works in both passes.
    for (ushort windowFlags : {ushort(wfMove), ushort(wfMove | wfGrow)}) {
        CurrentDesign->Attr.Block.WindowFlags = windowFlags;
        TPoint grown, moved;
        // Ctrl-F5, Shift-Right twice (grow), Enter; Ctrl-F5, Right (move), Enter.
        term->pushKey(kbCtrlF5);
        term->pushKey(kbRight, kbShift);
        term->pushKey(kbRight, kbShift);
        term->pushKey(kbEnter);
        // The size is read inside the try, after the grow keys, because the try restores the
        // bounds when it ends.
        term->pushAction([&] { grown = CurrentDesign->size; });
        term->pushKey(kbCtrlF5);
        term->pushKey(kbRight);
        term->pushKey(kbEnter);
        term->pushAction([&] { moved = CurrentDesign->origin; });
        term->pushKey(kbF9);
        command(cmTry);
        // The two Shift-Right presses add 2 columns only when wfGrow is in the record; otherwise
        // the width stays as before.
        EXPECT_EQ(grown.x, before.b.x - before.a.x + ((windowFlags & wfGrow) ? 2 : 0)) << windowFlags;
        EXPECT_EQ(moved.x, before.a.x + 1) << windowFlags;
        // The try leaves the design where it was, unmodified.
        EXPECT_EQ(CurrentDesign->getBounds(), before);
        EXPECT_FALSE(Modified);
    }
}

TEST_F(TryModeTest, TabSkipsControlsThatAreNotSelectableAndAllAreSelectableAfter)
{
    threeButtons();
    b->Rec.Options.Options &= ~ofSelectable;
    TView *first = nullptr, *second = nullptr, *third = nullptr;
    term->pushAction([&] { first = CurrentDesign->current; });
    term->pushKey(kbTab);
    term->pushAction([&] { second = CurrentDesign->current; });
    term->pushKey(kbTab);
    term->pushAction([&] { third = CurrentDesign->current; });
    term->pushKey(kbEsc);
    command(cmTry);
    EXPECT_EQ(first, a);
    EXPECT_EQ(second, c);
    // The second Tab from c wraps to a, passing over b again.
    EXPECT_EQ(third, a);
    EXPECT_FALSE(TryMode);
    for (TView* v : {a, b, c}) EXPECT_TRUE(v->options & ofSelectable);
}

TEST_F(TryModeTest, AStaticTextOnlyDesignHasNoFocusAndEndsWithEsc)
{
    auto* t = TDesignStaticText::NewStaticText(CurrentDesign);
    t->SetRecordText("Hello");
    t->ApplyRecord(CurrentDesign);
    t->moveTo(3, 3);
    CurrentDesign->insert(t);
    // Static text is the only control, so the try finds nothing to focus. With no button present,
    // Esc is what ends the try.
    CurrentDesign->FocusControl(t);
    bool focused = true;
    tryWith([&] { focused = CurrentDesign->current != nullptr; }, {kbEsc});
    EXPECT_FALSE(focused);
    EXPECT_FALSE(TryMode);
    // After the try, the focus is back on the text.
    EXPECT_EQ(CurrentDesign->current, t);
    EXPECT_TRUE(t->options & ofSelectable);
}

TEST_F(TryModeTest, ACentredControlIsCentredAndStaysSo)
{
    threeButtons();
    // ofCenterX is set in the record only. For a design 60 wide, the 10-wide b would sit at (60 -
    // 10) / 2 = 25, with its row 3 unchanged.
    b->Rec.Options.Options |= ofCenterX;
    Modified = false;
    TPoint during;
    tryWith([&] { during = b->origin; }, {kbF9});
    const int centred = (CurrentDesign->size.x - b->size.x) / 2;
    EXPECT_EQ(during, TPoint(centred, 3));
    EXPECT_EQ(b->origin, TPoint(centred, 3));
    // Its place in the tab order is kept.
    EXPECT_EQ(CurrentDesign->TabNeighbour(a, true), b);
    EXPECT_FALSE(Modified);
}

TEST_F(TryModeTest, AButtonThatEndsNoDialogKeepsTheTryGoingAndF9EndsIt)
{
    threeButtons();
    // With cmDoIt on every button, none of them ends the dialog.
    for (TDesignButton* x : {a, b, c}) otherCommand(x);
    bool stillTrying = false;
    // Space presses the focused button.
    term->pushKey(kbSpace);
    // Read after Space has pressed a, while the try is still waiting for F9.
    term->pushAction([&] { stillTrying = TryMode; });
    term->pushKey(kbF9);
    command(cmTry);
    EXPECT_TRUE(stillTrying);
    EXPECT_FALSE(TryMode);
}

TEST_F(TryModeTest, AnOkButtonEndsTheTry)
{
    threeButtons();
    // With cmOK, Space on the focused a ends the try; no F9 is queued.
    a->Rec.CommandName.set("cmOK");
    a->ApplyRecord();
    tryWith([] {}, {kbSpace});
    EXPECT_FALSE(TryMode);
}

TEST_F(TryModeTest, AValidatorChecksAsTheGeneratedDialogWill)
{
    auto* line = TDesignInputLine::NewInputLine();
    line->moveTo(5, 2);
    line->setValidator(new TDesignRangeValidator(TRangeValidator(1, 10)));
    CurrentDesign->insert(line);
    threeButtons();
    a->Rec.CommandName.set("cmOK");
    // bfDefault makes Enter press a, asking the dialog to close with cmOK, which runs the
    // validator.
    a->Rec.Flags = bfDefault;
    a->ApplyRecord();
    std::string box;
    bool stillTrying = false;
    std::string typed;
    // "50" is refused when the dialog is to close with OK; the try goes on.
    term->pushText("50");
    term->pushKey(kbEnter);
    term->pushAction([&] { box = term->screenText(); });
    // This second Enter dismisses the message box; the try is still running afterwards.
    term->pushKey(kbEnter);
    term->pushAction([&] {
        stillTrying = TryMode;
        // The refused text stays in the line.
        typed = line->data;
    });
    term->pushKey(kbEsc);
    command(cmTry);
    EXPECT_NE(squeeze(box).find(squeeze("Value not in the range 1 to 10")), std::string::npos) << box;
    EXPECT_TRUE(stillTrying);
    EXPECT_EQ(typed, "50");
    EXPECT_FALSE(TryMode);
}

// Predicate used in the tab-order tables: true when v is a T or derives from it.
template <class T>
bool is(TView* v)
{
    return dynamic_cast<T*>(v) != nullptr;
}

// The fixture designs with every kind: Tab reaches exactly the controls the
// generated dialog lets the user reach (not labels, histories, scroll bars of
// their own or without ofSelectable, static texts), they take keys as the
// real controls do, and the design's records are the same afterwards.
TEST_F(TryModeTest, EveryKindRunsAsTheRealControlAndTheRecordsStayAsTheyWere)
{
    struct Case {
        const char* design;
        std::vector<std::function<bool(TView*)>> tabOrder;
        std::vector<ushort> keys; // typed into the first control
    };
    const Case cases[] = {
        {"KINDS.DLG",
         {is<TDesignCheckBoxes>, is<TDesignRadioButtons>, is<TDesignMultiCheckBoxes>, is<TDesignListBox>,
          is<TDesignMemo>},
         {kbSpace, kbDown, kbSpace}},
        {"TEXTS.DLG",
         {is<TDesignInputLine>, is<TDesignInputLine>, is<TDesignInputLine>, is<TDesignInputLine>,
          is<TDesignInputLong>},
         {'a', 'b'}},
    };
    for (const Case& c : cases) {
        // The Case table names the fixture designs to read; each one is installed as the current
        // design before its try.
        TDesignDialog* d = ReadDesignFile(scripttest::designPath(c.design), true);
        ASSERT_NE(d, nullptr) << c.design;
        InstallDesign(d, c.design);
        runScript();
        Modified = false;
        const std::string before = ScriptText(*d);
        std::vector<TView*> visited;
        std::string firstScreen, typedScreen;
        // The first action records the focus at the start, before any key, and the screen before
        // typing.
        term->pushAction([&] {
            visited.push_back(d->current);
            firstScreen = term->screenText();
        });
        for (ushort k : c.keys) term->pushKey(k);
        term->pushAction([&] { typedScreen = term->screenText(); });
        // One Tab per expected stop, each followed by a read of the focus. visited ends with
        // tabOrder.size() + 1 entries; for KINDS that is 6.
        for (std::size_t i = 0; i < c.tabOrder.size(); ++i) {
            term->pushKey(kbTab);
            term->pushAction([&] { visited.push_back(d->current); });
        }
        // The memo of KINDS takes text as the real one does.
        term->pushText("xy");
        term->pushKey(kbEsc);
        command(cmTry);
        ASSERT_EQ(visited.size(), c.tabOrder.size() + 1) << c.design;
        for (std::size_t i = 0; i < c.tabOrder.size(); ++i)
            EXPECT_TRUE(c.tabOrder[i](visited[i])) << c.design << " stop " << i;
        // After as many Tabs as listed stops, the focus is on the first control again, so no other
        // control is a stop.
        EXPECT_EQ(visited.back(), visited.front()) << c.design; // wrapped around
        EXPECT_NE(firstScreen, typedScreen) << c.design;       // the keys did something
        EXPECT_FALSE(TryMode);
        EXPECT_EQ(ScriptText(*d), before) << c.design;
        EXPECT_FALSE(Modified) << c.design;
        for (TView* v : d->Controls()) EXPECT_TRUE(v->options & ofSelectable) << c.design;
    }
}

} // namespace
