// Check boxes, radio buttons and multi-state check boxes: adding them from
// the menu keys, editing, enable masks, try-mode answers and script lines.
#include "kinds_support.h"

#include "common/namelist.h"
#include "controls/designlabel.h"
#include "controls/itemblock.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

namespace {

// Exercises check boxes, radio buttons and multi-state check boxes on the design surface. It uses
// queued keys for the menu shortcuts and F7, and direct edits of Attr followed by ApplyRecord.
// Attr.Rec and Attr.Head hold the typed values and the enable mask; ApplyRecord derives the view's
// size and enableMask, and for multi-state boxes also selRange and flags. A label made from the
// dialog's first field is linked to the cluster and is changed or removed along with it.
// Broadcasts to CurrentDesign check try mode and the protocol answers, and scriptOf compares the
// records each kind writes in Pascal and C++ mode.
class ClusterTest : public ControlKindTest {};

TEST_F(ClusterTest, CtrlCAddsCheckBoxesWithTheirLabelInTheBottomRightCorner)
{
    term->pushKey(kbCtrlC);
    // The action runs between keys while the dialog is open, so the check sees the dialog's title.
    term->pushAction([&] { EXPECT_TRUE(onScreen("Add/Edit Checkboxes")); });
    term->pushText("~O~ptions");
    // Two tabs move from the label field to the item list, and Down opens the next item line.
    term->pushKey(kbTab);
    term->pushKey(kbTab);
    term->pushText("Alpha");
    term->pushKey(kbDown);
    term->pushText("Beta");
    term->pushKey(kbEnter);
    runScript();
    auto controls = CurrentDesign->Controls();
    ASSERT_EQ(controls.size(), 2u);
    // Controls lists the label before the cluster it labels.
    auto* c = dynamic_cast<TDesignCheckBoxes*>(controls[1]);
    auto* label = dynamic_cast<TDesignLabel*>(controls[0]);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(label, nullptr);
    // Two rows, the longer item plus 6 columns, in the corner of the 60 by 18 dialog.
    EXPECT_EQ(c->getBounds(), TRect(48, 15, 59, 17));
    EXPECT_EQ(c->itemCount(), 2);
    EXPECT_EQ(c->itemText(0), "Alpha");
    EXPECT_EQ(c->itemText(1), "Beta");
    // Every mask bit is set, so every item is enabled.
    EXPECT_EQ(c->enableMask, 0xFFFFFFFFu);
    EXPECT_EQ(c->options, 0x1035);
    EXPECT_TRUE(c->eventMask & evBroadcast);
    EXPECT_EQ(c->Attr.Rec.FieldName.get(), "Field1");
    EXPECT_EQ(c->Attr.Rec.TypeName.get(), "PCheckboxes");
    EXPECT_EQ(c->Attr.Rec.VarName.get(), "Control");
    EXPECT_EQ(label->link, c);
    // The label sits one column left of and one row above the cluster. Its width is "Options" plus
    // one: 7 + 1 = 8.
    EXPECT_EQ(label->getBounds(), TRect(47, 14, 55, 15));
    EXPECT_EQ(CurrentDesign->current, c);
    // Both new controls are selected, while the focus is on the cluster.
    EXPECT_EQ(SelectionList.Count(), 2);
    EXPECT_TRUE(SelectionList.IsSelected(label));
    EXPECT_TRUE(Modified);
}

TEST_F(ClusterTest, EmptyLinesGiveOneBlankItemAndCancelAddsNothing)
{
    term->pushKey(kbCtrlR);
    term->pushAction([&] { EXPECT_TRUE(onScreen("Add/Edit RadioButtons")); });
    term->pushKey(kbEsc);
    runScript();
    EXPECT_TRUE(CurrentDesign->Controls().empty());
    EXPECT_FALSE(Modified);

    term->pushKey(kbCtrlR);
    // Enter with no item typed still gives one item, a single space, so the width is 1 + 6 = 7.
    term->pushKey(kbEnter);
    runScript();
    auto* r = onlyControl<TDesignRadioButtons>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->itemCount(), 1);
    EXPECT_EQ(r->itemText(0), " ");
    EXPECT_EQ(r->size, TPoint(7, 1));
    EXPECT_EQ(r->Attr.Rec.TypeName.get(), "PRadioButtons");
}

