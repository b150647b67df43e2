// List boxes and the scroll bar they own: adding one, the links both ways,
// the scroll bar made, moved and removed through the dialog, deleting, and
// the script lines the list box writes for both.
#include "kinds_support.h"

#include "controls/designlabel.h"
#include "designfile/newdesign.h"
#include "tv/app/program.h"
#include "tv/controls/checkboxes.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

namespace {

class ListBoxTest : public ControlKindTest {
protected:
    // Returns the list box's vertical bar as the design list bar kind, or null when the box has no
    // bar or its bar is of another kind, since dynamic_cast gives null then.
    static TDesignListScrollBar* barOf(TDesignListBox* b) { return dynamic_cast<TDesignListScrollBar*>(b->vScrollBar); }
    // Opens F7 on the focused list box, moves Tabs fields on, types Text, OK.
    void editField(int tabs, std::string_view text)
    {
        // The keys are only queued here, and runScript plays them, so the tab count depends on the
        // dialog's field order. When the tabs land on the check box, a text of one space toggles
        // it, as the scroll bar tests below do.
        term->pushKey(kbF7);
        for (int i = 0; i < tabs; ++i) term->pushKey(kbTab);
        term->pushText(text);
        term->pushKey(kbEnter);
        runScript();
    }
};

// The whole Add/Edit dialog is driven by queued keys: the label text goes into the first field,
// four tabs reach the scroll bar check box, and Space checks it.
TEST_F(ListBoxTest, CtrlXAddsAListBoxWithItsLabelAndScrollBar)
{
    term->pushKey(kbCtrlX);
    term->pushAction([&] { EXPECT_TRUE(onScreen("Add/Edit Listbox")); });
    term->pushText("~I~tems");
    for (int i = 0; i < 4; ++i) term->pushKey(kbTab); // width, height, columns, the check box
    term->pushKey(kbSpace);
    term->pushKey(kbEnter);
    runScript();
    auto controls = CurrentDesign->Controls();
    // The casts below rely on Controls() listing the label, then the bar, then the box; a change
    // in that order makes them null and the asserts stop the test.
    ASSERT_EQ(controls.size(), 3u);
    auto* label = dynamic_cast<TDesignLabel*>(controls[0]);
    auto* bar = dynamic_cast<TDesignListScrollBar*>(controls[1]);
    auto* b = dynamic_cast<TDesignListBox*>(controls[2]);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(b, nullptr);
    // 20 by 6, one column and one line further up and left than the corner.
    EXPECT_EQ(b->getBounds(), TRect(38, 10, 58, 16));
    // The bar takes the column just right of the box, from 58 to 59, over the same rows 10 to 16,
    // so it is as tall as the box's 6 lines.
    EXPECT_EQ(bar->getBounds(), TRect(58, 10, 59, 16));
    EXPECT_EQ(b->vScrollBar, bar);
    EXPECT_EQ(bar->ListBox, b);
    EXPECT_EQ(label->link, b);
    // The box gets twice its area in sample items: 6 lines times 1 column times 2 gives 12, named
    // "Item 1" to "Item 12".
    EXPECT_EQ(b->range, 12);
    EXPECT_EQ(b->getText(0, 20), "Item 1");
    EXPECT_EQ(b->getText(11, 20), "Item 12");
    // pgStep is one less than the box's height here: 6 gives 5. The height-4 edit below gives 3.
    EXPECT_EQ(bar->pgStep, 5);
    EXPECT_EQ(bar->options, ofSelectable);
    EXPECT_EQ(bar->growMode, 0);
    EXPECT_TRUE(bar->state & sfVisible);
    // An inactive list box keeps its bar in view.
    b->setState(sfActive, false);
    EXPECT_TRUE(bar->state & sfVisible);
    b->setState(sfActive, true);
    // Rec.Scrollbar is turned into a plain 16-bit number so that it can be compared with 1.
    EXPECT_EQ(std::uint16_t{b->Rec.Scrollbar}, 1);
    EXPECT_EQ(b->options, 0x1005);
    EXPECT_EQ(b->Rec.FieldName.get(), "Field1");
    EXPECT_EQ(b->Rec.TypeName.get(), "PListBox");
    EXPECT_EQ(CurrentDesign->current, b);
    // All three new controls are selected, and the box itself is the design's current view.
    EXPECT_EQ(SelectionList.Count(), 3);
    EXPECT_TRUE(Modified);
}

TEST_F(ListBoxTest, SampleItemsFillTwiceTheAreaAndCancelAddsNothing)
{
    term->pushKey(kbCtrlX);
    term->pushKey(kbEsc);
    runScript();
    EXPECT_TRUE(CurrentDesign->Controls().empty());

    // The helper's arguments are the origin, width, height, bar flag and column count. For 20 by 6
    // with two columns there are 2 × 6 × 2 = 24 items, and with no bar and no label only the box
    // is added.
    auto* b = addListBox({3, 2}, 20, 6, false, 2);
    EXPECT_EQ(b->range, 24);
    EXPECT_EQ(b->numCols, 2);
    EXPECT_EQ(b->vScrollBar, nullptr);
    EXPECT_EQ(CurrentDesign->Controls().size(), 1u);
}

TEST_F(ListBoxTest, TheScrollBarMovesOnlyWhenTheSizeChanges)
{
    auto* b = addListBox({3, 2}, 20, 6, true);
    TDesignListScrollBar* bar = barOf(b);
    ASSERT_NE(bar, nullptr);
    // The box at (3,2) that is 20 wide and 6 high ends at (23,8), so its bar is column 23 over
    // rows 2 to 8.
    EXPECT_EQ(bar->getBounds(), TRect(23, 2, 24, 8));
    // Moved on the surface; only the column count changes: the bar stays.
    b->moveTo(5, 4);
    editField(3, "2");
    EXPECT_EQ(b->numCols, 2);
    EXPECT_EQ(barOf(b), bar);
    EXPECT_EQ(bar->getBounds(), TRect(23, 2, 24, 8));
    // A new width: the bar goes to the new right edge, as tall as the box.
    editField(1, "30");
    EXPECT_EQ(b->getBounds(), TRect(5, 4, 35, 10));
    EXPECT_EQ(barOf(b), bar);
    EXPECT_EQ(bar->getBounds(), TRect(35, 4, 36, 10));
    // Field 2 is the height. 4 lines shorten the bar to rows 4 to 8 and bring pgStep down to 3.
    editField(2, "4");
    EXPECT_EQ(bar->getBounds(), TRect(35, 4, 36, 8));
    EXPECT_EQ(bar->pgStep, 3);
}

TEST_F(ListBoxTest, UncheckingScrollbarRemovesTheBarAndCheckingMakesOneAgain)
{
    auto* b = addListBox({3, 2}, 20, 6, true);
    // Field 4 is the scroll bar check box. The first space unchecks it, which deletes the bar and
    // clears both the link and the flag. The second space checks it and builds a new bar that is
    // linked back to the box.
    editField(4, " ");
    EXPECT_EQ(b->vScrollBar, nullptr);
    EXPECT_EQ(std::uint16_t{b->Rec.Scrollbar}, 0);
    EXPECT_EQ(CurrentDesign->Controls().size(), 1u);
    editField(4, " ");
    ASSERT_NE(barOf(b), nullptr);
    EXPECT_EQ(barOf(b)->ListBox, b);
    EXPECT_EQ(CurrentDesign->Controls().size(), 2u);
}

TEST_F(ListBoxTest, DeletingTheListBoxTakesItsScrollBarAndLabel)
{
    auto* b = addListBox({3, 2}, 20, 6, true);
    addLabel(b, "~I~tems");
    addButton(TRect(30, 10, 40, 12));
    CurrentDesign->FocusControl(b);
    SelectionList.SelectOnly(b);
    // Ctrl+Del with only the box selected also takes its bar and its label, and leaves just the
    // unrelated button.
    key(kbCtrlDel);
    auto controls = CurrentDesign->Controls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_NE(dynamic_cast<TDesignButton*>(controls[0]), nullptr);
}

TEST_F(ListBoxTest, DeletingTheScrollBarLeavesTheListBoxWithoutOne)
{
    auto* b = addListBox({3, 2}, 20, 6, true);
    TDesignListScrollBar* bar = barOf(b);
    CurrentDesign->FocusControl(bar);
    SelectionList.SelectOnly(bar);
    // Deleting the bar on its own clears the box's link and its Rec flag, and the box stays.
    key(kbCtrlDel);
    ASSERT_EQ(CurrentDesign->Controls().size(), 1u);
    EXPECT_EQ(b->vScrollBar, nullptr);
    EXPECT_EQ(std::uint16_t{b->Rec.Scrollbar}, 0);
    // Its dialog shows the box unchecked.
    CurrentDesign->FocusControl(b);
    // checked starts at 1, so the last check passes only if the dialog's check box really reports
    // 0.
    ushort checked = 1;
    term->pushKey(kbF7);
    // This runs while the F7 dialog is the desktop's current view, before Esc closes it. The last
    // TCheckBoxes found in the dialog sets the value.
    term->pushAction([&] {
        auto* d = dynamic_cast<TDialog*>(TProgram::deskTop->current);
        ASSERT_NE(d, nullptr);
        d->forEach([&](TView* v) {
            if (auto* c = dynamic_cast<TCheckBoxes*>(v)) checked = static_cast<ushort>(c->value);
        });
    });
    term->pushKey(kbEsc);
    runScript();
    EXPECT_EQ(checked, 0);
}

TEST_F(ListBoxTest, SelectAllAndDeleteLeaveAnEmptyDesignWhateverTheOrder)
{
    addListBox({3, 2}, 20, 6, true);
    addLabel(addListBox({3, 9}, 10, 4, true), "~L~ist");
    addMemo({30, 2}, 10, 4, memoVScrollBar | memoHScrollBar);
    addCluster<TDesignCheckBoxes>({30, 9}, {"One", "Two"});
    place(new TDesignScrollBar(true), {50, 2});
    // F4 selects everything: 2 for the first box and its bar, 3 for the second box, its bar and
    // its label, 3 for the memo and its two bars, 1 for the check boxes and 1 for the loose bar,
    // which makes 10.
    key(kbF4);
    ASSERT_EQ(SelectionList.Count(), 10);
    term->pushKey(kbCtrlDel);
    // With several controls selected, Ctrl+Del asks first. Owners and their bars are removed in
    // whatever order they come, and the design must end up empty with no current view.
    term->pushKey(kbEnter); // "Delete all selected controls?": Yes
    runScript();
    EXPECT_TRUE(CurrentDesign->Controls().empty());
    EXPECT_EQ(SelectionList.Count(), 0);
    EXPECT_EQ(CurrentDesign->current, nullptr);
}

TEST_F(ListBoxTest, NewDropsListBoxesAndMemosWithTheirBarsInAnyOrder)
{
    // The bar in front of its list box and one behind it.
    addListBox({3, 2}, 20, 6, true);
    auto* behind = addListBox({3, 9}, 10, 4, true);
    // Moving the second box to first() puts it ahead of everything, so NewDesign meets one bar
    // before its box and the other after it.
    CurrentDesign->remove(behind);
    CurrentDesign->insertBefore(behind, CurrentDesign->first());
    addMemo({30, 2}, 10, 4, memoVScrollBar | memoHScrollBar);
    NewDesign();
    EXPECT_TRUE(CurrentDesign->Controls().empty());
    EXPECT_EQ(SelectionList.Count(), 0);
}

TEST_F(ListBoxTest, TheLinksAnswerTheDesignProtocol)
{
    auto* b = addListBox({3, 2}, 20, 6, true);
    auto* other = addListBox({30, 2}, 10, 4, false);
    TDesignListScrollBar* bar = barOf(b);
    // cmFindDependent is answered with the bar for a box that has one, and with null for the box
    // without one.
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmFindDependent, b), bar);
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmFindDependent, other), nullptr);
    // The bar writes nothing of its own and cannot have a label.
    EXPECT_EQ(scriptOf(bar), "");
    EXPECT_FALSE(bar->MayHaveLabel());
    // cmBeginTry clears ofSelectable on the bar, and cmEndTry sets it again.
    message(CurrentDesign, evBroadcast, cmBeginTry, nullptr);
    EXPECT_FALSE(bar->options & ofSelectable);
    message(CurrentDesign, evBroadcast, cmEndTry, nullptr);
    EXPECT_TRUE(bar->options & ofSelectable);
    // The owner forgets a bar that is removed.
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmScrollBarRemoved, bar), b);
    EXPECT_EQ(b->vScrollBar, nullptr);
    EXPECT_EQ(std::uint16_t{b->Rec.Scrollbar}, 0);
}

