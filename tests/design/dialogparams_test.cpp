/*
 * Tests the Edit Dialog that sets a design's attributes: how its data record is exchanged, and
 * what OK and Cancel do to the design's attribute block, title, palette, options and extra
 * strings. Input goes through the headless terminal: keys and actions are queued and run() plays
 * them. Each action runs while the modal dialog is up, to read the screen or reach into its views.
 * The fixture puts the target language back in TearDown, so a test that switches to C++ does not
 * affect the next one. Parameterised suites cover the name defaults of each language, resource key
 * editing and the F1 topic of each field.
 */
#include "common/commands.h"
#include "common/language.h"
#include "design/designdialog.h"
#include "design/dialogparams.h"
#include "designstate/designstate.h"
#include "editors/extrabutton.h"
#include "editors/optionsbutton.h"
#include "support/designerapp.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/inputline.h"
#include "tv/controls/radiobuttons.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The Edit Dialog lies at desktop (14, 0): its point (x, y) is screen
// column x + 14, row y + 1.
TPoint editScreen(int x, int y) { return {x + 14, y + 1}; }

// Every view of class T in G, front to back.
template <class T>
std::vector<T*> viewsOf(TGroup* g)
{
    // Walks the group's circular list from last->next, the front view, to last; a missing or empty
    // group gives an empty vector.
    std::vector<T*> found;
    if (!g || !g->last) return found;
    TView* v = g->last->next;
    for (;;) {
        if (auto* t = dynamic_cast<T*>(v)) found.push_back(t);
        if (v == g->last) break;
        v = v->next;
    }
    return found;
}

// A view inside the design dialog that counts the palette-change broadcasts.
class TPaletteProbe : public TView {
public:
    // Adds evBroadcast to the event mask so the design's broadcasts reach the probe.
    explicit TPaletteProbe(const TRect& r) : TView(r) { eventMask |= evBroadcast; }
    void handleEvent(TEvent& event) override
    {
        TView::handleEvent(event);
        // Counts after the base handling, one for each cmPaletteChanged broadcast.
        if (event.what == evBroadcast && event.message.command == cmPaletteChanged) ++seen;
    }
    // Draws nothing, so inserting the probe changes no screen cell the tests read.
    void draw() override {}
    int seen = 0;
};

// Raw bytes of the packed block, so a comparison covers every byte, padding and unused string
// space included.
std::vector<uchar> bytesOf(const TDialogAttrBlock& b)
{
    const auto* p = reinterpret_cast<const uchar*>(&b);
    return {p, p + sizeof b};
}

class DialogParamsTest : public DesignerTest {
protected:
    bool savedPascal = true;

    void SetUp() override
    {
        DesignerTest::SetUp();
        savedPascal = TargetLanguagePascal;
        // Runs the application once so each test starts from the drawn desktop with the design in
        // place.
        run();
    }
    void TearDown() override
    {
        TargetLanguagePascal = savedPascal;
        DesignerTest::TearDown();
    }
    // Edit | Dialog Parameters by the menu's hot letters.
    void openFromMenu()
    {
        term->pushKey(kbAltE);
        term->pushKey(0x1970); // 'p'
    }
    // The dialog the modal loop runs; valid inside a pushed action.
    static TDialog* modalDialog() { return dynamic_cast<TDialog*>(TheTopView); }
};