TEST_F(ClusterTest, ColumnsShownFitTheHeightAndAChangedCountComputesTheWidthAgain)
{
    // Three items at (3, 2), shown in one column.
    auto* c = addCluster<TDesignCheckBoxes>({3, 2}, {"Alpha", "Be", "Gamma"});
    // The user made it four rows tall and wider on the surface.
    c->growTo(20, 4);
    std::int32_t shown = 0;
    term->pushKey(kbF7);
    term->pushAction([&] {
        // Columns: 3 items in 4 rows fit one column.
        shown = c->Attr.Rec.Columns;
    });
    term->pushKey(kbEnter);
    runScript();
    EXPECT_EQ(shown, 1);
    // Kept: the width stays, the height follows the items.
    EXPECT_EQ(c->size, TPoint(20, 3));

    term->pushKey(kbF7);
    term->pushKey(kbAltC);
    term->pushText("2");
    term->pushKey(kbEnter);
    runScript();
    // Changed: 2 columns of 2 rows, 5 + 5 + 2 * 6.
    EXPECT_EQ(c->size, TPoint(22, 2));
    // The record's Width reads 0 after this computed resize.
    EXPECT_EQ(std::int32_t{c->Attr.Rec.Width}, 0);
}

TEST_F(ClusterTest, EditingLabelsAndUnlabelsTheCluster)
{
    auto* c = addCluster<TDesignRadioButtons>({3, 3}, {"One", "Two"});
    term->pushKey(kbF7);
    // The dialog opens on the label field, so the typed text becomes a new label linked to the
    // cluster.
    term->pushText("~P~ick");
    term->pushKey(kbEnter);
    runScript();
    TDesignLabel* label = FindLabel(c);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Rec.Text.get(), "~P~ick");
    // For the cluster at (3, 3) the label goes to (2, 2), and it is "Pick" plus one column wide.
    EXPECT_EQ(label->getBounds(), TRect(2, 2, 7, 3));
    // The dialog shows the label's text; emptied, the label goes.
    bool shown = false;
    term->pushKey(kbF7);
    term->pushAction([&] { shown = onScreen("~P~ick"); });
    // Backspace leaves the label field empty, as the removed label below shows.
    term->pushKey(kbBack);
    term->pushKey(kbEnter);
    runScript();
    EXPECT_TRUE(shown);
    EXPECT_EQ(FindLabel(c), nullptr);
    // Only the cluster is left.
    EXPECT_EQ(CurrentDesign->Controls().size(), 1u);
}

TEST_F(ClusterTest, InCppModeTheMaskCannotBeChangedButIsKeptAndWritten)
{
    TargetLanguagePascal = false;
    TDialog* d = NewClusterDialog(CheckBoxesKind);
    TMaskCheckBoxes* mask = nullptr;
    d->forEach([&](TView* v) {
        if (auto* m = dynamic_cast<TMaskCheckBoxes*>(v)) mask = m;
    });
    ASSERT_NE(mask, nullptr);
    // In C++ mode the enable-mask boxes are neither selectable nor enabled.
    EXPECT_FALSE(mask->options & ofSelectable);
    EXPECT_FALSE(mask->buttonState(0));
    TObject::destroy(d);

    auto* c = addCluster<TDesignCheckBoxes>({3, 2}, {"One", "Two"});
    // The mask is set on the record head without ApplyRecord; Enter on the unchanged dialog
    // applies it.
    c->Attr.Head.Mask = 2;
    term->pushKey(kbF7);
    term->pushKey(kbEnter);
    runScript();
    EXPECT_EQ(std::int32_t{c->Attr.Head.Mask}, 2);
    EXPECT_EQ(c->enableMask, 2u);
    // This is the script's count-and-mask line: 2 items, mask 2.
    EXPECT_NE(scriptOf(c).find("\r\n  2 2\r\n"), std::string::npos);
}

