/*
 * Tests an input line and a memo that take a control character literally when it follows Ctrl+P. A
 * further test checks a pick list box whose double click ends its modal dialog with cmOK. Keys and
 * clicks are queued on the headless terminal and delivered by processPendingEvents or execView.
 * TearDown clears the static ctrlPPending flags of both classes, so a case that ends right after
 * Ctrl+P cannot carry that state into the next test.
 */
#include "common/literalinput.h"
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <string>
#include <vector>

namespace {

class LiteralInputTest : public HeadlessTest {
protected:
    void TearDown() override
    {
        // The flags are static and shared by every instance of each class.
        TLiteralInputLine::ctrlPPending = false;
        TLiteralMemo::ctrlPPending = false;
        HeadlessTest::TearDown();
    }
};

struct LineCase {
    const char* name;
    std::vector<ushort> keys;
    std::string expected;
};

class LiteralLine : public LiteralInputTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LiteralLine, TakesControlCharactersAfterCtrlP)
{
    TApplication app;
    auto* d = new TDialog(TRect(0, 0, 40, 8), "Literal");
    auto* line = new TLiteralInputLine(TRect(2, 2, 30, 3), 20);
    d->insert(line);
    TProgram::deskTop->insert(d);
    // Going by the expected texts, 0x1E61 types "a" and 0x3062 types "b".
    for (ushort k : GetParam().keys) term->pushKey(k);
    app.processPendingEvents();
    EXPECT_EQ(line->data, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Common, LiteralLine,
    ::testing::Values(LineCase{"CtrlPCtrlA", {0x1E61, kbCtrlP, kbCtrlA, 0x3062}, "a\x01" "b"},
                      LineCase{"CtrlPThenLetterIsJustTheLetter", {kbCtrlP, 0x1E61}, "a"},
                      LineCase{"CtrlPEnterIsNotTaken", {kbCtrlP, kbEnter, 0x1E61}, "a"},
                      LineCase{"CtrlPTabIsTaken", {kbCtrlP, kbTab}, "\x09"},
                      LineCase{"CtrlAWithoutCtrlPIsIgnored", {kbCtrlA, 0x1E61}, "a"},
                      LineCase{"TwoInARow", {kbCtrlP, kbCtrlB, kbCtrlP, kbCtrlZ}, "\x02\x1A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LiteralInputTest, MemoTakesControlCharactersButNotTab)
{
    TApplication app;
    auto* d = new TDialog(TRect(0, 0, 40, 10), "Memo");
    auto* memo = new TLiteralMemo(TRect(2, 2, 30, 6), nullptr, nullptr, nullptr, 200);
    auto* other = new TLiteralInputLine(TRect(2, 7, 30, 8), 20);
    d->insert(other);
    d->insert(memo);
    TProgram::deskTop->insert(d);
    // The memo was inserted last, so it holds the focus and receives the keys.
    ASSERT_EQ(d->current, memo);
    term->pushKey(0x1E61);
    term->pushKey(kbCtrlP);
    term->pushKey(kbCtrlA);
    term->pushKey(kbCtrlP);
    term->pushKey(kbTab); // not literal: the dialog moves the focus
    app.processPendingEvents();
    EXPECT_EQ(memo->getText(), "a\x01");
    // The Tab after Ctrl+P left the memo's text as "a\x01" and moved the focus on, wrapping round
    // to the other line.
    EXPECT_EQ(d->current, other);
}

}

#include "tv/collections/stringcollection.h"

namespace {

TEST_F(LiteralInputTest, PickListDoubleClickActsAsOk)
{
    TApplication app;
    auto* d = new TDialog(TRect(0, 0, 30, 10), "Pick");
    auto* list = new TPickListBox(TRect(2, 2, 20, 7), 1, nullptr);
    auto* items = new TStringCollection(4, 4);
    items->insert(TStringCollection::newStr("first"));
    items->insert(TStringCollection::newStr("second"));
    list->newList(items);
    d->insert(list);
    // The dialog is centred by nothing: desktop (0,0) is screen (0,1); the
    // second item is at dialog row 3, screen row 4.
    term->pushClick({5, 4});
    term->pushClick({5, 4});
    EXPECT_EQ(TProgram::deskTop->execView(d), cmOK);
    // The double click selected the item it landed on, index 1, before the dialog closed.
    EXPECT_EQ(list->focused, 1);
    list->newList(nullptr);
    TObject::destroy(d);
}

}