TEST_F(DialogParamsTest, ControlsExchangeExactlyTheRecordAndRoundTripIt)
{
    // Built directly, without running it, so that only setData and getData are tested.
    TDialog* d = NewEditDialogDialog();
    EXPECT_EQ(d->getBounds(), TRect(14, 0, 67, 22));
    EXPECT_EQ(d->title, "Edit Dialog");
    EXPECT_EQ(d->dataSize(), sizeof(TEditDialogRecord));

    TEditDialogRecord in{};
    TExtras extrasIn;
    extrasIn.strings = {"one", "", "three", "", "", "six"};
    in.Extras = &extrasIn;
    // The control character checks that the title passes through byte for byte.
    in.Block.DlgTitle.set("Title\x01with control");
    in.Block.FunctionName.set("BuildIt");
    in.Block.DataRecName.set("TheData");
    in.Block.ClassName.set("PMine");
    in.Block.ResourceKey.set("KEY1");
    in.Block.HelpCtxName.set("hcMine");
    in.Block.HelpCtx = 65535;
    const std::string memo = "Some free text";
    in.Block.DlgMemoLength = static_cast<std::uint16_t>(memo.size());
    std::memcpy(in.Block.DlgMemo, memo.data(), memo.size());
    in.Block.DlgPalette = 1;
    in.Block.WindowFlags = 0x0B;
    in.Block.Options = {1, 0x1343, 1, 0xFF1F};
    d->setData(&in);

    TEditDialogRecord out{};
    // Filling the output with 0xEE makes any byte that getData leaves unwritten show up in the
    // byte comparison.
    std::memset(static_cast<void*>(&out.Block), 0xEE, sizeof out.Block);
    TExtras extrasOut;
    out.Extras = &extrasOut;
    d->getData(&out);
    EXPECT_EQ(bytesOf(out.Block), bytesOf(in.Block));
    // A copy: the packed pointer field is not aligned for a reference.
    TExtras* outExtras = out.Extras;
    // getData copies the strings into the Extras the caller supplies and leaves the pointer as it
    // was.
    EXPECT_EQ(outExtras, &extrasOut);
    EXPECT_EQ(extrasOut.strings, extrasIn.strings);
    TObject::destroy(d);
}

TEST_F(DialogParamsTest, TitleTypedInTheDialogBecomesTheDesignTitle)
{
    ASSERT_FALSE(Modified);
    openFromMenu();
    std::string shownTitle;
    // Read while the dialog is open: the title field still shows the design's old title.
    term->pushAction([&] { shownTitle = term->rowText(editScreen(3, 2).y, editScreen(3, 2).x, 30); });
    // The title field has the focus with its text selected: typing replaces it.
    term->pushText("Order Entry");
    term->pushKey(kbEnter);
    run();
    EXPECT_NE(shownTitle.find("Talvex"), std::string::npos);
    // Enter accepts the dialog, so the new title reaches both the design and its record.
    EXPECT_EQ(CurrentDesign->title, "Order Entry");
    EXPECT_EQ(CurrentDesign->Attr.Block.DlgTitle.get(), "Order Entry");
    EXPECT_TRUE(Modified);
    // The frame of the design dialog (desktop row 2, screen row 3) shows it.
    EXPECT_NE(term->rowText(3).find(" Order Entry "), std::string::npos);
}

// The fields are given values of their own before the dialog opens, so OK with no edits must write
// back the same bytes. OK still sets the modified flag.
TEST_F(DialogParamsTest, OkKeepsEveryAttributeTheDialogShowedUnchanged)
{
    TDialogAttrBlock& b = CurrentDesign->Attr.Block;
    b.FunctionName.set("BuildOrder");
    b.ResourceKey.set("ORDERS");
    b.HelpCtxName.set("hcOrders");
    b.HelpCtx = 4321;
    b.DlgMemoLength = 5;
    std::memcpy(b.DlgMemo, "notes", 5);
    b.WindowFlags = 0x0F;
    b.Options = {1, 0x1343, 1, 0x00FF};
    CurrentDesign->Attr.Extras.strings = {"a", "b", "", "", "e", ""};
    const TExtras extrasBefore = CurrentDesign->Attr.Extras;
    // The record mirrors title and palette once the dialog has run.
    b.DlgTitle.set(CurrentDesign->title);
    b.DlgPalette = static_cast<std::uint16_t>(CurrentDesign->palette);
    const std::vector<uchar> before = bytesOf(b);

    openFromMenu();
    term->pushKey(kbEnter);
    run();
    EXPECT_EQ(bytesOf(CurrentDesign->Attr.Block), before);
    EXPECT_EQ(CurrentDesign->Attr.Extras.strings, extrasBefore.strings);
    EXPECT_TRUE(Modified);
    // The dialog's own Options follow the record, without ofTopSelect.
    EXPECT_EQ(CurrentDesign->options, (0x1343 & ~ofTopSelect) | ofSelectable);
}

