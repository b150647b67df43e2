// Cut, copy, paste and duplicate: controls travel with their labels,
// histories and scroll bars, get fresh field names, land offset and inside
// the dialog, and the clipboard outlives New and Load.
#include "controls/kinds_support.h"

#include "controls/designhistory.h"
#include "controls/designinputline.h"
#include "controls/labelling.h"
#include "designfile/clipboard.h"
#include "designfile/savedesign.h"
#include "tv/views/view.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The fixture clears the clipboard on both sides of each test. Because the clipboard outlives New
// and Load, leftovers from one test would otherwise enable paste in the next.
class ClipboardTest : public ControlKindTest {
protected:
    void SetUp() override
    {
        ControlKindTest::SetUp();
        ClearClipboard();
    }
    void TearDown() override
    {
        ClearClipboard();
        ControlKindTest::TearDown();
        // Cleared because the New-and-Load test sets a file name in a temporary directory.
        CurrentFileName.clear();
    }
    // Ctrl-I with the label "~N~ame" and history ID 5, moved to the middle;
    // the line is selected alone.
    TDesignInputLine* addLabelledLine()
    {
        addLabelledInputLine("~N~ame", "5");
        // Away from the corner, so that pastes have room.
        SelectionList.MoveBy(-20, -8);
        // At this point the line is the only TDesignInputLine in the design.
        TDesignInputLine* line = lines().front();
        CurrentDesign->FocusControl(line);
        SelectionList.SelectOnly(line);
        return line;
    }
    template <class V>
    std::vector<V*> all()
    {
        std::vector<V*> found;
        for (TView* v : CurrentDesign->Controls())
            if (auto* x = dynamic_cast<V*>(v)) found.push_back(x);
        return found;
    }
    std::vector<TDesignInputLine*> lines() { return all<TDesignInputLine>(); }
    // Shift-Ins; then Count lines, the front-most at At.
    void pasteAndExpect(std::size_t count, TPoint at)
    {
        key(kbShiftIns);
        expectWholeLines(count);
        EXPECT_EQ(lines().front()->origin, at);
    }
    // Each line has its own label and history, at the same distance as the first.
    void expectWholeLines(std::size_t count)
    {
        const auto found = lines();
        ASSERT_EQ(found.size(), count);
        // The back-most line, which is the original in these tests. Its label and history offsets
        // are the ones every copy must match.
        const TDesignInputLine* first = found.back();
        const TPoint labelAt = FindLabel(found.back())->origin - first->origin;
        const TPoint historyAt = FindHistory(found.back())->origin - first->origin;
        for (TDesignInputLine* l : found) {
            TDesignLabel* label = FindLabel(l);
            TDesignHistory* history = FindHistory(l);
            ASSERT_NE(label, nullptr);
            ASSERT_NE(history, nullptr);
            EXPECT_EQ(label->origin - l->origin, labelAt);
            EXPECT_EQ(history->origin - l->origin, historyAt);
            // The history ID comes from the "5" passed to addLabelledInputLine.
            EXPECT_EQ(history->historyId, 5);
        }
    }
};

TEST_F(ClipboardTest, ALabelledLineIsPastedTwiceWithItsLabelHistoryAndFreshFieldNames)
{
    TDesignInputLine* original = addLabelledLine();
    const TPoint at = original->origin;
    ASSERT_EQ(original->Rec.FieldName.get(), "Field1");
    key(kbCtrlIns);
    key(kbShiftIns);
    key(kbShiftIns);
    expectWholeLines(3);
    const auto found = lines(); // front to back: the second paste first
    // Each paste lands one cell further down and right than the one before it: the first at
    // at+(1,1), the second at at+(2,2).
    EXPECT_EQ(found[1]->origin, at + TPoint(1, 1));
    EXPECT_EQ(found[0]->origin, at + TPoint(2, 2));
    // The original keeps Field1, and each paste takes the next free number.
    EXPECT_EQ(found[2]->Rec.FieldName.get(), "Field1");
    EXPECT_EQ(found[1]->Rec.FieldName.get(), "Field2");
    EXPECT_EQ(found[0]->Rec.FieldName.get(), "Field3");
    // The last paste is the selection, the line focused; it follows all
    // others in tab order (front-most).
    EXPECT_EQ(SelectionList.Count(), 3);
    // The three selected views are the last pasted line, its label and its history.
    EXPECT_TRUE(SelectionList.IsSelected(found[0]));
    EXPECT_TRUE(SelectionList.IsSelected(FindLabel(found[0])));
    EXPECT_TRUE(SelectionList.IsSelected(FindHistory(found[0])));
    EXPECT_EQ(CurrentDesign->FocusedControl(), found[0]);
    EXPECT_TRUE(Modified);
    // Script lines of a pasted line name its own label.
    EXPECT_NE(scriptOf(found[0]).find("~N~ame"), std::string::npos) << scriptOf(found[0]);
}

