/*
 * Tests a button whose data is an eight-byte record holding an options mode, an options word, an
 * event mask mode and an event mask, together with the dialog the button opens. That dialog shows
 * two check-box clusters, one for the options and one for the event mask, and each cluster can be
 * changed only while its mode is Select. Moving a mode to Default brings back the default the
 * button was given, and whether ofValidate can be changed depends on TargetLanguagePascal. The
 * tests queue keys and clicks, open the dialog from a holder, read the clusters in queued actions,
 * and check the record the holder gets back after OK or Cancel.
 */
#include "editors/optionsbutton.h"

#include "common/language.h"
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/controls/checkboxes.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <cstdio>
#include <cstring>
#include <ostream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Comparison and printing for the expectations (internal to this file).
static bool operator==(const TOptionsRecord& a, const TOptionsRecord& b)
{
    // Equality over the four fields, so that EXPECT_EQ can compare whole records.
    return a.OptionsMode == b.OptionsMode && a.Options == b.Options && a.EventMaskMode == b.EventMaskMode &&
           a.EventMask == b.EventMask;
}

// The printer shows the record as {mode, options, mode, mask} with the words in hex, so a failure
// prints both sides readably; snprintf cuts its output to the buffer.
static std::ostream& operator<<(std::ostream& os, const TOptionsRecord& r)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "{%u, 0x%04X, %u, 0x%04X}", r.OptionsMode, r.Options, r.EventMaskMode,
                  r.EventMask);
    return os << buf;
}

namespace {

// Bit i set when item i of the cluster is marked / enabled.
unsigned markedItems(TCluster& c)
{
    // Bit i of the result stands for item i, so a cluster's state compares as one hex number; with
    // twelve option items, bit 11 is the highest used.
    unsigned m = 0;
    for (int i = 0; i < c.itemCount(); ++i)
        if (c.mark(i)) m |= 1u << i;
    return m;
}

unsigned enabledItems(TCluster& c)
{
    // buttonState(i) is true for an item that can be chosen, so disabled items leave their bit
    // clear.
    unsigned m = 0;
    for (int i = 0; i < c.itemCount(); ++i)
        if (c.buttonState(i)) m |= 1u << i;
    return m;
}

class OptionsButtonTest : public HeadlessTest {
protected:
    std::unique_ptr<TApplication> app;
    // The global is copied when the fixture is built and restored in TearDown, since tests switch
    // it between Pascal and C++ output.
    bool savedPascal = TargetLanguagePascal;
    TOptionsButton* button = nullptr;

    void SetUp() override
    {
        HeadlessTest::SetUp();
        app = std::make_unique<TApplication>();
    }
    void TearDown() override
    {
        app.reset();
        TargetLanguagePascal = savedPascal;
        HeadlessTest::TearDown();
    }

