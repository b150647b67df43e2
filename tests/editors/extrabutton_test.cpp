/*
 * Tests a button that carries the six strings of an owning TExtras record, exchanged through a
 * pointer to that record as its data. setData copies the owner's strings cut to 24 characters, and
 * getData writes the button's six back; a null pointer empties the copy and is not written
 * through. Pressing the button opens the Extra Information dialog with one labelled field per
 * string. The tests drive that dialog with queued keys inside a holder dialog, so the owner
 * changes only when both the Extra dialog and the holder end with OK.
 */
#include "editors/extrabutton.h"

#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::array<std::string, 6>;

// 24 characters is the length the button keeps per string. The 30-character string has a distinct
// tail, so any cut after the 24th character shows.
const std::string len24(24, 'a');
const std::string len30 = std::string(24, 'b') + "cdefgh";

TEST(ExtraButton, Construction)
{
    TExtraButton b(TRect(0, 0, 10, 2));
    EXPECT_EQ(b.title, "E~x~tra");
    EXPECT_EQ(b.command, 0);
    EXPECT_EQ(b.flags, bfNormal);
    // The data is the pointer to the owner, not the strings, so the exchanged record is one
    // pointer wide.
    EXPECT_EQ(b.dataSize(), sizeof(TExtras*));
}

TEST(ExtraButton, SetDataCutsAndGetDataWritesBack)
{
    TExtraButton b(TRect(0, 0, 10, 2));
    TExtras owner;
    owner.strings = {"one", len24, len30, "", "five", std::string(25, 'z')};
    TExtras* p = &owner;
    b.setData(&p);
    // Strings longer than 24 characters (the third and the sixth) lose their tails; shorter and
    // empty ones are kept as they are.
    EXPECT_EQ(b.strings, (Strings{"one", len24, len30.substr(0, 24), "", "five", std::string(24, 'z')}));
    // The owner's strings are replaced only by getData.
    EXPECT_EQ(owner.strings[2], len30);

    TExtras target;
    target.strings = {"x", "x", "x", "x", "x", "x"};
    TExtras* q = &target;
    b.strings[0].clear();
    // getData writes all six slots, so every "x" is replaced, including by the emptied first
    // string.
    b.getData(&q);
    EXPECT_EQ(target.strings, (Strings{"", len24, len30.substr(0, 24), "", "five", std::string(24, 'z')}));
}

TEST(ExtraButton, NilOwnerGivesEmptyStringsAndIsNotWritten)
{
    TExtraButton b(TRect(0, 0, 10, 2));
    b.strings = {"a", "b", "c", "d", "e", "f"};
    TExtras* nil = nullptr;
    b.setData(&nil);
    // A null owner clears all six strings instead of keeping the previous ones.
    EXPECT_EQ(b.strings, Strings{});
    b.getData(&nil); // nothing to write to; must not crash
    EXPECT_EQ(nil, nullptr);
}

class ExtraDialogTest : public HeadlessTest {
protected:
    std::unique_ptr<TApplication> app;

    void SetUp() override
    {
        HeadlessTest::SetUp();
        // The application is made after the headless setup and destroyed before it is undone, so
        // the application lives only while that setup does.
        app = std::make_unique<TApplication>();
    }
    void TearDown() override
    {
        app.reset();
        HeadlessTest::TearDown();
    }

    // A small dialog holding the button and "O~k~", executed with a pointer to
    // owner as its data. The Extra button has the focus, Space presses it
    // (Alt+X is the test application's Exit key).
    ushort runHolder(TExtras& owner)
    {
        auto* d = new TDialog(TRect(0, 0, 30, 8), "Holder");
        d->insert(new TExtraButton(TRect(2, 2, 12, 4)));
        d->insert(new TButton(TRect(16, 2, 26, 4), "O~k~", cmOK, bfDefault));
        d->selectNext(false);
        TExtras* p = &owner;
        // The holder's data is the address of p, so the button's setData receives the pointer to
        // owner. On OK, the holder's getData writes the button's strings back into owner.
        return TProgram::application->executeDialog(d, &p);
    }
};

// One run of the Extra Information dialog: the owner's strings before, the inputs queued for that
// dialog, how the holder closes, and the strings the owner must end with.
struct ExtraCase {
    const char* name;
    Strings in;
    std::vector<std::string> input; // "@n" = Alt+n, "<del>" = Del, "<esc>" = Esc, "<ok>" = Alt+K, else text
    ushort holderClose;             // Alt+K or Esc for the holding dialog
    Strings out;
};