// Edits to the title, colour and resource key are all made and then dropped by Esc.
TEST_F(DialogParamsTest, CancelChangesNothing)
{
    CurrentDesign->Attr.Extras.strings[0] = "kept";
    const std::vector<uchar> before = bytesOf(CurrentDesign->Attr.Block);
    const std::string titleBefore = CurrentDesign->title;
    const short paletteBefore = CurrentDesign->palette;
    const ushort optionsBefore = CurrentDesign->options;

    openFromMenu();
    term->pushText("Changed");
    term->pushKey(kbAltC);
    term->pushKey(kbUp);
    term->pushKey(kbAltS);
    term->pushText("KEY");
    term->pushKey(kbEsc);
    run();
    EXPECT_EQ(CurrentDesign->title, titleBefore);
    EXPECT_EQ(CurrentDesign->palette, paletteBefore);
    EXPECT_EQ(CurrentDesign->options, optionsBefore);
    EXPECT_EQ(CurrentDesign->Attr.Extras.strings[0], "kept");
    // Only the mirrors of title and palette may be refreshed on opening.
    TDialogAttrBlock after = CurrentDesign->Attr.Block;
    // The two mirror fields are copied from the saved bytes, so only they are excused from the
    // comparison.
    after.DlgTitle = reinterpret_cast<const TDialogAttrBlock*>(before.data())->DlgTitle;
    after.DlgPalette = reinterpret_cast<const TDialogAttrBlock*>(before.data())->DlgPalette;
    EXPECT_EQ(bytesOf(after), before);
    EXPECT_FALSE(Modified);
}

TEST_F(DialogParamsTest, CyanRecoloursTheDesignAndTellsItsControls)
{
    // The probe, inserted into the design, counts the palette broadcasts its controls receive;
    // exactly one is expected.
    auto* probe = new TPaletteProbe(TRect(2, 2, 3, 3));
    CurrentDesign->insert(probe);
    ASSERT_EQ(CurrentDesign->palette, dpGrayDialog);
    const TPoint inside(20, 6); // a background cell of the design dialog
    EXPECT_EQ(term->attrAt(inside.x, inside.y), 0x70);

    openFromMenu();
    term->pushKey(kbAltC);
    term->pushKey(kbUp); // Gray -> Cyan
    term->pushKey(kbEnter);
    run();
    // Cyan is stored in the record as palette value 1.
    EXPECT_EQ(CurrentDesign->palette, dpCyanDialog);
    EXPECT_EQ(CurrentDesign->Attr.Block.DlgPalette, 1);
    EXPECT_EQ(probe->seen, 1);
    // The cyan background: the dialog's entry 2 (0x61), application entry 97.
    EXPECT_EQ(term->attrAt(inside.x, inside.y), 0x3F);
}

// With C++ as the target, all three items of the colour cluster are disabled and the cluster is
// not selectable, so Alt-C and Down leave the palette gray. Its first item is drawn in a different
// colour from the window flags cluster's first item, and the class name label is still shown.
TEST_F(DialogParamsTest, CppModeGreysTheColourButtons)
{
    TargetLanguagePascal = false;
    openFromMenu();
    std::vector<bool> enabled;
    bool selectable = true;
    uchar colourAttr = 0, flagsAttr = 0;
    std::string classLabel;
    term->pushAction([&] {
        auto clusters = viewsOf<TRadioButtons>(modalDialog());
        ASSERT_EQ(clusters.size(), 1u);
        for (int i = 0; i < 3; ++i) enabled.push_back(clusters[0]->buttonState(i));
        selectable = clusters[0]->options & ofSelectable;
        // "Blue" and "wfMove": the first item texts of the two clusters.
        colourAttr = term->attrAt(editScreen(8, 18).x, editScreen(8, 18).y);
        flagsAttr = term->attrAt(editScreen(30, 18).x, editScreen(30, 18).y);
        classLabel = term->rowText(editScreen(3, 7).y, editScreen(3, 7).x, 12);
    });
    term->pushKey(kbAltC);
    term->pushKey(kbDown);
    term->pushKey(kbEnter);
    run();
    EXPECT_EQ(enabled, std::vector<bool>({false, false, false}));
    EXPECT_FALSE(selectable);
    EXPECT_NE(colourAttr, flagsAttr);
    EXPECT_NE(classLabel.find("Class Name"), std::string::npos);
    EXPECT_EQ(CurrentDesign->palette, dpGrayDialog);
}

// One case per language: the names stored in the design, then the names the dialog must show.
struct NameCase {
    const char* name;
    bool pascal;
    const char* className;
    const char* function;
    const char* dataRec;
    const char* shownClass;
    const char* shownFunction;
    const char* shownDataRec;
};

