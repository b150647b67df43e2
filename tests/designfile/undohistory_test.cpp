// Undo and redo: every kind of change is one step that Undo takes back byte
// for byte (through the design file's records) and Redo makes again; drags
// and held keys are one step; the selection, the focus and the modified
// flag follow; Load and New begin a new history, Save does not.
#include "support/designsurface.h"

#include "controls/designhistory.h"
#include "controls/designinputline.h"
#include "controls/labelling.h"
#include "designfile/designbytes.h"
#include "designfile/savedesign.h"
#include "designfile/undohistory.h"
#include "tv/views/view.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uchar>;

class UndoTest : public DesignSurfaceTest {
public:
    // For the table of changes.
    using DesignSurfaceTest::click;
    using DesignSurfaceTest::drag;
    using DesignSurfaceTest::runScript;
    THeadlessBackend& terminal() { return *term; }
    void cmd(ushort c) { command(c); }

protected:
    fs::path dir, savedDir;

    void SetUp() override
    {
        savedDir = fs::current_path();
        char name[] = "/tmp/talvex-undo-XXXXXX";
        if (mkdtemp(name)) dir = name;
        fs::current_path(dir);
        DesignSurfaceTest::SetUp();
    }
    void TearDown() override
    {
        DesignSurfaceTest::TearDown();
        std::error_code ec;
        fs::current_path(savedDir, ec);
        fs::remove_all(dir, ec);
        CurrentFileName.clear();
    }
    static Bytes state() { return DesignBytes(CurrentDesign, FieldCounter); }

public:
    // Three views in one change.
    void addLabelledLine() { addLabelledInputLine(); }
    TDesignInputLine* theLine()
    {
        for (TView* v : CurrentDesign->Controls())
            if (auto* l = dynamic_cast<TDesignInputLine*>(v)) return l;
        return nullptr;
    }
    // The first button in tab order (the one of the base design).
    TDesignButton* theButton()
    {
        TDesignButton* found = nullptr;
        for (TView* v : CurrentDesign->Controls())
            if (auto* b = dynamic_cast<TDesignButton*>(v)) found = b;
        return found;
    }
protected:
    // A button at (5, 3) and a labelled input line with a history, as a
    // loaded design: the start of a history, unchanged.
    void baseDesign()
    {
        addButton(TRect(5, 3, 15, 5), "O~k~");
        addLabelledLine();
        CurrentDesign->FocusControl(theButton());
        SelectionList.SelectOnly(theButton());
        StartDesignHistory();
        Modified = false;
        runScript();
    }
    void undo() { command(cmUndoChange); }
    void redo() { command(cmRedoChange); }
};