    // A small dialog holding the button and an "O~k~" button, executed with
    // rec as its data. Queue the input first: Alt+O presses the options
    // button, Alt+K ends the holder.
    ushort runHolder(TOptionsRecord& rec, ushort defOptions, ushort defEventMask)
    {
        auto* d = new TDialog(TRect(0, 0, 30, 8), "Holder");
        // The button is kept in the fixture so that queued actions can reach the open dialog's
        // clusters through it.
        button = new TOptionsButton(TRect(2, 2, 14, 4), defOptions, defEventMask);
        d->insert(button);
        d->insert(new TButton(TRect(16, 2, 26, 4), "O~k~", cmOK, bfDefault));
        d->selectNext(false);
        // Returns the holder's closing command: cmOK after Alt+K, cmCancel after Esc.
        return TProgram::application->executeDialog(d, &rec);
    }
};

TEST_F(OptionsButtonTest, ConstructionAndDataExchange)
{
    TOptionsButton b(TRect(0, 0, 12, 2), 0x1035, 0x0311);
    EXPECT_EQ(b.title, "~O~ptions");
    EXPECT_EQ(b.command, 0);
    EXPECT_EQ(b.flags, bfNormal);
    EXPECT_EQ(b.defOptions, 0x1035);
    // Packing 0x0311 gives 0x0071. evMouseDown (0x0001) is box bit 0, evKeyDown (0x0010) bit 4,
    // evCommand (0x0100) bit 5 and evBroadcast (0x0200) bit 6, so the packed mask is 0x01 | 0x10 |
    // 0x20 | 0x40.
    EXPECT_EQ(b.defMaskPacked, 0x0071);
    EXPECT_EQ(TOptionsButton(TRect(0, 0, 12, 2), 0x1043, 0xFFFF).defMaskPacked, 0x1FFF);
    // Four 16-bit words, so 8 bytes are exchanged.
    EXPECT_EQ(b.dataSize(), 8);

    // The record at an odd address: OptionsMode 1, Options 0x1035,
    // EventMaskMode 0, EventMask 0x0311, little-endian words.
    const unsigned char golden[8] = {0x01, 0x00, 0x35, 0x10, 0x00, 0x00, 0x11, 0x03};
    // Starting one byte in puts the record at an odd address, so the exchange is shown to work on
    // unaligned words.
    unsigned char in[9] = {0xAA};
    std::memcpy(in + 1, golden, 8);
    b.setData(in + 1);
    EXPECT_EQ(b.data, (TOptionsRecord{1, 0x1035, 0, 0x0311}));
    unsigned char out[10];
    std::memset(out, 0xEE, sizeof out);
    b.getData(out + 1);
    EXPECT_EQ(0, std::memcmp(out + 1, golden, 8));
    // The 0xEE guard bytes on either side show that getData writes exactly 8 bytes.
    EXPECT_EQ(out[0], 0xEE);
    EXPECT_EQ(out[9], 0xEE);
}

struct DialogCase {
    const char* name;
    bool pascal;
    ushort defOptions, defEventMask;
    TOptionsRecord in;
    std::vector<ushort> keys; // typed in the options dialog
    ushort closeKey;          // Alt+K (Ok) or Esc
    unsigned optMarked, optEnabled, maskMarked, maskEnabled; // seen before closing
    TOptionsRecord out;
};

class OptionsDialog : public OptionsButtonTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(OptionsDialog, EditsTheRecord)
{
    const DialogCase& c = GetParam();
    TargetLanguagePascal = c.pascal;
    TOptionsRecord rec = c.in;
    unsigned optMarked = 0, optEnabled = 0, maskMarked = 0, maskEnabled = 0;
    // Alt+O opens the options dialog from the holder and the case's keys act in it. The action
    // reads both clusters while the dialog is open, closeKey ends the dialog, and Alt+K then ends
    // the holder with OK.
    term->pushKey(kbAltO);
    for (ushort k : c.keys) term->pushKey(k);
    term->pushAction([&] {
        // An ASSERT inside the lambda only leaves the action, not the test; the bit sets then stay
        // 0 and the checks below fail.
        ASSERT_NE(button->optionBoxes, nullptr);
        ASSERT_NE(button->maskBoxes, nullptr);
        optMarked = markedItems(*button->optionBoxes);
        optEnabled = enabledItems(*button->optionBoxes);
        maskMarked = markedItems(*button->maskBoxes);
        maskEnabled = enabledItems(*button->maskBoxes);
    });
    term->pushKey(c.closeKey);
    term->pushKey(kbAltK);
    EXPECT_EQ(runHolder(rec, c.defOptions, c.defEventMask), cmOK);
    // With options 0x1035 the option boxes show the low twelve bits, 0x035. Mode Select enables
    // all twelve boxes (0xFFF), except in C++, where ofValidate, box bit 10, stays disabled
    // (0xBFF).
    EXPECT_EQ(optMarked, c.optMarked);
    EXPECT_EQ(optEnabled, c.optEnabled);
    EXPECT_EQ(maskMarked, c.maskMarked);
    EXPECT_EQ(maskEnabled, c.maskEnabled);
    // Marking ofShoehorn, box bit 11, sets bit 15 of Options, so 0x1035 becomes 0x9035. OK drops
    // the bits that no box stands for: 0x6035 comes back as 0x1035 and the mask 0x00F1 as 0x0011.
    // Esc in the options dialog returns the record unchanged, lost bits included.
    EXPECT_EQ(rec, c.out);
}

// Options boxes: bit 0 ofSelectable ... bit 10 ofValidate, bit 11 ofShoehorn.
// Event boxes: bits 0-4 evMouseDown..evKeyDown, bit 5 evCommand, bit 6 evBroadcast.
INSTANTIATE_TEST_SUITE_P(
    Editors, OptionsDialog,
    ::testing::Values(
        DialogCase{"PushButtonUnchanged", true, 0x1035, 0x0311, {1, 0x1035, 1, 0x0311}, {}, kbAltK,
                   0x035, 0xFFF, 0x71, 0x7F, {1, 0x1035, 1, 0x0311}},
        // Alt+E focuses the event mask mode, Up moves to "Default".
        DialogCase{"InputLineEventMaskDefault", true, 0x1005, 0x0111, {0, 0x1005, 1, 0xFFFF}, {kbAltE, kbUp},
                   kbAltK, 0x005, 0x000, 0x31, 0x00, {0, 0x1005, 0, 0x0111}},
        // Alt+P focuses the option boxes on ofSelectable, Up wraps to ofShoehorn.
        DialogCase{"ShoehornGivesBit15", true, 0x1035, 0x0311, {1, 0x1035, 0, 0x0311}, {kbAltP, kbUp, kbSpace},
                   kbAltK, 0x835, 0xFFF, 0x71, 0x00, {1, 0x9035, 0, 0x0311}},
        DialogCase{"DialogDefaultMaskKeepsHighBits", true, 0x1043, 0xFFFF, {0, 0x1043, 0, 0xFFFF}, {}, kbAltK,
                   0x043, 0x000, 0x7F, 0x00, {0, 0x1043, 0, 0xFF1F}},
        DialogCase{"OkClearsLostBits", true, 0x1035, 0x0311, {1, 0x6035, 1, 0x00F1}, {}, kbAltK, 0x035, 0xFFF,
                   0x11, 0x7F, {1, 0x1035, 1, 0x0011}},
        DialogCase{"EscRestoresExactly", true, 0x1035, 0x0311, {1, 0x6035, 1, 0x00F1},
                   {kbAltP, kbSpace, kbAltE, kbUp}, kbEsc, 0x034, 0xFFF, 0x71, 0x00, {1, 0x6035, 1, 0x00F1}},
        // The dialog starts in "Default" without resetting the shown value.
        DialogCase{"DefaultModeDisablesOnly", true, 0x1035, 0x0311, {0, 0x1001, 0, 0x0311}, {}, kbAltK, 0x001,
                   0x000, 0x71, 0x00, {0, 0x1001, 0, 0x0311}},
        // Up, Up from ofSelectable: ofShoehorn, then ofValidate when it can
        // be chosen (Pascal) or ofCenterY past it (C++).
        DialogCase{"PascalValidateChangeable", true, 0x1035, 0x0311, {1, 0x1435, 0, 0x0311},
                   {kbAltP, kbUp, kbUp, kbSpace}, kbAltK, 0x035, 0xFFF, 0x71, 0x00, {1, 0x1035, 0, 0x0311}},
        DialogCase{"CppValidateLocked", false, 0x1035, 0x0311, {1, 0x1435, 0, 0x0311},
                   {kbAltP, kbUp, kbUp, kbSpace}, kbAltK, 0x635, 0xBFF, 0x71, 0x00, {1, 0x1635, 0, 0x0311}},
        // Alt+O focuses the options mode, Down moves to "Select".
        DialogCase{"ArrowSelectEnablesPascal", true, 0x1035, 0x0311, {0, 0x1035, 0, 0x0311}, {kbAltO, kbDown},
                   kbAltK, 0x035, 0xFFF, 0x71, 0x00, {1, 0x1035, 0, 0x0311}},
        DialogCase{"ArrowSelectEnablesCpp", false, 0x1035, 0x0311, {0, 0x1035, 0, 0x0311}, {kbAltO, kbDown},
                   kbAltK, 0x035, 0xBFF, 0x71, 0x00, {1, 0x1035, 0, 0x0311}}),
    [](const auto& info) { return std::string(info.param.name); });

// Screen positions: the desktop starts on row 1, the dialog at (19,1) of it.
const TPoint optionsModeSelect{24, 6};
// Screen cell of the ofValidate check box, using the same desktop and dialog offsets as
// optionsModeSelect.
const TPoint validateBox{57, 9};

// Runs once with Pascal output and once with C++ output.
class OptionsClickTest : public OptionsButtonTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OptionsClickTest, ClickOnSelectEnablesLikeTheArrowKey)
{
    TargetLanguagePascal = GetParam();
    TOptionsRecord rec{0, 0x1035, 0, 0x0311};
    unsigned byClick = 0, byArrow = 0;
    // In the first pass the dialog opens, the click picks Select, the action reads the enabled
    // boxes and Esc closes the dialog. In the second pass Alt+O reopens it, the second Alt+O
    // focuses the options mode and Down picks Select. Both passes end with Esc, so the record
    // stays unchanged.
    term->pushKey(kbAltO);
    term->pushClick(optionsModeSelect);
    term->pushAction([&] { byClick = enabledItems(*button->optionBoxes); });
    term->pushKey(kbEsc);
    term->pushKey(kbAltO);
    term->pushKey(kbAltO);
    term->pushKey(kbDown);
    term->pushAction([&] { byArrow = enabledItems(*button->optionBoxes); });
    term->pushKey(kbEsc);
    term->pushKey(kbAltK);
    runHolder(rec, 0x1035, 0x0311);
    // Pascal enables all twelve option boxes; C++ enables all but ofValidate, bit 10.
    EXPECT_EQ(byClick, GetParam() ? 0xFFFu : 0xBFFu);
    EXPECT_EQ(byArrow, byClick);
    EXPECT_EQ(rec, (TOptionsRecord{0, 0x1035, 0, 0x0311}));
}

