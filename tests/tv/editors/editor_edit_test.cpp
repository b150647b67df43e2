// Clipboard, undo, overwrite mode and the capacity limit.
#include "editorharness.h"

#include "tv/editors/editcmds.h"

namespace {

TEST_F(EditorTest, CopyAndPasteWithPcKeys)
{
    open(100);
    setText("alpha beta");
    // Keys pushed with kbLeftShift held extend the selection: Ctrl+Right selects "alpha ".
    keys({kbCtrlRight}, kbLeftShift); // "alpha "
    // Ctrl+Ins copies, End moves to the end and Shift+Ins pastes there, leaving the cursor at 10 +
    // 6 = 16 with nothing selected.
    keys({kbCtrlIns, kbEnd, kbShiftIns});
    run();
    EXPECT_EQ(TEditor::clipboard, "alpha ");
    EXPECT_EQ(text(), "alpha betaalpha ");
    EXPECT_EQ(editor->curPtr, 16u);
    EXPECT_FALSE(editor->hasSelection());
}

TEST_F(EditorTest, CutTakesSelectionAwayAndClearDoesNotTouchClipboard)
{
    open(100);
    setText("alpha beta gamma");
    keys({kbCtrlRight}, kbLeftShift);
    keys({kbShiftDel});
    run();
    EXPECT_EQ(text(), "beta gamma");
    EXPECT_EQ(TEditor::clipboard, "alpha ");
    keys({kbCtrlRight}, kbLeftShift);
    // Shift+Del cuts into the clipboard, while Ctrl+Del removes the selection and leaves the
    // clipboard holding "alpha ".
    keys({kbCtrlDel});
    run();
    EXPECT_EQ(text(), "gamma");
    EXPECT_EQ(TEditor::clipboard, "alpha ");
}

TEST_F(EditorTest, ClipboardIsSharedBetweenEditorsAndCommandsFollowIt)
{
    // A second editor with its own buffer of 50; insertText with true selects what it inserted, so
    // clipCopy has something to copy into the static clipboard the editors share.
    TEditor other(TRect(0, 0, 10, 2), nullptr, nullptr, nullptr, 50);
    other.insertText("xyz", 3, true);
    ASSERT_TRUE(other.clipCopy());
    open(100);
    // Command states follow the focused editor: paste is on because the clipboard holds text, and
    // copy is off because this editor has no selection.
    EXPECT_TRUE(TView::commandEnabled(cmPaste));
    EXPECT_FALSE(TView::commandEnabled(cmCopy)); // nothing selected here
    keys({kbShiftIns});
    run();
    EXPECT_EQ(text(), "xyz");
    keys({kbHome}, kbLeftShift);
    run();
    EXPECT_TRUE(TView::commandEnabled(cmCut));
    EXPECT_TRUE(TView::commandEnabled(cmCopy));
}

TEST_F(EditorTest, MenuCommandsReachTheFocusedEditor)
{
    open(100);
    setText("word");
    keys({kbEnd}, kbLeftShift);
    run();
    TEvent e;
    e.what = evCommand;
    e.message.command = cmCut;
    // A command put on the event queue reaches the focused editor just as its key would.
    app->putEvent(e);
    run();
    EXPECT_EQ(text(), "");
    e.message.command = cmPaste;
    app->putEvent(e);
    run();
    EXPECT_EQ(text(), "word");
}

// A starting text, the keys pressed and text typed after the first word, and the text expected
// before undo.
struct UndoCase {
    const char* name;
    const char* start;
    std::vector<ushort> keys;
    const char* typed; // typed after the keys
    const char* before; // text before undo
};

class EditorUndo : public EditorTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(EditorUndo, RestoresTextBeforeTheLastEdit)
{
    open(100);
    setText(GetParam().start);
    keys({kbCtrlRight}); // edits happen after the first word
    for (ushort k : GetParam().keys) term->pushKey(k);
    term->pushText(GetParam().typed);
    run();
    EXPECT_EQ(text(), GetParam().before);
    keys({kbCtrlU});
    run();
    EXPECT_EQ(text(), GetParam().start);
    // A second undo has nothing left to undo.
    keys({kbCtrlU});
    run();
    EXPECT_EQ(text(), GetParam().start);
}

// TypeThenBackspaceBeyond deletes the typed x and the space before it, yet one undo still gives
// back "one two"; NewLine inserts "\r\n", and DeleteLine removes the only line.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditorUndo,
    ::testing::Values(UndoCase{"Typing", "one two", {}, "xy", "one xytwo"},
                      UndoCase{"Backspaces", "one two", {kbBack, kbBack}, "", "ontwo"},
                      UndoCase{"Deletes", "one two", {kbDel, kbDel}, "", "one o"},
                      UndoCase{"BackspaceThenType", "one two", {kbBack}, "AB", "oneABtwo"},
                      UndoCase{"TypeThenBackspaceBeyond", "one two", {0x2D78 /* x */, kbBack, kbBack}, "", "onetwo"},
                      UndoCase{"DeleteLine", "one two", {kbCtrlY}, "", ""},
                      UndoCase{"NewLine", "one two", {kbEnter}, "", "one \r\ntwo"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, UndoSelectsTheRestoredText)
{
    open(100);
    setText("alpha beta");
    keys({kbCtrlRight}, kbLeftShift);
    // Undoing the cut puts "alpha " back and leaves it selected.
    keys({kbShiftDel, kbCtrlU});
    run();
    EXPECT_EQ(text(), "alpha beta");
    EXPECT_EQ(selected(), "alpha ");
}

TEST_F(EditorTest, MovingTheCursorEndsTheUndoRecord)
{
    open(100);
    setText("ab");
    term->pushText("x");
    // Right moves the cursor after typing x, so Ctrl+U has nothing to undo and cmUndo is disabled.
    keys({kbRight, kbCtrlU});
    run();
    EXPECT_EQ(text(), "xab");
    EXPECT_FALSE(TView::commandEnabled(cmUndo));
}

TEST_F(EditorTest, OverwriteReplacesCharactersUpToLineEnd)
{
    open(100);
    setText("abc\r\nde");
    // Ins switches to overwrite and a block cursor: "XYZ" replaces "abc", and W is inserted before
    // "\r\n"; one Ctrl+U undoes all of it, and the second Ins returns to inserting with an
    // underline cursor.
    keys({kbIns});
    term->pushText("XYZW");
    run();
    // Past the line end overwriting turns into inserting.
    EXPECT_EQ(text(), "XYZW\r\nde");
    EXPECT_EQ(term->cursorShape(), TCursorShape::block);
    keys({kbCtrlU});
    run();
    EXPECT_EQ(text(), "abc\r\nde");
    keys({kbHome, kbIns});
    term->pushText("1");
    run();
    EXPECT_EQ(term->cursorShape(), TCursorShape::underline);
    EXPECT_EQ(text(), "1abc\r\nde");
}

TEST_F(EditorTest, FullBufferRefusesInputButAllowsEditing)
{
    // A capacity of 6 bytes: of "abcdefgh" only "abcdef" is taken.
    open(6);
    term->pushText("abcdefgh");
    run();
    EXPECT_EQ(text(), "abcdef");
    EXPECT_EQ(editor->bufLen, 6u);
    // Enter needs two bytes: refused.
    keys({kbEnter});
    run();
    EXPECT_EQ(text(), "abcdef");
    // Replacing a selection by shorter text still works; a paste that does not fit is refused whole.
    TEditor::clipboard = "123";
    keys({kbLeft, kbLeft}, kbLeftShift);
    // Pasting "123" over the two selected characters needs 6 - 2 + 3 = 7 bytes; later, pasting
    // into "abcd" also needs 7 and is refused, while "abc" plus "123" is exactly 6 and fits.
    keys({kbShiftIns});
    run();
    EXPECT_EQ(text(), "abcdef");
    keys({kbBack});
    run();
    EXPECT_EQ(text(), "abcd");
    keys({kbShiftIns});
    run();
    EXPECT_EQ(text(), "abcd");
    keys({kbBack, kbShiftIns});
    run();
    EXPECT_EQ(text(), "abc123");
}

TEST_F(EditorTest, RefusalIsReportedThroughEditorDialog)
{
    // The replacement lambda captures nothing, so the count lives in a static, reset here for each
    // run.
    static int reports = 0;
    reports = 0;
    TEditorDialog saved = TEditor::editorDialog;
    TEditor::editorDialog = [](int dialog, void*) -> ushort {
        if (dialog == edOutOfMemory) ++reports;
        return cmCancel;
    };
    open(2);
    term->pushText("abc");
    run();
    // The saved handler goes back right after the run, so later tests get it again; with a
    // capacity of 2, only the 'c' of "abc" is refused and reported once.
    TEditor::editorDialog = saved;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(text(), "ab");
}

} // namespace