// Lets gtest print a case by its name.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class DialogParamsNames : public DialogParamsTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(DialogParamsNames, DefaultsOfTheOtherLanguageAreShownInTheCurrentOne)
{
    // Stored names that are the other language's defaults are shown as the current language's
    // defaults, as "pdialog" becomes "TDialog" in C++ and "DATAREC" becomes "DataRec" in Pascal.
    // An empty data record name shows the default, and typed names stay as they are.
    const NameCase& c = GetParam();
    TargetLanguagePascal = c.pascal;
    CurrentDesign->Attr.Block.ClassName.set(c.className);
    CurrentDesign->Attr.Block.FunctionName.set(c.function);
    CurrentDesign->Attr.Block.DataRecName.set(c.dataRec);
    openFromMenu();
    std::string function, dataRec, className;
    term->pushAction([&] {
        function = term->rowText(editScreen(4, 4).y, editScreen(4, 4).x, 28);
        dataRec = term->rowText(editScreen(4, 6).y, editScreen(4, 6).x, 28);
        className = term->rowText(editScreen(4, 8).y, editScreen(4, 8).x, 28);
    });
    term->pushKey(kbEsc);
    run();
    // Drops trailing blanks; a field of blanks only becomes empty, since npos + 1 wraps to 0.
    auto trimmed = [](std::string s) { return s.substr(0, s.find_last_not_of(' ') + 1); };
    EXPECT_EQ(trimmed(className), c.shownClass);
    EXPECT_EQ(trimmed(function), c.shownFunction);
    EXPECT_EQ(trimmed(dataRec), c.shownDataRec);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DialogParamsNames,
    ::testing::Values(NameCase{"PascalSwapsCppDefaults", true, "TDialog", "makeDialog", "DATAREC", "PDialog",
                               "MakeDialog", "DataRec"},
                      NameCase{"CppSwapsPascalDefaults", false, "pdialog", "MakeDialog", "", "TDialog",
                               "makeDialog", "dataRec"},
                      NameCase{"TypedNamesStay", true, "PMyDialog", "Build", "Rec", "PMyDialog", "Build", "Rec"}),
    [](const auto& info) { return std::string(info.param.name); });

// The typed space is dropped, so "MY KEY" is stored as "MYKEY".
TEST_F(DialogParamsTest, ResourceKeyRefusesSpaces)
{
    openFromMenu();
    term->pushKey(kbAltS);
    term->pushText("MY KEY");
    term->pushKey(kbEnter);
    run();
    EXPECT_EQ(CurrentDesign->Attr.Block.ResourceKey.get(), "MYKEY");
}

// ofCenterX has no field of its own, so an action sets it through the options button's record,
// with OptionsMode 1 so that the record's options count. On OK the design is centred across the
// desktop, as (80 - 60) / 2 = 10 for a 60-wide design on an 80-column desktop; it keeps row 2 and
// stays on the desktop.
TEST_F(DialogParamsTest, CenterXInTheOptionsRecordCentresTheDesign)
{
    CurrentDesign->moveTo(2, 2);
    ASSERT_EQ(CurrentDesign->origin.x, 2);
    openFromMenu();
    term->pushAction([&] {
        auto buttons = viewsOf<TOptionsButton>(modalDialog());
        ASSERT_EQ(buttons.size(), 1u);
        TOptionsRecord r;
        buttons[0]->getData(&r);
        r.OptionsMode = 1;
        r.Options |= ofCenterX;
        buttons[0]->setData(&r);
    });
    term->pushKey(kbEnter);
    run();
    EXPECT_TRUE(CurrentDesign->Attr.Block.Options.Options & ofCenterX);
    EXPECT_TRUE(CurrentDesign->options & ofCenterX);
    EXPECT_FALSE(CurrentDesign->options & ofTopSelect);
    EXPECT_EQ(CurrentDesign->origin.x, (TProgram::deskTop->size.x - CurrentDesign->size.x) / 2);
    EXPECT_EQ(CurrentDesign->origin.y, 2);
    EXPECT_EQ(CurrentDesign->owner, TProgram::deskTop);
}

TEST_F(DialogParamsTest, ExtraButtonEditsTheDesignsOwnStrings)
{
    // The Extra button starts with the design's strings, and a change made in it reaches the
    // design on OK.
    CurrentDesign->Attr.Extras.strings[2] = "old";
    openFromMenu();
    term->pushAction([&] {
        auto buttons = viewsOf<TExtraButton>(modalDialog());
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0]->strings[2], "old");
        buttons[0]->strings[2] = "new";
    });
    term->pushKey(kbEnter);
    run();
    EXPECT_EQ(CurrentDesign->Attr.Extras.strings[2], "new");
}

