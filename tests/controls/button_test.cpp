// Push buttons: adding one with Ctrl-B, editing it, the width and command
// rules, and its answers to the design protocol.
#include "support/designsurface.h"

#include "common/commands.h"
#include "common/namelist.h"
#include "tv/controls/checkboxes.h"
#include "tv/views/dialog.h"

namespace {

// Drives the design surface with queued keys and direct calls to check push buttons. Ctrl-B opens
// the button dialog and puts a new button in the dialog's corner, F7 edits the focused button, and
// Esc leaves both the design and Modified untouched. Rec holds what the user typed, and
// ApplyRecord copies it onto the view. The view takes its width from the text or a remembered
// default, and its command from the command name. Broadcasts to CurrentDesign check the protocol
// answers, and a constructor from a plain TButton checks conversion.
class ButtonTest : public DesignSurfaceTest {};

TEST_F(ButtonTest, CtrlBAddsAButtonInTheBottomRightCorner)
{
    // Ctrl-B opens the dialog on its text field; the queued keys are played only when runScript is
    // called.
    term->pushKey(kbCtrlB);
    term->pushText("~Go");
    term->pushKey(kbEnter);
    runScript();
    auto controls = CurrentDesign->Controls();
    ASSERT_EQ(controls.size(), 1u);
    auto* b = dynamic_cast<TDesignButton*>(controls[0]);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->title, "~Go");
    // Ten columns wide (the remembered width), two high, in the corner.
    EXPECT_EQ(b->getBounds(), TRect(49, 15, 59, 17));
    // A new button gets cmCancel by default, and its number 11 is kept in Rec as well as on the
    // view.
    EXPECT_EQ(b->Rec.CommandName.get(), "cmCancel");
    EXPECT_EQ(std::int32_t{b->Rec.Command}, 11);
    EXPECT_EQ(b->command, cmCancel);
    EXPECT_EQ(b->Rec.TypeName.get(), "PButton");
    EXPECT_EQ(b->Rec.VarName.get(), "Control");
    // While designing, the view keeps the selectable options; the record's own options reach the
    // view only between cmBeginTry and cmEndTry, as the protocol test below shows.
    EXPECT_EQ(b->options, 0x1035);
    EXPECT_TRUE(b->eventMask & evBroadcast);
    EXPECT_EQ(CurrentDesign->current, b);
    EXPECT_EQ(SelectionList.Count(), 1);
    EXPECT_TRUE(Modified);
}

TEST_F(ButtonTest, CancelAddsNothing)
{
    term->pushKey(kbCtrlB);
    term->pushText("~Go");
    // Esc closes the dialog without a new control, so neither the design nor Modified changes.
    term->pushKey(kbEsc);
    runScript();
    EXPECT_TRUE(CurrentDesign->Controls().empty());
    EXPECT_FALSE(Modified);
}

TEST_F(ButtonTest, WidthZeroFollowsTheTextAndAnyOtherWidthIsRemembered)
{
    struct Case {
        const char* text;
        int width;
        int sizeX;
        ushort remembered;
    };
    // Width 0 takes the raw text length, tildes included, plus 4: "O~k~" gives 8, "" gives 4 and
    // "~Cancel~" gives 12. Only a nonzero width, here 12, replaces the remembered value, which
    // starts at 10.
    const Case cases[] = {{"O~k~", 0, 8, 10}, {"O~k~", 12, 12, 12}, {"", 0, 4, 12}, {"~Cancel~", 0, 12, 12}};
    for (const Case& c : cases) {
        TDesignButton* b = TDesignButton::NewButton();
        b->Rec.Text.set(c.text);
        b->Rec.Width = c.width;
        b->ApplyRecord();
        EXPECT_EQ(b->size.x, c.sizeX) << c.text << " " << c.width;
        EXPECT_EQ(ButtonDefaultWidth, c.remembered) << c.text << " " << c.width;
        // Each button is made outside the design and destroyed here, so only ButtonDefaultWidth
        // carries over from one case to the next.
        TObject::destroy(b);
    }
    TDesignButton* next = TDesignButton::NewButton();
    // A new button starts with the width the loop last remembered.
    EXPECT_EQ(std::int32_t{next->Rec.Width}, 12);
    TObject::destroy(next);
}

TEST_F(ButtonTest, TheDesignTimeCommandComesFromTheCommandName)
{
    EXPECT_EQ(TDesignButton::DesignTimeCommand("cmOK"), cmOK);
    // Names are matched without regard to case; any name other than cmOK or cmCancel, the empty
    // one included, gives cmOtherCommand.
    EXPECT_EQ(TDesignButton::DesignTimeCommand("CMOK"), cmOK);
    EXPECT_EQ(TDesignButton::DesignTimeCommand("cmcancel"), cmCancel);
    EXPECT_EQ(TDesignButton::DesignTimeCommand("cmYes"), cmOtherCommand);
    EXPECT_EQ(TDesignButton::DesignTimeCommand(""), cmOtherCommand);
}

