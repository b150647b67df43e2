// Labels: Add | Label (Ctrl-L) with its messages, labels made with their
// control, editing, and the label's answers to the design protocol.
#include "support/designsurface.h"

#include "common/commands.h"
#include "controls/labelling.h"

namespace {

// Fixture whose helper drives Add | Label through its confirmation box.
class LabelTest : public DesignSurfaceTest {
protected:
    // Ctrl-L; Look sees the screen when the first box shows; Keys answer it.
    void addLabelCommand(std::function<void()> look, std::initializer_list<ushort> keys)
    {
        term->pushKey(kbCtrlL);
        // Look runs once the first box waits for input, and Keys then answer that box.
        whenWaiting(std::move(look), keys);
        runScript();
    }
};

TEST_F(LabelTest, WithoutAControlThereIsNothingToLabel)
{
    bool told = false;
    // An empty design gets only a message; Enter dismisses it and no control is added.
    addLabelCommand([&] { told = onScreen("No current view to attach a Label to"); }, {kbEnter});
    EXPECT_TRUE(told);
    EXPECT_TRUE(CurrentDesign->Controls().empty());
}

TEST_F(LabelTest, CtrlLAsksAndThenLabelsTheFocusedControl)
{
    TDesignButton* b = addButton(TRect(5, 3, 15, 5));
    // Modified is cleared so that the final check proves the label command set it.
    Modified = false;
    bool asked = false;
    // Cancel: nothing.
    addLabelCommand([&] { asked = onScreen("Label will be attached to selected view"); }, {kbEsc});
    EXPECT_TRUE(asked);
    EXPECT_EQ(CurrentDesign->Controls().size(), 1u);

    bool dialog = false;
    term->pushKey(kbCtrlL);
    // Enter accepts the confirmation, and the Add/Edit Label dialog opens.
    term->pushKey(kbEnter); // OK
    whenWaiting([&] { dialog = onScreen("Add/Edit Label"); }, {});
    term->pushText("~Na~me");
    term->pushKey(kbEnter);
    runScript();
    EXPECT_TRUE(dialog);
    TDesignLabel* l = FindLabel(b);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text, "~Na~me");
    EXPECT_EQ(l->Rec.Text.get(), "~Na~me");
    EXPECT_EQ(l->Rec.TypeName.get(), "PLabel");
    // Four visible characters and one marker pair: 5 wide; placed in the corner.
    EXPECT_EQ(l->getBounds(), TRect(54, 16, 59, 17));
    EXPECT_TRUE(l->options & ofSelectable);
    // The new label becomes the whole selection.
    EXPECT_EQ(SelectionList.Count(), 1);
    EXPECT_TRUE(SelectionList.IsSelected(l));
    EXPECT_TRUE(Modified);
}

TEST_F(LabelTest, ALabelOfALabelNamesTheSameControl)
{
    TDesignButton* b = addButton(TRect(5, 3, 15, 5));
    TDesignLabel* first = addLabel(b, "~F~irst");
    CurrentDesign->FocusControl(first);
    term->pushKey(kbCtrlL);
    term->pushKey(kbEnter);
    term->pushText("~S~econd");
    term->pushKey(kbEnter);
    runScript();
    auto controls = CurrentDesign->Controls();
    ASSERT_EQ(controls.size(), 3u);
    // The new label is first in the control list, and it links to the button, not to the label
    // that had the focus.
    auto* second = dynamic_cast<TDesignLabel*>(controls[0]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Rec.Text.get(), "~S~econd");
    EXPECT_EQ(second->link, b);
}

TEST_F(LabelTest, F7EditsTheLabelText)
{
    TDesignButton* b = addButton(TRect(5, 3, 15, 5));
    TDesignLabel* l = addLabel(b, "~O~ld");
    CurrentDesign->FocusControl(l);
    SelectionList.SelectOnly(l);
    Modified = false;
    // F7 opens the edit dialog for the selected label.
    term->pushKey(kbF7);
    term->pushText("~L~onger text");
    term->pushKey(kbEnter);
    runScript();
    EXPECT_EQ(l->text, "~L~onger text");
    // "~L~onger text" has 11 visible characters and one marker pair, so it is 12 wide, and the
    // link to the button is kept.
    EXPECT_EQ(l->size, TPoint(12, 1));
    EXPECT_EQ(l->link, b);
    EXPECT_TRUE(Modified);
}

