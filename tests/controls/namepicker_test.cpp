/*
 * Exercises a picker that ties a name input line to its number field through a name list. Leaving
 * the name field writes that name's number, leaving the number field puts a known name's number
 * back, and "*" in the name field or a click on the picker opens a list window. Choosing from that
 * window fills both fields. Each test builds the dialog with open(), queues keys, clicks and
 * actions on the headless terminal, and plays them with run(). SetUp creates the application and
 * then the name lists, and TearDown destroys the dialog, the lists and the application in that
 * order.
 */
#include "common/namelist.h"
#include "controls/namepicker.h"
#include "runtime/inputlong.h"
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/controls/inputline.h"
#include "tv/controls/scrollbar.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <memory>
#include <string>

namespace {

// A gray dialog at desktop (10, 0), so dialog point (x, y) is screen column
// x + 10, row y + 1 (the desktop starts on row 1). It holds a name field,
// its number field, the picker and one more input line, in that tab order.
class NamePickerTest : public HeadlessTest {
protected:
    std::unique_ptr<TApplication> app;
    // Once inserted, these views belong to the dialog. TearDown destroys the dialog only when it
    // is still non-null, so a test that destroys it itself must set it to null.
    TDialog* dialog = nullptr;
    TInputLine* name = nullptr;
    TInputLong* number = nullptr;
    TNamePicker* picker = nullptr;
    TInputLine* other = nullptr;