TEST_F(ListBoxTest, TheScrollBarCannotHaveALabel)
{
    auto* b = addListBox({3, 2}, 20, 6, true);
    CurrentDesign->FocusControl(b->vScrollBar);
    bool refused = false;
    // Ctrl+L on the bar brings up the refusal message, and Enter dismisses it. No label is added,
    // so the design still holds only the box and the bar.
    term->pushKey(kbCtrlL);
    term->pushAction([&] { refused = onScreen("Selected view cannot have a label"); });
    term->pushKey(kbEnter);
    runScript();
    EXPECT_TRUE(refused);
    EXPECT_EQ(CurrentDesign->Controls().size(), 2u);
}

TEST_F(ListBoxTest, ScriptWithTheScrollBarFirstAndTheHeadOnTheFirstCommonLine)
{
    auto* b = addListBox({3, 2}, 20, 6, true);
    // A non-empty sixth extra string shows that the box's extras are written on both the bar's
    // lines and its own.
    b->Extras.strings[5] = "x";
    const std::string extras = "  \"\" \"\" \"\" \"\" \"\" \"x\"\r\n";
    // The bar's record comes first, with bounds (23,2)-(24,8), and its last line holds its name
    // "Control". The box's last line repeats that name after the column count 1.
    EXPECT_EQ(scriptOf(b), "13 \"TScrollBar\" \"PScrollBar\"\r\n"
                           "  23 2 24 8 4096 4096 273 273 0 0\r\n" +
                               extras +
                               "  \"\"\r\n"
                               "  \"\"\r\n"
                               "  \"Control\"\r\n"
                               "11 \"TListBox\"  \"PListBox\"  3 2 23 8 4101 4101 785 785 0 0\r\n" +
                               extras +
                               "  \"hcNoContext\"\r\n"
                               "  \"Field1\"\r\n"
                               "  \"Control\"\r\n"
                               "  1 \"Control\"\r\n");
    // For the other target language, the type names take the T forms, the names are lower-cased,
    // and the first two option numbers are each 4096 less (4101 becomes 5). The column count is
    // read from Rec.Columns when the script is written, so setting it directly to 3 shows up.
    TargetLanguagePascal = false;
    b->Rec.Columns = 3;
    EXPECT_EQ(scriptOf(b), "13 \"TScrollBar\" \"TScrollBar\"\r\n"
                           "  23 2 24 8 0 0 273 273 0 0\r\n" +
                               extras +
                               "  \"\"\r\n"
                               "  \"\"\r\n"
                               "  \"control\"\r\n"
                               "11 \"TListBox\"  \"TListBox\"  3 2 23 8 5 5 785 785 0 0\r\n" +
                               extras +
                               "  \"hcNoContext\"\r\n"
                               "  \"Field1\"\r\n"
                               "  \"control\"\r\n"
                               "  3 \"control\"\r\n");
}

TEST_F(ListBoxTest, WithoutScrollBarTheLastLineHasTwoQuotes)
{
    auto* b = addListBox({3, 2}, 20, 6, false);
    const std::string s = scriptOf(b);
    EXPECT_EQ(s.substr(0, 2), "11");
    // The last 8 characters are the column count 1 followed by an empty bar name, because there is
    // no bar.
    EXPECT_EQ(s.substr(s.size() - 8), "  1 \"\"\r\n");
}

} // namespace
