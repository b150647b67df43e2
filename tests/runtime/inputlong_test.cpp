/*
 * Tests TInputLong, a number input line with lower and upper limits and option flags. While typing
 * it accepts digits; a minus only at the start and only when the lower limit is negative; and "$"
 * and hex letters only with ilHex, after the "$", upper-cased. On Tab or OK, valid() checks the
 * range and shows a message naming the field's label, then keeps the focus on the field with its
 * text selected. setData clamps to the limits, formats and cuts to maxLen, getData parses back,
 * and the stream record extends the input-line record.
 */
#include "runtime/inputlong.h"
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/controls/button.h"
#include "tv/controls/label.h"
#include "tv/stream/memstream.h"
#include "tv/stream/registry.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The fields point into the dialog, which the tests either insert into the desktop or execute and
// destroy themselves.
class InputLongTest : public HeadlessTest {
protected:
    TDialog* dialog = nullptr;
    TInputLong* field = nullptr;
    TInputLine* other = nullptr;

    // A dialog with the number field, a label for it and a second line to tab to.
    void makeDialog(TApplication&, int32 lo, int32 hi, ushort flags, int maxLen = 11)
    {
        dialog = new TDialog(TRect(0, 0, 50, 10), "Numbers");
        field = new TInputLong(TRect(15, 2, 30, 3), maxLen, lo, hi, flags);
        other = new TInputLine(TRect(15, 4, 30, 5), 10);
        dialog->insert(field);
        dialog->insert(new TLabel(TRect(2, 2, 14, 3), "~L~ower limit", field));
        dialog->insert(other);
        dialog->insert(new TButton(TRect(15, 6, 25, 8), "O~K~", cmOK, bfDefault));
        // selectNext(false) leaves the number field current, as the key tests assert before
        // typing.
        dialog->selectNext(false);
    }
};

struct KeyCase {
    const char* name;
    int32 lo, hi;
    ushort flags;
    std::vector<ushort> keys;
    const char* text;
};

class InputLongKeys : public InputLongTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(InputLongKeys, FilterKeys)
{
    TApplication app;
    makeDialog(app, GetParam().lo, GetParam().hi, GetParam().flags);
    TProgram::deskTop->insert(dialog);
    ASSERT_EQ(dialog->current, field);
    // Whatever the constructor put in the field is cleared, so data shows only the keys that were
    // accepted.
    field->data.clear();
    for (ushort k : GetParam().keys) term->pushKey(k);
    app.processPendingEvents();
    EXPECT_EQ(field->data, GetParam().text);
}

const ushort k1 = 0x0231, k2 = 0x0332, kMinus = 0x0C2D, kDollar = 0x0524, kA = 0x1E41, ka = 0x1E61, kf = 0x2166,
             kx = 0x2D78, kSpace = 0x3920;