struct KeyCase {
    const char* name;
    const char* typed;
    ushort finish;
    bool accepted;
    const char* result;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ResourceKeyDialog : public DialogParamsTest, public ::testing::WithParamInterface<KeyCase> {};

// EditResourceKey runs its own modal loop, so keys and actions are queued before the call. End
// moves the cursor past "OLD"; on OK the typed space is dropped, giving "OLD2", while Esc returns
// false and leaves the key alone.
TEST_P(ResourceKeyDialog, EditsTheKeyWithoutSpaces)
{
    const KeyCase& c = GetParam();
    std::string key = "OLD";
    std::string shown, title;
    term->pushAction([&] {
        // At desktop (21, 8); the field at its (4, 3).
        shown = term->rowText(12, 26, 24);
        title = term->rowText(9, 21, 34);
    });
    term->pushKey(kbEnd);
    term->pushText(c.typed);
    term->pushKey(c.finish);
    bool accepted = EditResourceKey(key);
    EXPECT_EQ(shown.substr(0, 3), "OLD");
    EXPECT_NE(title.find("Resource key string"), std::string::npos);
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(key, c.result);
}

INSTANTIATE_TEST_SUITE_P(Keys, ResourceKeyDialog,
                         ::testing::Values(KeyCase{"OkTakesTheKey", " 2", kbEnter, true, "OLD2"},
                                           KeyCase{"EscKeepsTheKey", "X", kbEsc, false, "OLD"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HelpCase {
    const char* name;
    std::vector<ushort> focusKeys; // none: the first field, which has the focus on opening
    const char* text;
};

void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

// F1 on a field of the dialog shows that field's topic from the help file
// in the build directory.
class DialogParamsHelp : public DialogParamsTest, public ::testing::WithParamInterface<HelpCase> {
protected:
    // Points the help system at the help file built with the program.
    void SetUp() override
    {
        DialogParamsTest::SetUp();
        useBuiltHelpFile();
    }
};

// The focus keys reach the field, and F1 shows its topic on the screen, which is captured before
// the help window closes.
TEST_P(DialogParamsHelp, F1ShowsTheFieldsTopic)
{
    const HelpCase& c = GetParam();
    openFromMenu();
    for (ushort k : c.focusKeys) term->pushKey(k);
    std::string shown;
    term->pushKey(kbF1);
    term->pushAction([&] { shown = term->screenText(); });
    term->pushKey(kbEsc); // closes the help window
    term->pushKey(kbEsc); // cancels the dialog
    run();
    EXPECT_NE(shown.find(c.text), std::string::npos) << shown;
}

// Each text is one word of the topic that neither the dialog nor the other
// topics show, so that line wrapping in the help window cannot split it.
INSTANTIATE_TEST_SUITE_P(Fields, DialogParamsHelp,
                         ::testing::Values(HelpCase{"Title", {}, "Ctrl-P"},
                                           HelpCase{"FunctionName", {kbAltF}, "makeDialog"},
                                           HelpCase{"DataRecord", {kbAltR}, "struct"},
                                           HelpCase{"ResourceKey", {kbAltS}, "spaces:"},
                                           HelpCase{"HelpContext", {kbAltV}, "hcDragging"},
                                           HelpCase{"Memo", {kbAltM}, "512"},
                                           // A cluster's context follows its focused item.
                                           HelpCase{"ColorGray", {kbAltC}, "disabled:"},
                                           HelpCase{"ColorBlue", {kbAltC, kbDown}, "disabled:"},
                                           HelpCase{"WindowFlagMove", {kbAltW}, "zoomed"},
                                           HelpCase{"WindowFlagClose", {kbAltW, kbRight}, "zoomed"},
                                           // Back past Cancel, OK and Extra; Alt-O would press it.
                                           HelpCase{"Options", {kbShiftTab, kbShiftTab, kbShiftTab, kbShiftTab},
                                                    "ofCenterX"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The Dialog Parameters command is enabled once the designer has started.
TEST_F(DialogParamsTest, MenuCommandIsAvailable)
{
    EXPECT_TRUE(TView::commandEnabled(cmDialogParameters));
}

} // namespace