TEST_F(ClusterTest, DisabledItemsAreGreyAndTryModeFocusesOnlyClustersWithAnEnabledItem)
{
    auto* c = addCluster<TDesignCheckBoxes>({3, 2}, {"One", "Two"});
    // Mask 1 enables item 0 only.
    c->Attr.Head.Mask = 1;
    c->ApplyRecord();
    EXPECT_TRUE(c->buttonState(0));
    EXPECT_FALSE(c->buttonState(1));
    // Drawn in their own colours once another control has the focus.
    addButton(TRect(30, 5, 40, 7));
    CurrentDesign->RedrawControls();
    run();
    // The same column of both rows is compared, so the attributes differ only because one item is
    // disabled.
    const TPoint one = c->makeGlobal({5, 0}), two = c->makeGlobal({5, 1});
    EXPECT_NE(term->attrAt(one.x, one.y), term->attrAt(two.x, two.y));

    struct Case {
        std::int32_t mask;
        ushort options;
        bool selectable;
    };
    // Try mode makes a cluster selectable only when an enabled item falls within its item count,
    // whatever the record's options say. Mask 1 with 0x1034 is selectable, while -4 sets no bit
    // for the two items. cmEndTry always adds ofSelectable back.
    const Case cases[] = {{0, 0x1035, false}, {1, 0x1034, true}, {2, 0x1035, true}, {-4, 0x1035, false}};
    for (const Case& k : cases) {
        c->Attr.Head.Mask = k.mask;
        c->Attr.Rec.Options.Options = k.options;
        c->ApplyRecord();
        message(CurrentDesign, evBroadcast, cmBeginTry, nullptr);
        EXPECT_EQ((c->options & ofSelectable) != 0, k.selectable) << k.mask;
        message(CurrentDesign, evBroadcast, cmEndTry, nullptr);
        EXPECT_EQ(c->options, k.options | ofSelectable) << k.mask;
    }
}

TEST_F(ClusterTest, AnswersTheDesignProtocol)
{
    auto* c = addCluster<TDesignRadioButtons>({3, 2}, {"One"});
    c->Attr.Rec.VarName.set("control");
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmGetVarName, c), &c->Attr.Rec.VarName);
    EXPECT_EQ(c->Attr.Rec.VarName.get(), "Control");
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmGetExtras, c), &c->Attr.Extras);
    HelpCtxNames->Add("hcChoice", 42);
    c->Attr.Rec.HelpCtxName.set("HCCHOICE");
    message(CurrentDesign, evBroadcast, cmResolveHelpCtx, nullptr);
    EXPECT_EQ(std::int32_t{c->Attr.Rec.HelpCtx}, 42);
    EXPECT_EQ(c->helpCtx, hcNoContext);
}

TEST_F(ClusterTest, ScriptOfCheckBoxesWithTheirLabelInPascalAndCpp)
{
    // Five items in 2 columns make 3 rows, and the width is 5 + 5 + 2 * 6 = 22 columns.
    auto* c = addCluster<TDesignCheckBoxes>({5, 2}, {"~A~lpha", "Beta", "Gamma", "Delta", "Eps"}, 2);
    c->Attr.Extras.strings[0] = "e1";
    addLabel(c, "~C~hoices");
    ASSERT_EQ(c->getBounds(), TRect(5, 2, 27, 5));
    // The label writes its control's extras, so both records share this line.
    const std::string common = "  \"e1\" \"\" \"\" \"\" \"\" \"\"\r\n";
    // The record gives the kind number, the class and the type name, then the common lines, then
    // the item count with mask -1, and the items four to a line. The label's record follows
    // directly.
    EXPECT_EQ(scriptOf(c), "8 \"TCheckBoxes\"  \"PCheckboxes\"\r\n"
                           "  5 2 27 5 4149 4149 273 273 0 0\r\n" +
                               common +
                               "  \"hcNoContext\"\r\n"
                               "  \"Field1\"\r\n"
                               "  \"Control\"\r\n"
                               "  5 -1\r\n"
                               "  \"~A~lpha\"  \"Beta\"  \"Gamma\"  \"Delta\"\r\n"
                               "  \"Eps\"\r\n"
                               "5  \"TLabel\"  \"PLabel\"\r\n"
                               "  4 1 12 2 48 48 785 785 0 32\r\n" +
                               common +
                               "  \"\"\r\n"
                               "  \"\"\r\n"
                               "  \"\"\r\n"
                               "  \"~C~hoices\"\r\n"
                               "  \"Control\"\r\n");
    TargetLanguagePascal = false;
    const std::string cpp = scriptOf(c);
    EXPECT_EQ(cpp.substr(0, cpp.find("  \"hcNoContext\"")),
              "8 \"TCheckBoxes\"  \"TCheckBoxes\"\r\n  5 2 27 5 53 53 273 273 0 0\r\n" + common);
    // The C++ type name and the C++ default variable name appear only in the written text.
    EXPECT_NE(cpp.find("  \"Field1\"\r\n  \"control\"\r\n  5 -1\r\n"), std::string::npos);
    // The writer works on a copy: the design keeps its names.
    EXPECT_EQ(c->Attr.Rec.TypeName.get(), "PCheckboxes");
}