TEST_F(ClipboardTest, AListBoxComesWithItsScrollBarAlsoWhenOnlyTheBarIsSelected)
{
    TDesignListBox* box = addListBox({3, 2}, 12, 5, true);
    ASSERT_NE(box->vScrollBar, nullptr);
    auto* bar = box->vScrollBar;
    CurrentDesign->FocusControl(bar);
    // Only the bar is selected, yet the copy below brings its list box along.
    SelectionList.SelectOnly(bar);
    key(kbCtrlIns);
    key(kbShiftIns);
    key(kbShiftIns);
    const auto boxes = all<TDesignListBox>();
    ASSERT_EQ(boxes.size(), 3u);
    std::vector<TScrollBar*> bars;
    for (TDesignListBox* b : boxes) {
        ASSERT_NE(b->vScrollBar, nullptr);
        auto* own = dynamic_cast<TDesignListScrollBar*>(b->vScrollBar);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->ListBox, b);
        // Each new bar keeps the original's offset from its own box and is linked back to that
        // box.
        EXPECT_EQ(own->origin - b->origin, bar->origin - box->origin);
        bars.push_back(own);
    }
    EXPECT_NE(bars[0], bars[1]);
    EXPECT_NE(bars[1], bars[2]);
    // The box sits at (3,2); the pastes land at (4,3) and (5,4), and the latter is front-most.
    EXPECT_EQ(boxes[0]->origin, TPoint(5, 4));
    // Exactly three bars means no stray bar was copied without its box.
    EXPECT_EQ(all<TDesignListScrollBar>().size(), 3u);
}

TEST_F(ClipboardTest, TheClipboardOutlivesNewAndLoadAndPastesAtTheSamePlaceThere)
{
    char name[] = "/tmp/talvex-clip-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const fs::path dir = name;
    TDesignInputLine* original = addLabelledLine();
    const TPoint at = original->origin;
    CurrentFileName = (dir / "ONE.DLG").string();
    // Saved before the copy so that the Load below reads a design holding the original labelled
    // line.
    ASSERT_TRUE(SaveDesign(cmSave));
    key(kbCtrlIns);
    command(cmNew);
    ASSERT_TRUE(CurrentDesign->Controls().empty());
    // In the empty new design, the first paste lands where the copy was taken and the next one
    // offset by (1,1).
    pasteAndExpect(1, at);
    pasteAndExpect(2, at + TPoint(1, 1));
    // Loading another design keeps the clipboard too.
    Modified = false; // no "Save changes?" question
    term->pushText((dir / "ONE.DLG").string());
    term->pushKey(kbEnter);
    command(cmLoad);
    expectWholeLines(1);
    // After Load, the first paste again lands at at, on top of the loaded original. The paste
    // offset restarts with the new design rather than avoiding the occupied spot.
    pasteAndExpect(2, at);
    std::error_code ec;
    // The error_code overload keeps cleanup from throwing if removal fails.
    fs::remove_all(dir, ec);
}