class ExtraDialog : public ExtraDialogTest, public ::testing::WithParamInterface<ExtraCase> {};

TEST_P(ExtraDialog, EditsTheOwnersStrings)
{
    const ExtraCase& c = GetParam();
    TExtras owner;
    owner.strings = c.in;
    // Space presses the focused Extra button and opens its dialog; the keys for that dialog
    // follow, then holderClose ends the holder.
    term->pushKey(kbSpace);
    for (const std::string& s : c.input) {
        if (s.size() == 2 && s[0] == '@')
            term->pushKey(getAltCode(s[1]));
        else if (s == "<del>")
            term->pushKey(kbDel);
        else if (s == "<esc>")
            term->pushKey(kbEsc);
        else if (s == "<ok>")
            term->pushKey(kbAltK);
        else
            term->pushText(s);
    }
    term->pushKey(c.holderClose);
    // runHolder comes last because both dialogs are modal, so every key must be queued first. In
    // CancelKeeps, Esc discards the edits and the holder's OK writes back the button's unchanged
    // copy. In HolderCancelKeepsAfterOk, the inner OK only updates the button, and the holder's
    // Esc keeps the full 30-character string.
    runHolder(owner);
    EXPECT_EQ(owner.strings, c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Editors, ExtraDialog,
    ::testing::Values(
        // Focusing a field selects its text, so typing replaces it and Del clears it.
        ExtraCase{"OkWritesBack", {"alpha", "beta", "", "", "", "six"}, {"@2", "new", "@6", "<del>", "@4", "four", "<ok>"},
                  kbAltK, {"alpha", "new", "", "four", "", ""}},
        ExtraCase{"LongStringCutOnOk", {len30, len24, "", "", "", ""}, {"<ok>"}, kbAltK,
                  {len30.substr(0, 24), len24, "", "", "", ""}},
        ExtraCase{"TypingStopsAt24", {"", "", "", "", "", ""}, {"@3", len30, "<ok>"}, kbAltK,
                  {"", "", len30.substr(0, 24), "", "", ""}},
        ExtraCase{"CancelKeeps", {"alpha", "beta", "", "", "", "six"}, {"@1", "zzz", "@6", "<del>", "<esc>"}, kbAltK,
                  {"alpha", "beta", "", "", "", "six"}},
        ExtraCase{"HolderCancelKeepsAfterOk", {len30, "beta", "", "", "", ""}, {"@2", "new", "<ok>"}, kbEsc,
                  {len30, "beta", "", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExtraDialogTest, ShowsSixLabelledFields)
{
    TExtras owner;
    owner.strings = {"one", "two", "three", "four", "five", len30};
    std::vector<std::string> rows(22);
    ushort help = 0;
    std::string title;
    term->pushKey(kbSpace);
    // The action runs while the Extra Information dialog is up; the first Esc closes it and the
    // second closes the holder.
    term->pushAction([&] {
        // The dialog at (29,2) of the desktop, which starts on screen row 1.
        for (int y = 3; y < 21; ++y) rows[y] = term->rowText(y, 29, 33);
        if (auto* d = dynamic_cast<TDialog*>(TProgram::deskTop->current)) {
            help = d->helpCtx;
            title = d->title;
        }
    });
    term->pushKey(kbEsc);
    term->pushKey(kbEsc);
    runHolder(owner);
    EXPECT_EQ(help, 53);
    EXPECT_EQ(title, "Extra Information");
    EXPECT_NE(rows[3].find("Extra Information"), std::string::npos);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        // Label on row 3 + 2i at column 32, field on row 4 + 2i from column 33.
        EXPECT_EQ(rows[3 + 2 * i].substr(3, 8), " Extra " + std::to_string(i));
        // A field shows at most the first 24 characters of its string, so the sixth string, 30
        // characters long, is compared over 24.
        EXPECT_EQ(rows[4 + 2 * i].substr(5, owner.strings[i - 1].size() > 24 ? 24 : owner.strings[i - 1].size()),
                  owner.strings[i - 1].substr(0, 24));
    }
    EXPECT_NE(rows[18].find("Ok"), std::string::npos);
    EXPECT_NE(rows[18].find("Cancel"), std::string::npos);
}

}