TEST_F(ClusterTest, ScriptOfRadioButtonsWritesOnlyTheCountedItemsFourToALine)
{
    auto* r = addCluster<TDesignRadioButtons>({2, 3}, {"1", "2", "3", "4", "5", "6", "7", "8"});
    // Items past the count are stored but never written.
    r->Attr.Items[9] = "stored only";
    // The count 8 and the mask 15 go on one line.
    r->Attr.Head.Mask = 0x0F;
    const std::string s = scriptOf(r);
    EXPECT_EQ(s.substr(0, s.find("\r\n")), "9 \"TRadioButtons\"  \"PRadioButtons\"");
    EXPECT_NE(s.find("\r\n  8 15\r\n  \"1\"  \"2\"  \"3\"  \"4\"\r\n  \"5\"  \"6\"  \"7\"  \"8\"\r\n"), std::string::npos)
        << s;
    EXPECT_EQ(s.find("stored only"), std::string::npos);
    // The record ends with the last counted item.
    EXPECT_EQ(s.substr(s.size() - 7), "  \"8\"\r\n");
}

class MultiCheckTest : public ControlKindTest {};

TEST_F(MultiCheckTest, ANewOneHasTwoStatesOfOneBitAndWritesThem)
{
    // Ctrl-T opens the multi-state dialog; as with check boxes, two tabs reach the item list.
    term->pushKey(kbCtrlT);
    term->pushAction([&] { EXPECT_TRUE(onScreen("Add/Edit MultiCheckboxes")); });
    term->pushKey(kbTab);
    term->pushKey(kbTab);
    term->pushText("One");
    term->pushKey(kbDown);
    term->pushText("Two");
    term->pushKey(kbEnter);
    runScript();
    auto* m = onlyControl<TDesignMultiCheckBoxes>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->selRange, 2);
    EXPECT_EQ(m->flags, cfOneBit);
    // With two states, the state characters are a space and X.
    EXPECT_EQ(m->states, " X");
    m->moveTo(5, 2);
    // The last line holds the flags (257 is cfOneBit), the number of states and the state
    // characters.
    EXPECT_EQ(scriptOf(m), "10 \"TMultiCheckBoxes\"  \"PMultiCheckboxes\"\r\n"
                           "  5 2 14 4 4149 4149 273 273 0 0\r\n"
                           "  \"\" \"\" \"\" \"\" \"\" \"\"\r\n"
                           "  \"hcNoContext\"\r\n"
                           "  \"Field1\"\r\n"
                           "  \"Control\"\r\n"
                           "  2 -1\r\n"
                           "  \"One\"  \"Two\"\r\n"
                           "  257 2 \" X\"\r\n");
}

TEST_F(MultiCheckTest, TheNumberOfStatesIsTheCharactersUpToWhatTheBitsCount)
{
    struct Case {
        std::string characters;
        std::int32_t bitsPerBox;
        int selRange;
        ushort flags;
    };
    // The stored BitsPerBox picks the bit width: 0 is one bit, 3 two, 2 four and 1 eight. selRange
    // is the smaller of the character count and the number of values those bits hold. So ten
    // characters give 4 with two bits and 10 with four, and 255 characters fit in eight bits.
    const Case cases[] = {
        {"0123456789", 3, 4, cfTwoBits},
        {"0123456789", 2, 10, cfFourBits},
        {std::string(200, 'x'), 1, 200, cfEightBits},
        {std::string(255, 'x'), 1, 255, cfEightBits},
        {"ABC", 0, 2, cfOneBit},
    };
    auto* m = addCluster<TDesignMultiCheckBoxes>({3, 2}, {"One"});
    for (const Case& c : cases) {
        m->Attr.Rec.Characters.set(c.characters);
        m->Attr.Rec.BitsPerBox = c.bitsPerBox;
        m->ApplyRecord();
        EXPECT_EQ(m->selRange, c.selRange) << c.characters << " " << c.bitsPerBox;
        EXPECT_EQ(m->flags, c.flags);
        EXPECT_EQ(m->states, c.characters);
    }
}