    void SetUp() override
    {
        HeadlessTest::SetUp();
        app = std::make_unique<TApplication>();
        CreateNameLists();
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of creation: the dialog first, then the name lists,
        // then the application.
        if (dialog) TObject::destroy(dialog);
        DisposeNameLists();
        app.reset();
        HeadlessTest::TearDown();
    }
    // Builds the dialog (height lines high, the name field on line nameY) and
    // puts it on the desktop with the focus in the name field.
    void open(TNameList* names, int height = 16, int nameY = 2, int nameMaxLen = 24)
    {
        dialog = new TDialog(TRect(10, 0, 60, height), "Test");
        name = new TInputLine(TRect(3, nameY, 20, nameY + 1), nameMaxLen);
        dialog->insert(name);
        // The number field is 6 characters wide and takes 0 to 65535, and a blank field counts as
        // zero.
        number = new TInputLong(TRect(22, nameY, 30, nameY + 1), 6, 0, 65535, ilBlankEqZero);
        dialog->insert(number);
        // The picker is given a 10 by 5 rectangle, but the first test shows it sizes itself to 3
        // by 1 at that rectangle's origin.
        picker = new TNamePicker(TRect(30, nameY, 40, nameY + 5), name, number, names);
        dialog->insert(picker);
        // The other line goes on row 1, or on row 3 when the name field is on row 1, so the two
        // never overlap.
        other = new TInputLine(TRect(3, nameY == 1 ? 3 : 1, 20, nameY == 1 ? 4 : 2), 24);
        dialog->insert(other);
        // The name field is selected before the dialog is inserted, so the focus starts there.
        // run() then plays the pending events, which draws the dialog.
        name->select();
        TProgram::deskTop->insert(dialog);
        run();
    }
    void run() { app->processPendingEvents(); }
    // Adds the dialog's 10 columns and the desktop's first row to a view origin inside the dialog.
    // For example, the picker at (30,2) starts on screen at column 40, row 3.
    static TPoint screen(const TView* v, int x, int y) { return {v->origin.x + x + 10, v->origin.y + y + 1}; }
    // The list window belongs to the dialog only while it is open.
    bool listOpen() const { return picker->Window->owner == dialog; }
};

TEST_F(NamePickerTest, IsThreeByOneAndDrawsAStarBetweenHalfBlocks)
{
    open(CommandNames);
    EXPECT_EQ(picker->size, TPoint(3, 1));
    EXPECT_EQ(picker->origin, TPoint(30, 2));
    const TPoint p = screen(picker, 0, 0);
    EXPECT_EQ(term->rowText(p.y, p.x, 3), "\xDE*\xDD");
    // Gray dialog entries 22 and 23: application 0x20 (star) and 0x72 (sides).
    EXPECT_EQ(term->attrAt(p.x, p.y), 0x72);
    EXPECT_EQ(term->attrAt(p.x + 1, p.y), 0x20);
    EXPECT_EQ(term->attrAt(p.x + 2, p.y), 0x72);
    // Pre-processing and broadcasts let the picker see keys and focus changes in the other fields
    // without ever being selected itself.
    EXPECT_TRUE(picker->options & ofPreProcess);
    EXPECT_TRUE(picker->eventMask & evBroadcast);
    EXPECT_FALSE(picker->options & ofSelectable);
}

TEST_F(NamePickerTest, LeavingTheNameFieldSetsTheNumberOfANameInAnyCase)
{
    open(CommandNames);
    // The typed name differs in case from cmOK, yet leaving the field writes cmOK's 10 into the
    // number field, which then takes the focus.
    term->pushText("cmok");
    term->pushKey(kbTab);
    run();
    EXPECT_EQ(name->data, "cmok");
    EXPECT_EQ(number->data, "10");
    EXPECT_EQ(dialog->current, number);
}

TEST_F(NamePickerTest, LeavingTheNumberFieldPutsTheNamesNumberBack)
{
    open(CommandNames);
    // The 99 typed over the number is replaced by cmYes's 12 when the number field is left, with
    // the cursor back at 0.
    term->pushText("cmYes");
    term->pushKey(kbTab);
    term->pushText("99");
    term->pushKey(kbTab);
    run();
    EXPECT_EQ(number->data, "12");
    EXPECT_EQ(number->curPos, 0);
    EXPECT_EQ(dialog->current, other);
}

TEST_F(NamePickerTest, AnUnknownNameLeavesTheTypedNumber)
{
    open(CommandNames);
    term->pushText("cmMine");
    term->pushKey(kbTab);
    term->pushText("99");
    term->pushKey(kbTab);
    run();
    EXPECT_EQ(name->data, "cmMine");
    EXPECT_EQ(number->data, "99");
}

TEST_F(NamePickerTest, StarOpensTheListOnlyFromTheNameField)
{
    open(CommandNames);
    bool openedFromName = false;
    // In the name field "*" opens the list instead of being typed, and Esc closes it. Two tabs
    // then reach the other line, where "a*b" is typed as is. Shift+Tab returns to the number
    // field, where "*" opens nothing. scriptEmpty shows that every queued event was used.
    term->pushText("*");
    term->pushAction([&] { openedFromName = listOpen(); });
    term->pushKey(kbEsc);
    // In the other input line and in the number field "*" is just a key.
    term->pushKey(kbTab);
    term->pushKey(kbTab);
    term->pushText("a*b");
    term->pushKey(kbShiftTab, kbShift);
    term->pushText("*");
    run();
    EXPECT_TRUE(openedFromName);
    EXPECT_EQ(name->data, "");
    EXPECT_EQ(other->data, "a*b");
    EXPECT_FALSE(listOpen());
    EXPECT_EQ(dialog->current, number);
    EXPECT_TRUE(term->scriptEmpty());
}

TEST_F(NamePickerTest, ListOpensAtTheCurrentNameIgnoringCase)
{
    open(CommandNames);
    int focused = -1;
    std::string shown;
    term->pushText("CMNO");
    term->pushText("*");
    term->pushAction([&] {
        focused = picker->List->focused;
        const TPoint p = screen(picker->Window, 2, 1 + 2);
        shown = term->rowText(p.y, p.x, 5);
    });
    term->pushKey(kbEsc);
    run();
    // cmCancel, cmDefault, cmNo, cmOK, cmYes
    EXPECT_EQ(focused, 2);
    EXPECT_EQ(shown, "cmNo ");
    EXPECT_EQ(name->data, "CMNO");
}

TEST_F(NamePickerTest, EscWithAnUnknownNameChangesNothing)
{
    open(CommandNames);
    int focused = -1;
    // For a name not in the list, the list opens on index 0. Down followed by Esc changes neither
    // field, and Chosen is false once the window is gone.
    term->pushText("zz");
    term->pushKey(kbTab);
    term->pushText("77");
    term->pushKey(kbShiftTab, kbShift);
    term->pushText("*");
    term->pushAction([&] { focused = picker->List->focused; });
    term->pushKey(kbDown);
    term->pushKey(kbEsc);
    run();
    EXPECT_EQ(focused, 0);
    EXPECT_EQ(name->data, "zz");
    EXPECT_EQ(number->data, "77");
    EXPECT_FALSE(picker->Chosen);
}

TEST_F(NamePickerTest, EnterTakesTheFocusedNameAndItsNumber)
{
    open(CommandNames);
    term->pushText("*");
    // Down moves from index 0 to cmDefault. Enter copies the name with the cursor at 0 and nothing
    // selected, writes its 14, records Index 1, clears Chosen, and returns the focus to the name
    // field.
    term->pushKey(kbDown);
    term->pushKey(kbEnter);
    run();
    EXPECT_EQ(name->data, "cmDefault");
    EXPECT_EQ(name->curPos, 0);
    EXPECT_EQ(name->selStart, name->selEnd);
    EXPECT_EQ(number->data, "14");
    EXPECT_EQ(picker->Index, 1);
    EXPECT_FALSE(picker->Chosen);
    EXPECT_EQ(dialog->current, name);
}

TEST_F(NamePickerTest, TypingInTheListFindsTheNameStartingWithTheLetters)
{
    open(CommandNames);
    term->pushText("*");
    // The letters typed while the list is open find a name by prefix regardless of case, so CMY
    // reaches cmYes.
    term->pushText("CMY");
    term->pushKey(kbEnter);
    run();
    EXPECT_EQ(name->data, "cmYes");
    EXPECT_EQ(number->data, "12");
}

TEST_F(NamePickerTest, ClickOpensTheListFromAnotherFieldAndDoubleClickChooses)
{
    open(CommandNames);
    other->select();
    run();
    bool nameFocused = false;
    term->advance(1000);
    // The click goes on the picker's middle cell while the other line has the focus. The two
    // clicks on the item below are queued with no time between them, so they form a double click.
    term->pushClick(screen(picker, 1, 0));
    term->pushAction([&] {
        // The window is the dialog's current view while it runs; the name
        // field stays selected behind it.
        nameFocused = dialog->current == picker->Window && (name->state & sfSelected);
        // Second line of the list: cmDefault.
        const TPoint item = screen(picker->Window, 2, 2);
        term->advance(1000);
        term->pushClick(item);
        term->pushClick(item);
    });
    run();
    EXPECT_TRUE(nameFocused);
    EXPECT_EQ(name->data, "cmDefault");
    EXPECT_EQ(number->data, "14");
    EXPECT_EQ(dialog->current, name);
}

TEST_F(NamePickerTest, ChosenNameIsCutToTheFieldsMaxLen)
{
    // The 10-character name is cut to the name field's 5 characters, while its number 1001 is
    // written whole.
    HelpCtxNames->Add("hcOpenFile", 1001);
    open(HelpCtxNames, 16, 2, 5);
    term->pushText("*");
    term->pushText("hcO");
    term->pushKey(kbEnter);
    run();
    EXPECT_EQ(name->data, "hcOpe");
    EXPECT_EQ(number->data, "1001");
}

// Each case gives the dialog height, the row of the name field, and the expected window bounds in
// dialog coordinates.
struct PlaceCase {
    int height, nameY;
    TRect window;
};

class NamePickerPlaceTest : public NamePickerTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(NamePickerPlaceTest, WindowStaysInsideTheDialogFrame)
{
    const PlaceCase& c = GetParam();
    open(CommandNames, c.height, c.nameY);
    // The name field is (3, y)-(20, y + 1); the window is a column wider on each side.
    EXPECT_EQ(picker->Window->getBounds(), c.window);
    // The list fills the window inside a one-cell frame, and its bar sits on the right frame
    // column. For the first case, 19 wide and 9 high, that gives a list of (1,1)-(18,8) and a bar
    // of (18,1)-(19,8).
    const int w = c.window.b.x - c.window.a.x, h = c.window.b.y - c.window.a.y;
    EXPECT_EQ(picker->List->getBounds(), TRect(1, 1, w - 1, h - 1));
    EXPECT_EQ(picker->List->vScrollBar->getBounds(), TRect(w - 1, 1, w, h - 1));
    EXPECT_EQ(picker->List->numCols, 1);
    EXPECT_EQ(picker->List->range, 5);
}

// In a dialog 16 high the bottom frame line is row 15. A name field on row 6 would need rows 7 to
// 16 below it, so its window takes rows 6 to 15, the same as for a name field on row 13. A dialog
// 8 high leaves only rows 1 to 7.
INSTANTIATE_TEST_SUITE_P(Table, NamePickerPlaceTest,
                         ::testing::Values(
                             // Room below: nine lines from the line under the field.
                             PlaceCase{16, 2, TRect(2, 3, 21, 12)},
                             // Near the bottom: ends on the line above the bottom frame line.
                             PlaceCase{16, 13, TRect(2, 6, 21, 15)},
                             PlaceCase{16, 6, TRect(2, 6, 21, 15)},
                             // Short dialog: starts below the top frame line.
                             PlaceCase{8, 5, TRect(2, 1, 21, 7)}));

TEST_F(NamePickerTest, WindowHasNoPaletteOfItsOwnAndTheListIsTheNames)
{
    open(CommandNames);
    // With an empty palette the window draws in its owner's colours, as Turbo Vision views do.
    EXPECT_EQ(picker->Window->getPalette().size(), 0);
    EXPECT_EQ(picker->Window->title, "");
    EXPECT_EQ(picker->List->list(), CommandNames);
    EXPECT_EQ(picker->List->getText(3, 255), "cmOK");
    EXPECT_EQ(picker->List->getText(3, 3), "cmO");
    // An index past the 5 names gives value 0 and empty text, and getText cuts a name to the given
    // maximum length.
    EXPECT_EQ(picker->List->getValue(3), 10);
    EXPECT_EQ(picker->List->getValue(9), 0);
    EXPECT_EQ(picker->List->getText(9, 255), "");
}

TEST_F(NamePickerTest, DisposingTheDialogLeavesTheNames)
{
    open(CommandNames);
    // Destroying the dialog leaves CommandNames whole, so the picker and its list do not own the
    // name list.
    TObject::destroy(dialog);
    dialog = nullptr;
    ASSERT_NE(CommandNames, nullptr);
    EXPECT_EQ(CommandNames->getCount(), 5);
    std::string n;
    EXPECT_TRUE(CommandNames->NameOf(10, n));
    EXPECT_EQ(n, "cmOK");
}

} // namespace