// In "HexLettersNeedADollar" the first A is refused because no "$" comes before it, so the result
// is "$AF".
INSTANTIATE_TEST_SUITE_P(
    Runtime, InputLongKeys,
    ::testing::Values(
        KeyCase{"Digits", 0, 100, 0, {k1, k2}, "12"},
        KeyCase{"MinusAtStartWithNegativeLimit", -10, 10, 0, {kMinus, k1}, "-1"},
        KeyCase{"MinusRefusedWithoutNegativeLimit", 0, 10, 0, {kMinus, k1}, "1"},
        KeyCase{"MinusRefusedAfterTheStart", -10, 10, 0, {k1, kMinus}, "1"},
        KeyCase{"DollarRefusedWithoutHex", 0, 1000, 0, {kDollar, k1}, "1"},
        KeyCase{"HexLettersNeedADollar", 0, 1000, ilHex, {kA, kDollar, kA, kf}, "$AF"},
        KeyCase{"LettersAreUpperCased", 0, 1000, ilHex, {kDollar, ka}, "$A"},
        KeyCase{"OtherCharactersRefused", 0, 1000, ilHex, {kx, kSpace, k2}, "2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputLongTest, BlankMeansZeroOnTab)
{
    TApplication app;
    makeDialog(app, 0, 80, ilBlankEqZero);
    TProgram::deskTop->insert(dialog);
    // With ilBlankEqZero the field already shows "0". When emptied, leaving it with Tab writes "0"
    // back and the focus moves on to the second line.
    EXPECT_EQ(field->data, "0");
    field->data.clear();
    term->pushKey(kbTab);
    app.processPendingEvents();
    EXPECT_EQ(field->data, "0");
    EXPECT_EQ(dialog->current, static_cast<TView*>(other));
}

TEST_F(InputLongTest, EmptyFieldOnOkShowsTheRangeMessageWithTheLabel)
{
    TApplication app;
    makeDialog(app, 1, 50, 0);
    field->data.clear();
    std::string box;
    term->pushKey(kbEnter); // the OK button
    term->pushAction([&] { box = term->screenText(); });
    term->pushKey(kbEnter); // closes the message
    term->pushKey(kbEsc);   // cancels the dialog without a message
    // The dialog is executed modally. Enter presses the default OK button, and the empty field
    // fails the check against 1 to 50. The message quotes the label's text without its ~ markers.
    // Esc then ends the dialog as cmCancel without a second message.
    ushort result = TProgram::deskTop->execView(dialog);
    EXPECT_EQ(result, cmCancel);
    EXPECT_NE(box.find("\"Lower limit\""), std::string::npos);
    EXPECT_NE(box.find("Value not within range 1 to 50"), std::string::npos);
    // An executed dialog that was never inserted into the desktop has to be destroyed here.
    TObject::destroy(dialog);
}

TEST_F(InputLongTest, TabOutOfRangeKeepsTheFocusAndSelectsTheText)
{
    TApplication app;
    makeDialog(app, 0, 9, ilHex);
    TProgram::deskTop->insert(dialog);
    field->data = "12";
    std::string box;
    term->pushKey(kbTab);
    term->pushAction([&] { box = term->screenText(); });
    term->pushKey(kbEnter);
    app.processPendingEvents();
    // The line is wider than the box: it breaks after "to".
    EXPECT_NE(box.find("Value not within range 0($0) to"), std::string::npos);
    EXPECT_NE(box.find("9($9)"), std::string::npos);
    EXPECT_EQ(dialog->current, static_cast<TView*>(field));
    // After the refused Tab, the whole text "12" is selected (0 to 2) so the next key replaces it.
    EXPECT_EQ(field->selStart, 0);
    EXPECT_EQ(field->selEnd, 2);
}

TEST_F(InputLongTest, MessageWithoutOwnerStartsWithTheLineBreak)
{
    TApplication app;
    TInputLong lone(TRect(0, 0, 10, 1), 5, 1, 2, 0);
    lone.data = "7";
    std::string box;
    term->pushAction([&] { box = term->screenText(); });
    term->pushKey(kbEnter);
    // A field without an owner still checks its range on cmOK, but with no label to name in the
    // message. cmCancel and cmValid pass even though 7 is out of range.
    EXPECT_FALSE(lone.valid(cmOK));
    EXPECT_NE(box.find("Value not within range 1 to 2"), std::string::npos);
    EXPECT_TRUE(lone.valid(cmCancel));
    EXPECT_TRUE(lone.valid(cmValid));
}

struct SetDataCase {
    int32 value, lo, hi;
    ushort flags;
    int maxLen;
    const char* text;
    int32 back;
};

// 1000 is clamped to 999 and then cut to maxLen 2 as "99", so getData returns 99. Negative hex
// puts the sign before the "$", as in "-$1F". -5 is raised to the lower limit 0.
TEST_F(InputLongTest, SetDataClampsFormatsAndCuts)
{
    const SetDataCase cases[] = {
        {255, -1000, 1000, ilDisplayHex, 11, "$FF", 255},
        {-31, -1000, 1000, ilDisplayHex, 11, "-$1F", -31},
        {1000, 0, 999, 0, 11, "999", 999},
        {1000, 0, 999, 0, 2, "99", 99},
        {-5, 0, 999, 0, 11, "0", 0},
    };
    for (const auto& c : cases) {
        TInputLong f(TRect(0, 0, 12, 1), c.maxLen, c.lo, c.hi, c.flags);
        int32 v = c.value;
        f.setData(&v);
        EXPECT_EQ(f.data, c.text) << c.value;
        int32 back = 0;
        f.getData(&back);
        EXPECT_EQ(back, c.back) << c.value;
        EXPECT_EQ(f.dataSize(), 4);
    }
    TInputLong hex(TRect(0, 0, 12, 1), 11, 0, 10, ilDisplayHex);
    // ilDisplayHex on its own also sets ilHex.
    EXPECT_TRUE(hex.ilOptions & ilHex);
    hex.data = "junk";
    int32 v = 77;
    hex.getData(&v);
    // Text that does not parse gives 0 and overwrites the old value 77.
    EXPECT_EQ(v, 0);
}

TEST_F(InputLongTest, StreamRecordIsTheInputLineRecordPlusTenBytes)
{
    registerType<TInputLong>(InputLongType);
    TInputLong f(TRect(1, 2, 11, 3), 6, -5, 300, ilHex | ilBlankEqZero);
    TMemoryStream s;
    s.put(&f);
    const std::vector<uchar>& b = s.bytes();
    // Type word, the view (22), five int16, the text "0", the validator word, then the own fields.
    ASSERT_EQ(b.size(), 2u + 22 + 10 + 2 + 2 + 10);
    // The type number 711 is written low byte first.
    EXPECT_EQ(b[0], 711 & 0xFF);
    EXPECT_EQ(b[1], 711 >> 8);
    const uchar tail[10] = {0x03, 0x00, 0xFB, 0xFF, 0xFF, 0xFF, 0x2C, 0x01, 0x00, 0x00};
    EXPECT_EQ(std::memcmp(b.data() + b.size() - 10, tail, 10), 0);
    // Reading the record back must restore the options, both limits, the text and maxLen.
    s.seek(0);
    auto* back = dynamic_cast<TInputLong*>(s.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ilOptions, ilHex | ilBlankEqZero);
    EXPECT_EQ(back->lLim, -5);
    EXPECT_EQ(back->uLim, 300);
    EXPECT_EQ(back->data, "0");
    EXPECT_EQ(back->maxLen, 6);
    delete back;
}

}