TEST_F(MultiCheckTest, TheBitsPerBoxBoxCyclesThroughOneTwoFourEight)
{
    // Alt-B presses the bits box once, moving it from 1 to 2, and each Space moves it one step
    // further round.
    std::string shown[4];
    term->pushKey(kbCtrlT);
    term->pushKey(kbAltB);
    term->pushAction([&] { shown[0] = squeeze(screen()); });
    for (int i = 1; i < 4; ++i) {
        term->pushKey(kbSpace);
        term->pushAction([&, i] { shown[i] = squeeze(screen()); });
    }
    term->pushKey(kbSpace); // once more round to 2: two bits
    term->pushKey(kbEnter);
    runScript();
    const char* digits[] = {"[2]BitsPerBox", "[4]BitsPerBox", "[8]BitsPerBox", "[1]BitsPerBox"};
    for (int i = 0; i < 4; ++i) EXPECT_NE(shown[i].find(digits[i]), std::string::npos) << i;
    auto* m = onlyControl<TDesignMultiCheckBoxes>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(std::int32_t{m->Attr.Rec.BitsPerBox}, 3);
    EXPECT_EQ(m->flags, cfTwoBits);
}

TEST_F(MultiCheckTest, FewerThanTwoCharactersKeepTheDialogOpen)
{
    // Focuses the characters field, which is the dialog's only input line with maxLen 255.
    auto focusCharacters = [] {
        auto* d = dynamic_cast<TDialog*>(TProgram::deskTop->current);
        ASSERT_NE(d, nullptr);
        d->forEach([](TView* v) {
            if (auto* line = dynamic_cast<TInputLine*>(v); line && line->maxLen == 255) line->focus();
        });
    };
    bool stillOpen = false;
    term->pushKey(kbCtrlT);
    term->pushAction(focusCharacters);
    term->pushText("X");
    term->pushKey(kbEnter); // refused: a message box
    term->pushKey(kbEnter); // closes the message box
    term->pushAction([&] { stillOpen = onScreen("Add/Edit MultiCheckboxes"); });
    term->pushKey(kbEsc);
    runScript();
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(CurrentDesign->Controls().empty());

    term->pushKey(kbCtrlT);
    term->pushAction(focusCharacters);
    // Three characters are accepted, but one bit still holds only 2 of them.
    term->pushText("-+*");
    term->pushKey(kbEnter);
    runScript();
    auto* m = onlyControl<TDesignMultiCheckBoxes>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->states, "-+*");
    EXPECT_EQ(m->selRange, 2);
}

TEST_F(MultiCheckTest, InCppModeAnExistingOneStillEditsAndWrites)
{
    auto* m = addCluster<TDesignMultiCheckBoxes>({3, 2}, {"One"});
    TargetLanguagePascal = false;
    bool opened = false;
    term->pushKey(kbF7);
    // The dialog still opens in C++ mode for this existing control.
    term->pushAction([&] { opened = onScreen("Add/Edit MultiCheckboxes"); });
    term->pushKey(kbEnter);
    runScript();
    EXPECT_TRUE(opened);
    const std::string s = scriptOf(m);
    // The C++ type name is spelled "TMultiCheckboxes", and the options lose their version bits,
    // giving 53.
    EXPECT_EQ(s.substr(0, s.find("\r\n")), "10 \"TMultiCheckBoxes\"  \"TMultiCheckboxes\"");
    EXPECT_NE(s.find(" 53 53 273 273 "), std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 14), "  257 2 \" X\"\r\n");
}

} // namespace