TEST_F(LabelTest, NewLabelForStandsAboveAndLeftOfItsControl)
{
    TDesignButton* b = addButton(TRect(5, 3, 15, 5));
    TDesignLabel* l = NewLabelFor(b->origin, "~N~ame", b);
    // The label starts one column left of and one row above the button's (5, 3), and "~N~ame" is 5
    // wide, so it spans 4 to 9.
    EXPECT_EQ(l->getBounds(), TRect(4, 2, 9, 3));
    EXPECT_EQ(l->link, b);
    TObject::destroy(l);
    // At (1, 1) the label keeps that origin, and "A", one visible character, still gets width 3.
    l = NewLabelFor({1, 1}, "A", b);
    EXPECT_EQ(l->origin, TPoint(1, 1));
    EXPECT_EQ(l->size, TPoint(3, 1)); // never below the label's smallest size
    TObject::destroy(l);
}

TEST_F(LabelTest, AttachLabelMakesTheLabelMatchTheText)
{
    TDesignButton* b = addButton(TRect(5, 3, 15, 5));
    // With no label and empty text, the call does nothing.
    AttachLabel(nullptr, "", b); // no label, no text: nothing
    EXPECT_EQ(FindLabel(b), nullptr);
    AttachLabel(nullptr, "~F~irst", b);
    TDesignLabel* l = FindLabel(b);
    ASSERT_NE(l, nullptr);
    // "~F~irst" has 5 visible characters and one marker pair, so it is 6 wide, from 4 to 10.
    EXPECT_EQ(l->getBounds(), TRect(4, 2, 10, 3));
    AttachLabel(l, "~S~econd one", b);
    EXPECT_EQ(FindLabel(b), l);
    EXPECT_EQ(l->text, "~S~econd one");
    // "~S~econd one" has 10 visible characters and one marker pair: 11.
    EXPECT_EQ(l->size.x, 11);
    SelectionList.Insert(l);
    AttachLabel(l, "", b); // removed and disposed, and out of the selection
    EXPECT_EQ(FindLabel(b), nullptr);
    EXPECT_EQ(CurrentDesign->Controls().size(), 1u);
    EXPECT_FALSE(SelectionList.IsSelected(l));
}

TEST_F(LabelTest, AnswersTheDesignProtocolForItsControlOnly)
{
    TDesignButton* a = addButton(TRect(5, 3, 15, 5));
    TDesignButton* b = addButton(TRect(20, 3, 30, 5));
    TDesignLabel* l = addLabel(b, "~B~");
    // Both queries return the label for its own button; for the other button the answer is
    // nullptr.
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmFindLabel, b), l);
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmFindDependent, b), l);
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmFindLabel, a), nullptr);
    // During a try the label stops being selectable, and the end of the try restores that.
    message(CurrentDesign, evBroadcast, cmBeginTry, nullptr);
    EXPECT_FALSE(l->options & ofSelectable);
    message(CurrentDesign, evBroadcast, cmEndTry, nullptr);
    EXPECT_TRUE(l->options & ofSelectable);
}

TEST_F(LabelTest, ConversionFromATurboVisionLabel)
{
    TDesignButton* b = addButton(TRect(5, 3, 15, 5));
    TLabel source(TRect(2, 2, 9, 3), "~N~ame", nullptr);
    // The conversion keeps the source's bounds and text, takes its link from the second argument,
    // and sets ofSelectable and ofVersion20.
    TDesignLabel l(source, b);
    EXPECT_EQ(l.getBounds(), TRect(2, 2, 9, 3));
    EXPECT_EQ(l.link, b);
    EXPECT_EQ(l.Rec.Text.get(), "~N~ame");
    EXPECT_EQ(l.Rec.TypeName.get(), "PLabel");
    EXPECT_TRUE(l.options & ofSelectable);
    EXPECT_TRUE(l.options & ofVersion20);
}

} // namespace