INSTANTIATE_TEST_SUITE_P(Editors, OptionsClickTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Pascal" : "Cpp"); });

TEST_F(OptionsButtonTest, CppValidateIgnoresClicks)
{
    TargetLanguagePascal = false;
    TOptionsRecord rec{1, 0x1435, 0, 0x0311};
    term->pushKey(kbAltO);
    // In C++ the ofValidate box is disabled, so the click leaves 0x0400 set. The first Alt+K
    // closes the options dialog with OK and the second closes the holder.
    term->pushClick(validateBox);
    term->pushKey(kbAltK);
    term->pushKey(kbAltK);
    runHolder(rec, 0x1035, 0x0311);
    EXPECT_EQ(rec, (TOptionsRecord{1, 0x1435, 0, 0x0311}));
}

TEST_F(OptionsButtonTest, PascalValidateTakesClicks)
{
    TargetLanguagePascal = true;
    TOptionsRecord rec{1, 0x1435, 0, 0x0311};
    term->pushKey(kbAltO);
    // In Pascal the click unmarks ofValidate, removing 0x0400, so 0x1435 becomes 0x1035.
    term->pushClick(validateBox);
    term->pushKey(kbAltK);
    term->pushKey(kbAltK);
    runHolder(rec, 0x1035, 0x0311);
    EXPECT_EQ(rec, (TOptionsRecord{1, 0x1035, 0, 0x0311}));
}

TEST_F(OptionsButtonTest, LayoutAndHelpContexts)
{
    TOptionsRecord rec{1, 0x1035, 1, 0x0311};
    std::vector<std::string> rows(17);
    ushort optHelp = 0, maskHelp = 0;
    term->pushKey(kbAltO);
    term->pushAction([&] {
        // Rows 2 to 16 are read from screen column 19, where the dialog starts.
        for (int y = 2; y < 17; ++y) rows[y] = term->rowText(y, 19, 57);
        // The help contexts are read with a chosen item selected in each cluster, set through sel
        // directly while the dialog is open.
        button->optionBoxes->sel = 7;
        optHelp = button->optionBoxes->getHelpCtx();
        button->maskBoxes->sel = 3;
        maskHelp = button->maskBoxes->getHelpCtx();
    });
    term->pushKey(kbEsc);
    term->pushKey(kbAltK);
    runHolder(rec, 0x1035, 0x0311);
    EXPECT_EQ(optHelp, 57);
    EXPECT_EQ(maskHelp, 55);
    EXPECT_NE(rows[2].find("Option and Eventmask Selections"), std::string::npos);
    EXPECT_NE(rows[4].find("Options"), std::string::npos);
    EXPECT_NE(rows[4].find("Option Selections"), std::string::npos);
    // Two columns of six option boxes, two columns of four event boxes.
    EXPECT_NE(rows[5].find("[X] ofSelectable"), std::string::npos);
    EXPECT_NE(rows[5].find("[ ] ofBuffered"), std::string::npos);
    EXPECT_NE(rows[10].find("[X] ofPostProcess"), std::string::npos);
    EXPECT_NE(rows[10].find("[ ] ofShoehorn"), std::string::npos);
    EXPECT_NE(rows[12].find("Eventmask Selections"), std::string::npos);
    EXPECT_NE(rows[13].find("[X] evMouseDown"), std::string::npos);
    EXPECT_NE(rows[13].find("[X] evKeyDown"), std::string::npos);
    EXPECT_NE(rows[16].find("[ ] evMouseAuto"), std::string::npos);
    // The second event column holds three boxes, so row 16 shows evMouseAuto alone, and
    // evBroadcast ends that column on row 15.
    EXPECT_EQ(rows[16].find("evBroadcast"), std::string::npos);
    EXPECT_NE(rows[15].find("[X] evBroadcast"), std::string::npos);
    EXPECT_NE(rows[5].find("Default"), std::string::npos);
    EXPECT_NE(rows[6].find("Select"), std::string::npos);
}

TEST_F(OptionsButtonTest, OuterCancelKeepsTheRecord)
{
    TOptionsRecord rec{1, 0x1035, 1, 0x0311};
    term->pushKey(kbAltO);
    term->pushKey(kbAltP);
    term->pushKey(kbSpace);
    term->pushKey(kbAltK);
    // In the options dialog, Alt+P and Space unmark ofSelectable, and Alt+K keeps the change in
    // the button as 0x1034.
    term->pushAction([&] { EXPECT_EQ(button->data, (TOptionsRecord{1, 0x1034, 1, 0x0311})); });
    term->pushKey(kbEsc);
    // The holder's Esc skips its getData, so rec keeps 0x1035.
    EXPECT_EQ(runHolder(rec, 0x1035, 0x0311), cmCancel);
    EXPECT_EQ(rec, (TOptionsRecord{1, 0x1035, 1, 0x0311}));
}

}