TEST_F(ButtonTest, F7EditsTheFocusedButton)
{
    TDesignButton* b = addButton(TRect(5, 3, 15, 5), "O~k~");
    Modified = false;
    // Text field first, then Width: 0 makes the button as wide as its text + 4.
    term->pushKey(kbF7);
    term->pushText("~Yes");
    term->pushKey(kbTab);
    term->pushText("0");
    term->pushKey(kbEnter);
    runScript();
    EXPECT_EQ(b->title, "~Yes");
    // The origin stays put; "~Yes" is four characters with its tilde, so 4 + 4 = 8 columns.
    EXPECT_EQ(b->getBounds(), TRect(5, 3, 13, 5));
    // A width of 0 leaves the remembered width at its earlier 10.
    EXPECT_EQ(ButtonDefaultWidth, 10);
    EXPECT_TRUE(Modified);
    // Esc changes nothing.
    Modified = false;
    term->pushKey(kbF7);
    term->pushText("~No");
    term->pushKey(kbEsc);
    runScript();
    EXPECT_EQ(b->title, "~Yes");
    EXPECT_FALSE(Modified);
}

TEST_F(ButtonTest, InCppModeGrabFocusCannotBeChangedButKeepsItsValue)
{
    // In C++ mode, item 0 of the flags check boxes is enabled and item 3 is not; buttonState
    // reports whether an item is enabled.
    TargetLanguagePascal = false;
    TDialog* d = NewButtonDialog();
    TCheckBoxes* flags = nullptr;
    d->forEach([&](TView* v) {
        if (auto* c = dynamic_cast<TCheckBoxes*>(v)) flags = c;
    });
    ASSERT_NE(flags, nullptr);
    EXPECT_TRUE(flags->buttonState(0));
    EXPECT_FALSE(flags->buttonState(3));
    TObject::destroy(d);

    TDesignButton* b = addButton(TRect(5, 3, 15, 5), "O~k~");
    b->Rec.Flags = bfGrabFocus;
    b->ApplyRecord();
    term->pushKey(kbF7);
    term->pushKey(kbEnter);
    runScript();
    // Accepting the dialog unchanged keeps bfGrabFocus, and the type and variable names switch to
    // their C++ spellings.
    EXPECT_EQ(b->flags, bfGrabFocus);
    EXPECT_EQ(b->Rec.TypeName.get(), "TButton");
    EXPECT_EQ(b->Rec.VarName.get(), "control");
}

TEST_F(ButtonTest, AnswersTheDesignProtocol)
{
    TDesignButton* b = addButton(TRect(5, 3, 15, 5), "O~k~");
    b->Rec.VarName.set("control");
    // cmGetVarName answers with the address of the record's name, after turning the C++ default
    // "control" into the Pascal "Control".
    void* name = message(CurrentDesign, evBroadcast, cmGetVarName, b);
    ASSERT_EQ(name, &b->Rec.VarName);
    EXPECT_EQ(b->Rec.VarName.get(), "Control");
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmGetExtras, b), &b->Extras);
    // Only a control asked about itself answers; with the design as infoPtr the answer is nullptr.
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmGetExtras, CurrentDesign), nullptr);

    HelpCtxNames->Add("hcOkButton", 77);
    // The help-context name is looked up in HelpCtxNames without regard to case.
    b->Rec.HelpCtxName.set("HCOKBUTTON");
    message(CurrentDesign, evBroadcast, cmResolveHelpCtx, nullptr);
    EXPECT_EQ(std::int32_t{b->Rec.HelpCtx}, 77);
    EXPECT_EQ(b->helpCtx, hcNoContext); // the view's own stays 0 while designing

    b->Rec.Options.Options = 0x1034; // not selectable in the generated dialog
    // In try mode the record's options reach the view, so ofSelectable drops out; cmEndTry puts
    // 0x1035 back.
    message(CurrentDesign, evBroadcast, cmBeginTry, nullptr);
    EXPECT_EQ(b->options, 0x1034);
    message(CurrentDesign, evBroadcast, cmEndTry, nullptr);
    EXPECT_EQ(b->options, 0x1035);
}

TEST_F(ButtonTest, ConversionFromATurboVisionButton)
{
    // bfDefault | bfLeftJust and ofCenterX give flags and options that differ from those of a new
    // button.
    TButton source(TRect(3, 4, 13, 6), "~Y~es", cmYes, bfDefault | bfLeftJust);
    source.helpCtx = 1;
    source.options |= ofCenterX;
    TDesignButton b(source);
    EXPECT_EQ(b.getBounds(), TRect(3, 4, 13, 6));
    EXPECT_EQ(b.Rec.Text.get(), "~Y~es");
    EXPECT_EQ(b.Rec.CommandName.get(), "cmYes");
    EXPECT_EQ(std::int32_t{b.Rec.Command}, cmYes);
    EXPECT_EQ(b.command, cmOtherCommand);
    // Help context 1 turns into the name hcDragging, and the view itself goes back to hcNoContext.
    EXPECT_EQ(b.Rec.HelpCtxName.get(), "hcDragging");
    EXPECT_EQ(b.helpCtx, hcNoContext);
    EXPECT_EQ(std::uint16_t{b.Rec.Flags}, bfDefault | bfLeftJust);
    // Options differ from the kind's default: mode Select; the event mask does not.
    EXPECT_EQ(std::uint16_t{b.Rec.Options.OptionsMode}, 1);
    // The recorded options are the source's, ofCenterX included, without the version bit the view
    // gets.
    EXPECT_EQ(std::uint16_t{b.Rec.Options.Options}, 0x0135);
    EXPECT_EQ(std::uint16_t{b.Rec.Options.EventMaskMode}, 0);
    EXPECT_TRUE(b.options & ofVersion20);
    EXPECT_EQ(b.owner, nullptr);
}

} // namespace