TEST_F(ClipboardTest, APasteThatWouldFallOutsideIsMovedInside)
{
    // A 60 by 18 dialog: the interior ends at column 58 and row 16.
    TDesignButton* b = addButton(TRect(49, 15, 59, 17));
    // Offset by (1,1), the copy would span columns 50 to 60 and rows 16 to 18, past the interior,
    // so it is put back at the original's rectangle.
    key(kbCtrlD);
    const auto buttons = all<TDesignButton>();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->getBounds(), TRect(49, 15, 59, 17));
    // buttons[0] is the front-most control, which is the duplicate and not b.
    EXPECT_NE(buttons[0], b);
    EXPECT_EQ(SelectionList.Count(), 1);
    EXPECT_EQ(SelectionList.At(0), buttons[0]);
}

TEST_F(ClipboardTest, APasteWiderThanTheDialogKeepsWhatFitsAndWarns)
{
    addButton(TRect(2, 2, 12, 4), "~A~");
    addButton(TRect(45, 2, 55, 4), "~B~");
    key(kbF4);
    key(kbCtrlIns);
    command(cmNew);
    TRect narrow(10, 2, 40, 20); // 30 columns: the interior ends at column 28
    CurrentDesign->locate(narrow);
    std::string shown;
    term->pushKey(kbShiftIns);
    // The screen is read while the warning waits, then Enter closes it.
    whenWaiting([&] { shown = screen(); }, {kbEnter});
    runScript();
    EXPECT_NE(squeeze(shown).find("Controlsoutsideofdialogboxweredeleted"), std::string::npos) << shown;
    const auto buttons = all<TDesignButton>();
    ASSERT_EQ(buttons.size(), 1u);
    // B, which lies at columns 45 to 55, is beyond the 30-column dialog and is dropped. A is kept.
    EXPECT_EQ(buttons[0]->title, "~A~");
    EXPECT_EQ(buttons[0]->origin, TPoint(1, 2));
    EXPECT_EQ(SelectionList.Count(), 1);
}

TEST_F(ClipboardTest, CutTakesTheControlWithItsLinksAndPasteBringsItBackInPlace)
{
    TDesignInputLine* original = addLabelledLine();
    const TPoint at = original->origin;
    addButton(TRect(2, 2, 12, 4));
    CurrentDesign->FocusControl(original);
    SelectionList.SelectOnly(original);
    key(kbShiftDel);
    EXPECT_TRUE(lines().empty());
    // The line, its label and its history all leave together, leaving only the button.
    EXPECT_EQ(CurrentDesign->Controls().size(), 1u);
    EXPECT_TRUE(Modified);
    pasteAndExpect(1, at);
    pasteAndExpect(2, at + TPoint(1, 1));
}

TEST_F(ClipboardTest, DuplicateCopiesTheSelectionOneFurther)
{
    TDesignButton* b = addButton(TRect(5, 3, 15, 5), "~G~o");
    key(kbCtrlD);
    key(kbCtrlD);
    const auto buttons = all<TDesignButton>();
    ASSERT_EQ(buttons.size(), 3u);
    // The original is back-most. Each Ctrl-D copies the newest control one cell further: (6,4),
    // then (7,5).
    EXPECT_EQ(buttons[2], b);
    EXPECT_EQ(buttons[1]->origin, TPoint(6, 4));
    EXPECT_EQ(buttons[0]->origin, TPoint(7, 5));
    EXPECT_EQ(buttons[0]->title, "~G~o");
    // The clipboard holds the last duplicated control.
    EXPECT_FALSE(ClipboardEmpty());
}

TEST_F(ClipboardTest, TheCommandsAreGreyWithoutASelectionOrAClipboard)
{
    SelectionList.Clear();
    // One pass lets the command states update before they are read.
    run();
    for (ushort c : {cmCutControls, cmCopyControls, cmDuplicateControls, cmPasteControls})
        EXPECT_FALSE(TView::commandEnabled(c)) << c;
    addButton(TRect(5, 3, 15, 5));
    run();
    for (ushort c : {cmCutControls, cmCopyControls, cmDuplicateControls}) EXPECT_TRUE(TView::commandEnabled(c)) << c;
    EXPECT_FALSE(TView::commandEnabled(cmPasteControls));
    key(kbCtrlIns);
    run();
    EXPECT_TRUE(TView::commandEnabled(cmPasteControls));
}

} // namespace