struct ChangeCase {
    const char* name;
    std::function<void(UndoTest&)> change;
    // What the user does first that is no change (a click that selects).
    std::function<void(UndoTest&)> prepare = nullptr;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class EveryChange : public UndoTest, public ::testing::WithParamInterface<ChangeCase> {};

// Each change is one step: Undo gives the bytes of before, Redo those of after.
TEST_P(EveryChange, IsOneStepUndoneAndRedoneByteForByte)
{
    baseDesign();
    if (GetParam().prepare) GetParam().prepare(*this);
    runScript();
    const Bytes before = state();
    ASSERT_FALSE(CanUndo());
    GetParam().change(*this);
    runScript();
    const Bytes after = state();
    ASSERT_NE(after, before);
    EXPECT_TRUE(Modified);
    ASSERT_TRUE(CanUndo());
    undo();
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(Modified);
    EXPECT_FALSE(CanUndo());
    redo();
    EXPECT_EQ(state(), after);
    EXPECT_TRUE(Modified);
    EXPECT_FALSE(CanRedo());
}

const ChangeCase changeCases[] = {
    {"AddButton",
     [](UndoTest& t) {
         t.terminal().pushKey(kbCtrlB);
         t.terminal().pushText("~G~o");
         t.terminal().pushKey(kbEnter);
     }},
    {"AddLabelledInputLine", [](UndoTest& t) { t.addLabelledLine(); }},
    {"EditSelected",
     [](UndoTest& t) {
         t.terminal().pushKey(kbF7);
         t.terminal().pushKey(kbCtrlY);
         t.terminal().pushText("~S~top");
         t.terminal().pushKey(kbEnter);
     }},
    {"DialogParameters",
     [](UndoTest& t) {
         t.terminal().pushKey(kbCtrlY);
         t.terminal().pushText("Order");
         t.terminal().pushKey(kbEnter);
         t.cmd(cmDialogParameters);
     }},
    {"MouseDrag",
     [](UndoTest& t) {
         const TPoint o = t.theButton()->origin;
         t.drag(o + TPoint{2, 0}, {o + TPoint{3, 1}, o + TPoint{5, 2}, o + TPoint{7, 3}});
     }},
    {"MouseResize",
     [](UndoTest& t) {
         const TPoint corner = t.theButton()->origin + t.theButton()->size - TPoint{1, 1};
         t.drag(corner, {corner + TPoint{2, 1}, corner + TPoint{5, 2}});
     }},
    {"HeldArrowKeys",
     [](UndoTest& t) {
         for (int i = 0; i < 5; ++i) t.terminal().pushKey(kbRight);
         t.terminal().pushKey(kbDown);
     }},
    {"DeleteLineWithLabelAndHistory", [](UndoTest& t) { t.terminal().pushKey(kbCtrlDel); },
     [](UndoTest& t) { t.click(t.theLine()->origin + TPoint{1, 0}); }},
    {"ZoomTheDesignDialog", [](UndoTest& t) { t.terminal().pushKey(kbF5); }},
    {"Merge",
     [](UndoTest& t) {
         ASSERT_TRUE(WriteDesignFile("PARTS.DLG", false));
         t.terminal().pushKey(kbCtrlF3);
         t.terminal().pushText("PARTS");
         t.terminal().pushKey(kbEnter);
     }},
    {"Cut", [](UndoTest& t) { t.terminal().pushKey(kbShiftDel); }},
    {"CopyAndPaste",
     [](UndoTest& t) {
         t.terminal().pushKey(kbCtrlIns);
         t.terminal().pushKey(kbShiftIns);
     }},
    {"Duplicate", [](UndoTest& t) { t.terminal().pushKey(kbCtrlD); }},
    {"OrderingMode",
     [](UndoTest& t) {
         // F8 and OK; the line, then the button, first in tab order (two
         // clicks, one step); F8 and OK.
         t.terminal().pushKey(kbF8);
         t.terminal().pushKey(kbEnter);
         t.runScript();
         t.click(t.theLine()->origin + TPoint{1, 0});
         t.click(t.theButton()->origin + TPoint{1, 0});
         t.terminal().pushKey(kbF8);
         t.terminal().pushKey(kbEnter);
     }},
};

INSTANTIATE_TEST_SUITE_P(Undo, EveryChange, ::testing::ValuesIn(changeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// All the changes in a row: after n undos the design is the one before the
// last n changes, byte for byte (with the selection it had then); redoing
// them all gives the end again.
TEST_F(UndoTest, AChainOfChangesIsUndoneAndRedoneInOrder)
{
    baseDesign();
    // Points[k]: the design just before change k + 1; the last: the end.
    std::vector<Bytes> points{state()};
    for (const ChangeCase& c : changeCases) {
        if (c.prepare) {
            c.prepare(*this);
            runScript();
            points.back() = state();
        }
        c.change(*this);
        // Far enough apart that the next press is no double click.
        term->pushDelay(1000);
        runScript();
        // The next change starts from a single selected button when there is one.
        if (TView* b = theButton()) {
            CurrentDesign->FocusControl(b);
            SelectionList.SelectOnly(b);
        }
        run();
        ASSERT_NE(state(), points.back()) << c.name;
        points.push_back(state());
    }
    const std::size_t changes = points.size() - 1;
    for (std::size_t n = 1; n <= changes; ++n) {
        undo();
        EXPECT_EQ(state(), points[changes - n]) << "after " << n << " undos";
    }
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(Modified);
    for (std::size_t n = 1; n <= changes; ++n) {
        redo();
        EXPECT_EQ(state(), points[n]) << "after " << n << " redos";
    }
    EXPECT_FALSE(CanRedo());
}

TEST_F(UndoTest, KeepsAtLeastAHundredStepsAndForgetsBeyondItsDepth)
{
    baseDesign();
    const Bytes first = state();
    std::vector<Bytes> states{first};
    for (int i = 0; i < UndoDepth + 5; ++i) {
        // Far enough apart in time that the moves are separate steps.
        key(i % 2 ? kbLeft : kbRight);
        term->pushDelay(2000);
        runScript();
        states.push_back(state());
    }
    int undos = 0;
    while (CanUndo()) {
        undo();
        ++undos;
    }
    EXPECT_EQ(undos, UndoDepth);
    EXPECT_GE(undos, 100);
    EXPECT_EQ(state(), states[states.size() - 1 - static_cast<std::size_t>(UndoDepth)]);
    // The saved state is no longer in the history: the design stays modified.
    EXPECT_TRUE(Modified);
}

TEST_F(UndoTest, ArrowPressesFarApartAreStepsOfTheirOwn)
{
    baseDesign();
    const Bytes start = state();
    key(kbRight);
    term->pushDelay(2000);
    runScript();
    const Bytes once = state();
    key(kbRight);
    undo();
    EXPECT_EQ(state(), once);
    undo();
    EXPECT_EQ(state(), start);
}

TEST_F(UndoTest, SelectionAndFocusComeBackWithTheDesign)
{
    baseDesign();
    // The line alone is selected and focused when the button is deleted.
    TDesignInputLine* line = theLine();
    click(line->origin + TPoint{1, 0});
    runScript();
    click(theButton()->origin + TPoint{1, 0});
    runScript();
    key(kbCtrlDel);
    ASSERT_EQ(theButton(), nullptr);
    undo();
    ASSERT_NE(theButton(), nullptr);
    EXPECT_EQ(CurrentDesign->FocusedControl(), theButton());
    ASSERT_EQ(SelectionList.Count(), 1);
    EXPECT_EQ(SelectionList.At(0), theButton());
    // The restored controls are whole: the label and history still name the line.
    TDesignInputLine* restored = theLine();
    ASSERT_NE(restored, nullptr);
    EXPECT_NE(FindHistory(restored), nullptr);
    EXPECT_NE(FindLabel(restored), nullptr);
}

TEST_F(UndoTest, TheModifiedFlagFollowsTheSavedState)
{
    baseDesign();
    key(kbRight);
    term->pushDelay(2000);
    runScript();
    CurrentFileName = (dir / "PLAN.DLG").string();
    ASSERT_TRUE(SaveDesign(cmSave));
    EXPECT_FALSE(Modified);
    // Save keeps the history.
    EXPECT_TRUE(CanUndo());
    undo();
    EXPECT_TRUE(Modified);
    redo();
    EXPECT_FALSE(Modified);
    // A new change after an undo drops the saved state from reach.
    undo();
    key(kbDown);
    EXPECT_TRUE(Modified);
    EXPECT_FALSE(CanRedo());
    undo();
    EXPECT_TRUE(Modified);
}

TEST_F(UndoTest, NewAndLoadBeginANewHistory)
{
    baseDesign();
    key(kbRight);
    ASSERT_TRUE(CanUndo());
    CurrentFileName = (dir / "PLAN.DLG").string();
    ASSERT_TRUE(SaveDesign(cmSave));
    command(cmNew);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    term->pushText("PLAN");
    term->pushKey(kbEnter);
    command(cmLoad);
    ASSERT_NE(theButton(), nullptr);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(Modified);
}

TEST_F(UndoTest, TheEditMenuItemsAreGreyWithNothingToUndoOrRedo)
{
    baseDesign();
    run();
    EXPECT_FALSE(TView::commandEnabled(cmUndoChange));
    EXPECT_FALSE(TView::commandEnabled(cmRedoChange));
    key(kbRight);
    run();
    EXPECT_TRUE(TView::commandEnabled(cmUndoChange));
    EXPECT_FALSE(TView::commandEnabled(cmRedoChange));
    undo();
    run();
    EXPECT_FALSE(TView::commandEnabled(cmUndoChange));
    EXPECT_TRUE(TView::commandEnabled(cmRedoChange));
}

// Alt-Backspace and Ctrl-Z undo, Shift-Alt-Backspace and Ctrl-Y redo.
TEST_F(UndoTest, TheKeysUndoAndRedo)
{
    baseDesign();
    const Bytes start = state();
    key(kbRight);
    const Bytes moved = state();
    key(kbAltBack);
    EXPECT_EQ(state(), start);
    key(kbAltBack, kbShift);
    EXPECT_EQ(state(), moved);
    key(kbCtrlZ);
    EXPECT_EQ(state(), start);
    key(kbCtrlY);
    EXPECT_EQ(state(), moved);
    // With nothing to redo Shift-Alt-Backspace does not undo.
    key(kbAltBack, kbShift);
    EXPECT_EQ(state(), moved);
}

// A try puts everything back: zooming the dialog while it runs is no step.
TEST_F(UndoTest, ATryLeavesNoStep)
{
    baseDesign();
    const Bytes start = state();
    term->pushKey(kbF9);
    term->pushKey(kbF5);
    term->pushKey(kbF9);
    runScript();
    EXPECT_FALSE(TryMode);
    EXPECT_EQ(state(), start);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(Modified);
}

TEST_F(UndoTest, ADragIsRecordedOnlyOnceTheButtonIsReleased)
{
    baseDesign();
    press({7, 3});
    moveTo({9, 4});
    term->pushDelay(200);
    moveTo({11, 5});
    term->pushDelay(200);
    runScript();
    // Still held: no step yet, and Undo waits for the release.
    EXPECT_FALSE(CanUndo());
    release({11, 5});
    runScript();
    EXPECT_TRUE(CanUndo());
}

} // namespace
