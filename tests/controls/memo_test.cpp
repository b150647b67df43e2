// Memos and their two scroll bars: adding one, the bars made, moved and
// removed through the dialog, the buffer size, and the script lines.
#include "kinds_support.h"

#include "controls/designlabel.h"

namespace {

class MemoTest : public ControlKindTest {
protected:
    // These cast the memo's bars to the design list bar kind, and give null for a missing bar.
    static TDesignListScrollBar* vBar(TDesignMemo* m) { return dynamic_cast<TDesignListScrollBar*>(m->vScrollBar); }
    static TDesignListScrollBar* hBar(TDesignMemo* m) { return dynamic_cast<TDesignListScrollBar*>(m->hScrollBar); }
    // Any extra keys are pushed after the text and before Enter. The tests use them to move
    // between the two bar check boxes and toggle one.
    void editField(int tabs, std::string_view text, std::initializer_list<ushort> more = {})
    {
        term->pushKey(kbF7);
        for (int i = 0; i < tabs; ++i) term->pushKey(kbTab);
        term->pushText(text);
        for (ushort k : more) term->pushKey(k);
        term->pushKey(kbEnter);
        runScript();
    }
    // Focuses the memo and types n letters 'a'. The memo keeps only as many as its capacity
    // allows.
    void typeInto(TDesignMemo* m, std::size_t n)
    {
        CurrentDesign->FocusControl(m);
        term->pushText(std::string(n, 'a'));
        runScript();
    }
};

TEST_F(MemoTest, CtrlMAddsAMemoWithBothScrollBars)
{
    term->pushKey(kbCtrlM);
    term->pushAction([&] { EXPECT_TRUE(onScreen("Add/Edit Memo Field")); });
    term->pushText("~N~otes");
    // Four tabs reach the bar check boxes. Space checks the first, Down moves to the second, and
    // Space checks that one too.
    for (int i = 0; i < 4; ++i) term->pushKey(kbTab); // width, height, buffer size, the bars
    term->pushKey(kbSpace);
    term->pushKey(kbDown);
    term->pushKey(kbSpace);
    term->pushKey(kbEnter);
    runScript();
    auto controls = CurrentDesign->Controls();
    // The controls are the label at index 0, the two bars, and the memo last at index 3.
    ASSERT_EQ(controls.size(), 4u);
    auto* m = dynamic_cast<TDesignMemo*>(controls[3]);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getBounds(), TRect(38, 10, 58, 16));
    ASSERT_NE(vBar(m), nullptr);
    ASSERT_NE(hBar(m), nullptr);
    // The vertical bar sits on column 58 beside rows 10 to 16. The horizontal one sits on row 16,
    // under the memo's last line, across its width from 38 to 58.
    EXPECT_EQ(vBar(m)->getBounds(), TRect(58, 10, 59, 16));
    EXPECT_EQ(hBar(m)->getBounds(), TRect(38, 16, 58, 17));
    EXPECT_EQ(vBar(m)->ListBox, m);
    EXPECT_EQ(hBar(m)->ListBox, m);
    auto* label = dynamic_cast<TDesignLabel*>(controls[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->link, m);
    EXPECT_EQ(std::uint16_t{m->Rec.ScrollBars}, 3);
    // The length field is named first and the text field second, and the buffer size defaults to
    // 255.
    EXPECT_EQ(m->Rec.LengthFieldName.get(), "Field1");
    EXPECT_EQ(m->Rec.TextFieldName.get(), "Field2");
    EXPECT_EQ(std::int32_t{m->Rec.BufferSize}, 255);
    EXPECT_EQ(m->options, 0x1001);
    EXPECT_EQ(SelectionList.Count(), 4);
    EXPECT_EQ(CurrentDesign->current, m);
    // An inactive memo keeps its bars in view.
    m->setState(sfActive, false);
    EXPECT_TRUE(vBar(m)->state & sfVisible);
    EXPECT_TRUE(Modified);
}

TEST_F(MemoTest, ScriptWithBothScrollBarsInPascalAndCpp)
{
    auto* m = addMemo({3, 2}, 20, 6, memoVScrollBar | memoHScrollBar);
    const std::string none = "  \"\" \"\" \"\" \"\" \"\" \"\"\r\n";
    // Both bars come before the memo, vertical first. The horizontal one sits on row 8, just under
    // the 20 by 6 memo at (3,2), and is named Control1. The memo's last line holds the buffer size
    // and both bar names.
    const std::string bars = "13 \"TScrollBar\" \"PScrollBar\"\r\n"
                             "  23 2 24 8 4096 4096 273 273 0 0\r\n" +
                             none + "  \"\"\r\n  \"\"\r\n  \"Control\"\r\n" +
                             "13 \"TScrollBar\" \"PScrollBar\"\r\n"
                             "  3 8 23 9 4096 4096 273 273 0 0\r\n" +
                             none + "  \"\"\r\n  \"\"\r\n  \"Control1\"\r\n";
    EXPECT_EQ(scriptOf(m), bars +
                               "12 \"TMemo\" \"PMemo\"\r\n"
                               "  3 2 23 8 4097 4097 785 785 0 0\r\n" +
                               none +
                               "  \"hcNoContext\"\r\n"
                               "  \"Field1\"\r\n"
                               "  \"Control\"\r\n"
                               "  \"Field2\"\r\n"
                               "  255 \"Control\" \"Control1\"\r\n");
    // Only some parts of the C++ script are checked: the T type names, the first two option
    // numbers each 4096 less, and the lower-cased names.
    TargetLanguagePascal = false;
    const std::string cpp = scriptOf(m);
    EXPECT_EQ(cpp.substr(0, cpp.find("\r\n")), "13 \"TScrollBar\" \"TScrollBar\"");
    EXPECT_NE(cpp.find("  23 2 24 8 0 0 273 273 0 0\r\n"), std::string::npos);
    EXPECT_NE(cpp.find("  \"control1\"\r\n12 \"TMemo\" \"TMemo\"\r\n  3 2 23 8 1 1 785 785 0 0\r\n"), std::string::npos)
        << cpp;
    // The last 28 characters are the buffer size and the two lower-cased bar names.
    EXPECT_EQ(cpp.substr(cpp.size() - 28), "  255 \"control\" \"control1\"\r\n");
}

TEST_F(MemoTest, ClearingABarRemovesItAndItsNameFromTheScript)
{
    auto* m = addMemo({3, 2}, 20, 6, memoVScrollBar | memoHScrollBar);
    // The second bar box: Tab to the boxes, Down, Space.
    editField(4, "", {kbDown, kbSpace});
    EXPECT_EQ(m->hScrollBar, nullptr);
    ASSERT_NE(vBar(m), nullptr);
    EXPECT_EQ(std::uint16_t{m->Rec.ScrollBars}, memoVScrollBar);
    EXPECT_EQ(CurrentDesign->Controls().size(), 2u);
    const std::string s = scriptOf(m);
    EXPECT_EQ(s.substr(s.size() - 20), "  255 \"Control\" \"\"\r\n");
    EXPECT_EQ(s.find("\"Control1\""), std::string::npos);
}

TEST_F(MemoTest, BarsFollowANewSizeAndStayWhereTheUserPutThemOtherwise)
{
    auto* m = addMemo({3, 2}, 20, 6, memoVScrollBar | memoHScrollBar);
    // Moves the horizontal bar by hand, away from the memo's bottom edge.
    hBar(m)->moveTo(3, 12);
    // Only the buffer size: nothing moves.
    editField(3, "100");
    EXPECT_EQ(hBar(m)->getBounds(), TRect(3, 12, 23, 13));
    EXPECT_EQ(vBar(m)->getBounds(), TRect(23, 2, 24, 8));
    // A new height: both go to the new edges.
    editField(2, "4");
    EXPECT_EQ(m->getBounds(), TRect(3, 2, 23, 6));
    EXPECT_EQ(vBar(m)->getBounds(), TRect(23, 2, 24, 6));
    EXPECT_EQ(hBar(m)->getBounds(), TRect(3, 6, 23, 7));
}

TEST_F(MemoTest, TheDesignMemoHoldsAtMostTheSmallerOfItsBufferSizeAnd255)
{
    auto* m = addMemo({3, 2}, 20, 6, 0);
    // The record keeps 1000, but typing 300 letters leaves 255 in the memo, the smaller of the
    // two. The script still writes 1000.
    editField(3, "1000");
    EXPECT_EQ(std::int32_t{m->Rec.BufferSize}, 1000);
    typeInto(m, 300);
    EXPECT_EQ(m->bufLen, 255u);
    EXPECT_NE(scriptOf(m).find("\r\n  1000 \"\" \"\"\r\n"), std::string::npos);
    // A new buffer size empties the memo and sets its capacity.
    editField(3, "100");
    EXPECT_EQ(m->bufLen, 0u);
    typeInto(m, 150);
    EXPECT_EQ(m->bufLen, 100u);
}

TEST_F(MemoTest, DeletingTheMemoTakesItsBarsAndLabelAndABarAloneLeavesTheMemo)
{
    auto* m = addMemo({3, 2}, 20, 6, memoVScrollBar | memoHScrollBar);
    TDesignListScrollBar* h = hBar(m);
    CurrentDesign->FocusControl(h);
    SelectionList.SelectOnly(h);
    // Deleting the horizontal bar clears only that link and its flag. Deleting the memo afterwards
    // takes the memo, the remaining vertical bar and the new label, which leaves the design empty.
    key(kbCtrlDel);
    EXPECT_EQ(m->hScrollBar, nullptr);
    EXPECT_EQ(std::uint16_t{m->Rec.ScrollBars}, memoVScrollBar);
    addLabel(m, "~N~otes");
    CurrentDesign->FocusControl(m);
    SelectionList.SelectOnly(m);
    key(kbCtrlDel);
    EXPECT_TRUE(CurrentDesign->Controls().empty());
}

TEST_F(MemoTest, AnswersTheDesignProtocol)
{
    auto* m = addMemo({3, 2}, 20, 6, memoVScrollBar | memoHScrollBar);
    // Both broadcasts are answered with addresses of parts of the memo's own record.
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmGetExtras, m), &m->Extras);
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmGetVarName, m), &m->Rec.VarName);
    // During a try the view's options are exactly the record's 0x1000. After cmEndTry they are
    // 0x1001 again.
    m->Rec.Options.Options = 0x1000;
    message(CurrentDesign, evBroadcast, cmBeginTry, nullptr);
    EXPECT_EQ(m->options, 0x1000);
    message(CurrentDesign, evBroadcast, cmEndTry, nullptr);
    EXPECT_EQ(m->options, 0x1001);
    TScrollBar* v = m->vScrollBar;
    // The memo answers the removal of its vertical bar, clears that link, and keeps only the
    // horizontal flag.
    EXPECT_EQ(message(CurrentDesign, evBroadcast, cmScrollBarRemoved, v), m);
    EXPECT_EQ(m->vScrollBar, nullptr);
    EXPECT_EQ(std::uint16_t{m->Rec.ScrollBars}, memoHScrollBar);
}

} // namespace
