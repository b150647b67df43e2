// The script reader: a script with every kind becomes its model; the
// designer's own scripts read; a script that does not fit its records gives
// the line and what was expected there, and no model.
#include "script/scriptreader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace script;
namespace fs = std::filesystem;

// Reads the file in binary mode, so CR LF line ends reach the reader as they are. A file that
// cannot be opened gives an empty string, because its stream buffer is at end from the start.
std::string fileText(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The build sets this directory of tool test data. The designer's own scripts are taken from
// output/scripts beside it, through parent_path.
const fs::path toolsTests = TALVEX_TOOLS_TEST_DIR;
std::string allKindsText() { return fileText(toolsTests / "korvun/scripts/ALLKINDS.SCP"); }

// Reads the text under the name T.SCP. On a fault the test is marked failed with the fault's place
// and expected text, and an empty TScript comes back, so later checks fail instead of
// dereferencing a missing script.
TScript read(const std::string& text)
{
    TReadResult r = ReadScript(text, "T.SCP");
    EXPECT_TRUE(r.ok()) << FaultPlace(r.fault) << ": " << r.fault.expected;
    return r.ok() ? std::move(*r.script) : TScript{};
}

// Gives the kinds in script order, so one comparison checks both the sequence and the number of
// controls.
std::vector<TKind> kinds(const TScript& s)
{
    std::vector<TKind> k;
    for (const TControl& c : s.controls) k.push_back(c.kind);
    return k;
}

TEST(ScriptReader, EveryKindBecomesItsRecord)
{
    const TScript s = read(allKindsText());
    // The counter is the number on the script's second line, the one the damage case "field
    // counter" replaces.
    EXPECT_EQ(s.fieldCounter, 14);
    const TDialogRecord& d = s.dialog;
    EXPECT_EQ(d.className().text, "TAllKindsDialog");
    EXPECT_EQ(d.className().line, 3);
    EXPECT_EQ(d.functionName.text, "makeAllKinds");
    EXPECT_EQ(d.dataRecName().text, "AllData");
    EXPECT_EQ(d.resourceKey.text, "ALLKINDS");
    EXPECT_EQ(d.title, "All kinds");
    EXPECT_EQ(d.palette, 1);
    EXPECT_EQ(d.windowFlags, 15);
    EXPECT_EQ(d.common.bounds, (TBounds{2, 1, 78, 23}));
    EXPECT_EQ(d.common.options, 835);
    EXPECT_EQ(d.common.defOptions, 67);
    EXPECT_EQ(d.common.helpCtx, 20);
    EXPECT_EQ(d.common.helpCtxName.text, "hcAllKinds");

    using K = TKind;
    // Twenty-seven controls. The indexes used below are positions in this list: 1 is the second
    // button, 5 the first input line, 12 the long input line, 18 and 20 the list boxes, 21 and 23
    // the memos. History and owned scroll bar records appear nowhere here.
    const std::vector<TKind> want = {K::button, K::button, K::button, K::staticText, K::coloredText, K::inputLine,
                                     K::label, K::inputLine, K::label, K::inputLine, K::inputLine, K::inputLine,
                                     K::inputLong, K::label, K::checkBoxes, K::label, K::radioButtons,
                                     K::multiCheckBoxes, K::listBox, K::label, K::listBox, K::memo, K::label, K::memo,
                                     K::scrollBar, K::scrollBar, K::label};
    EXPECT_EQ(kinds(s), want);

    const TControl& help = s.controls[1];
    EXPECT_EQ(help.common.options, 57);
    EXPECT_EQ(help.common.eventMask, 787);
    EXPECT_EQ(help.as<TButtonData>()->command, 99);
    EXPECT_EQ(help.as<TButtonData>()->text, "~H~elp");
    // An empty command name leaves the command given by its number, 99, alone.
    EXPECT_TRUE(help.as<TButtonData>()->commandName.empty());

    // The static text's two script lines make one text; \n is its CR.
    EXPECT_EQ(s.controls[3].as<TStaticTextData>()->text, "\x03Two\r\x03lines");
    EXPECT_EQ(s.controls[4].as<TStaticTextData>()->text, "Say \"hi\" \\ bye");
    EXPECT_EQ(s.controls[4].as<TStaticTextData>()->attr, 30);

    // The history record that follows this input line in the script is attached to it, not kept as
    // a control.
    const TControl& name = s.controls[5];
    ASSERT_NE(name.history(), nullptr);
    EXPECT_EQ(name.history()->historyId, 5);
    EXPECT_EQ(name.history()->lineVarName.text, "nameLine");
    EXPECT_EQ(name.as<TInputLineData>()->maxLen, 30);
    // A label's link is the index of the control it names in controls: 5 is the input line just
    // before it.
    EXPECT_EQ(s.controls[6].as<TLabelData>()->link, 5u);
    EXPECT_EQ(s.controls[6].as<TLabelData>()->text, "~N~ame");

    // Each validator is read as part of its input line's record; the input lines at 7, 9, 10 and
    // 11 carry different validator kinds.
    const TValidatorRecord& picture = s.controls[7].as<TInputLineData>()->validator;
    EXPECT_EQ(picture.kind, TValidatorKind::picture);
    EXPECT_TRUE(picture.autoFill);
    EXPECT_EQ(picture.picture, "###-####");
    const TValidatorRecord& range = s.controls[9].as<TInputLineData>()->validator;
    EXPECT_EQ(range.kind, TValidatorKind::range);
    EXPECT_EQ(range.min, -5);
    EXPECT_EQ(range.max, 500);
    EXPECT_TRUE(range.transferLong);
    const TValidatorRecord& filter = s.controls[10].as<TInputLineData>()->validator;
    EXPECT_EQ(filter.charsText, "['0'..'9', 'A'..'F']");
    // Every byte value from 0 to 255 is tried. The set text must give the digits and upper-case A
    // to F, and nothing else.
    for (unsigned c = 0; c < 256; ++c)
        EXPECT_EQ(filter.hasChar(c), (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << c;
    EXPECT_EQ(s.controls[11].as<TInputLineData>()->validator.collectionName.text, "Nil");

    const TInputLongData& amount = *s.controls[12].as<TInputLongData>();
    EXPECT_EQ(amount.labelText, "Amount");
    EXPECT_EQ(amount.lowerLimit, -1000);
    EXPECT_EQ(amount.upperLimit, 1000);
    EXPECT_EQ(amount.flags, 3);
    EXPECT_EQ(amount.history->historyId, 7);

    // Items are kept in script order: three for the check boxes at 14 and five for the radio
    // buttons at 16.
    EXPECT_EQ(s.controls[14].cluster()->mask, -3);
    EXPECT_EQ(s.controls[14].cluster()->items, (std::vector<std::string>{"~B~old", "~I~talic", "~U~nderline"}));
    EXPECT_EQ(s.controls[16].cluster()->items.size(), 5u);
    const TMultiCheckBoxesData& multi = *s.controls[17].as<TMultiCheckBoxesData>();
    EXPECT_EQ(multi.flags, 0x0203);
    EXPECT_EQ(multi.selRange, 3);
    EXPECT_EQ(multi.states, " X+");

    // Owned scroll bars are taken into their list box or memo.
    const TListBoxData& list = *s.controls[18].as<TListBoxData>();
    // The scroll bar read here is the record that came just before the list box. It is kept inside
    // it with its own bounds.
    EXPECT_EQ(list.columns, 2);
    ASSERT_TRUE(list.scrollBar);
    EXPECT_EQ(list.scrollBar->common.bounds, (TBounds{20, 15, 21, 19}));
    // The second list box has none, so no scroll bar is taken from before it.
    EXPECT_FALSE(s.controls[20].as<TListBoxData>()->scrollBar);
    const TMemoData& notes = *s.controls[21].as<TMemoData>();
    EXPECT_EQ(notes.bufferSize, 300u);
    EXPECT_EQ(notes.textFieldName.text, "NotesText");
    EXPECT_EQ(notes.vScrollBar->common.bounds.width(), 1);
    // The horizontal bar keeps its variable name control1. The damage case "memo bars" changes
    // that name and gets a fault.
    EXPECT_EQ(notes.hScrollBar->common.varName.text, "control1");
    EXPECT_FALSE(s.controls[23].as<TMemoData>()->vScrollBar);
    EXPECT_TRUE(s.controls[23].as<TMemoData>()->hScrollBar);
    // The scroll bars at 24 and 25 belong to no list box or memo, so they stay controls, and a
    // label may name one.
    EXPECT_EQ(s.controls[26].as<TLabelData>()->link, 25u);
}

TEST(ScriptReader, TheDataRecordHasAFieldPerDataCarryingControl)
{
    const TScript s = read(allKindsText());
    std::vector<std::pair<std::string, TDataType>> got;
    // DataFields gives one field per data-carrying control in control order. A memo gives two
    // fields, its length and then its text, and labels, buttons, static texts and scroll bars give
    // none.
    for (const TDataField& f : DataFields(s)) got.emplace_back(f.name->text, f.type);
    using D = TDataType;
    const std::vector<std::pair<std::string, TDataType>> want = {
        {"Name", D::text},        {"Phone", D::text},         {"Count", D::longInt},    {"Hex", D::text},
        {"Code", D::text},        {"Amount", D::longInt},     {"Style", D::word},       {"Size", D::word},
        {"States", D::multiState}, {"Choice", D::listBox},     {"Other", D::listBox},    {"NotesLength", D::memoLength},
        {"NotesText", D::memoText}, {"ShortLength", D::memoLength}, {"ShortText", D::memoText}};
    EXPECT_EQ(got, want);
    // Field 12 is NotesText, whose size is the memo's bufferSize of 300.
    EXPECT_EQ(DataFields(s)[12].size, 300);
}

TEST(ScriptReader, NamesComeWithTheirFieldAndLine)
{
    const TScript s = read(allKindsText());
    // Passing true instead puts a Pointer Name use first, as checked further down.
    const std::vector<TNameUse> uses = NameUses(s, false);
    // Returns the first use with that text, or null. The later lookups dereference it without a
    // check, so those names must be in the script.
    auto find = [&](const std::string& text) -> const TNameUse* {
        for (const TNameUse& u : uses)
            if (u.name->text == text) return &u;
        return nullptr;
    };
    const TNameUse* ok = find("okButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->role, TNameRole::varName);
    EXPECT_EQ(ok->field, "Variable Name");
    EXPECT_EQ(ok->owner, "push button \"O~k~\"");
    EXPECT_EQ(ok->name->line, 16);
    EXPECT_EQ(find("NotesText")->field, "Field Name2 (Text)");
    EXPECT_EQ(find("TAllKindsDialog")->field, "Class Name");
    EXPECT_EQ(NameUses(s, true).front().field, "Pointer Name");
    EXPECT_EQ(find("cmLookUp")->role, TNameRole::commandName);
    EXPECT_EQ(find("PRangeValidator")->owner, "input line's validator");
}

// The designer's own scripts (the hand-worked scripts of the script tests).
TEST(ScriptReader, TheDesignersScriptsRead)
{
    const fs::path dir = toolsTests.parent_path() / "output" / "scripts";
    // Every entry of the directory is read as a script, so any other file placed there fails the
    // test. At least six must be read, so an empty or moved directory cannot pass unnoticed.
    int read = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        TReadResult r = ReadScriptFile(e.path().string());
        EXPECT_TRUE(r.ok()) << e.path() << ": " << FaultPlace(r.fault) << ": " << r.fault.expected;
        ++read;
    }
    EXPECT_GE(read, 6);

    // Extra strings are taken as they are, quotes and backslashes included.
    TReadResult q = ReadScriptFile((dir / "QUOTING.SCP").string());
    ASSERT_TRUE(q.ok());
    // The dialog has six extra strings, as the damage case "extras" requires; indexes 0 and 5 are
    // the first and the last.
    EXPECT_EQ(q.script->dialog.common.extras[0], "he said \"no\"");
    EXPECT_EQ(q.script->dialog.common.extras[5], "back\\slash");
    EXPECT_EQ(q.script->dialog.title, "C:\\dir \"x\"");
    EXPECT_EQ(q.script->controls[0].common.extras[1], "x\"y");
    EXPECT_EQ(q.script->controls[1].as<TLabelData>()->text, "~Q~uote \"me\"");
}

// The designer's Pascal script of input lines with each validator kind.
TEST(ScriptReader, TheDesignersValidatorsRead)
{
    TReadResult r = ReadScriptFile((toolsTests.parent_path() / "output" / "scripts" / "TEXTS.SCP").string());
    ASSERT_TRUE(r.ok()) << FaultPlace(r.fault) << ": " << r.fault.expected;
    std::vector<const TValidatorRecord*> v;
    // as gives null for a control of another kind, so only the plain input lines' validators are
    // collected.
    for (const TControl& c : r.script->controls)
        if (const auto* l = c.as<TInputLineData>()) v.push_back(&l->validator);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0]->kind, TValidatorKind::picture);
    EXPECT_EQ(v[0]->picture, "&*?");
    EXPECT_TRUE(v[0]->autoFill);
    EXPECT_EQ(v[1]->kind, TValidatorKind::range);
    EXPECT_EQ(v[1]->min, 1);
    EXPECT_EQ(v[1]->max, 99);
    // Unlike the range in ALLKINDS.SCP, this one does not transfer a long integer.
    EXPECT_FALSE(v[1]->transferLong);
    EXPECT_EQ(v[2]->kind, TValidatorKind::filter);
    EXPECT_EQ(v[2]->charsText, "['0'..'9']");
    for (unsigned c = 0; c < 256; ++c) EXPECT_EQ(v[2]->hasChar(c), c >= '0' && c <= '9') << c;
    EXPECT_EQ(v[3]->kind, TValidatorKind::lookup);
    EXPECT_EQ(v[3]->collectionName.text, "Colours");
    EXPECT_EQ(v[3]->typeName.text, "PLookup");
    // The long-integer line and its history.
    const TControl& count = r.script->controls[8];
    ASSERT_NE(count.as<TInputLongData>(), nullptr);
    EXPECT_EQ(count.as<TInputLongData>()->lowerLimit, -5);
    EXPECT_EQ(count.history()->historyId, 9);
}

TEST(ScriptReader, LinesMayEndWithLineFeedsAlone)
{
    std::string text = allKindsText(), lf;
    // Removes every CR. The same script must then still give all 27 controls.
    for (char c : text)
        if (c != '\r') lf += c;
    EXPECT_EQ(read(lf).controls.size(), 27u);
}

// Every script cut short before its end is refused, never read in part.
TEST(ScriptReader, ACutScriptIsNeverReadInPart)
{
    const std::string text = allKindsText();
    int lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        ++lines;
        // A cut after the last line feed is the whole script, which must read, so it is skipped.
        if (i + 1 == text.size()) break;
        // Each prefix ends on a complete line. The fault may name the line after the cut, where
        // more was expected, which is why lines + 1 is allowed.
        TReadResult r = ReadScript(text.substr(0, i + 1), "CUT.SCP");
        EXPECT_FALSE(r.ok()) << "cut after line " << lines;
        EXPECT_EQ(r.fault.fileName, "CUT.SCP");
        EXPECT_GE(r.fault.line, 1);
        EXPECT_LE(r.fault.line, lines + 1) << r.fault.expected;
        // rfind from position 0 returns 0 only when the text begins with "expected".
        EXPECT_EQ(r.fault.expected.rfind("expected", 0), 0u) << r.fault.expected;
    }
    EXPECT_GT(lines, 250);
}

// Scripts with bytes changed at random (a fixed seed) read or give a fault
// within the script's lines, never anything else.
TEST(ScriptReader, ChangedBytesGiveAFaultOrAScript)
{
    const std::string text = allKindsText();
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    // Quotes, backslashes, blanks, line ends, signs, digits and high bytes land in the reader's
    // strings, escapes, lines and numbers.
    const char bytes[] = {'"', '\\', ' ', '\r', '\n', '-', '0', '9', '+', 'x', '\x03', '\xff'};
    unsigned seed = 12345;
    // A linear congruential step that keeps 24 bits of the new seed. The fixed starting seed makes
    // every run damage the same places.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; };
    int faults = 0;
    for (int round = 0; round < 1000; ++round) {
        std::string damaged = text;
        // Rounds replace one, two or three bytes in turn, since round % 3 cycles 0, 1, 2.
        for (int k = 0; k < 1 + round % 3; ++k)
            damaged[next() % damaged.size()] = bytes[next() % sizeof bytes];
        TReadResult r = ReadScript(damaged, "R.SCP");
        if (r.ok()) continue;
        ++faults;
        EXPECT_GE(r.fault.line, 1);
        EXPECT_LE(r.fault.line, lines + 2);
        EXPECT_EQ(r.fault.expected.rfind("expected", 0), 0u) << r.fault.expected;
    }
    // More than half of the 1000 rounds must give a fault, so most damage has to land where the
    // reader checks.
    EXPECT_GT(faults, 500);
}

struct TDamage {
    const char* what;
    std::string from, to; // the first occurrence of From in the script becomes To
    // The script line, counted from 1, that the fault must name.
    int line;
    const char* expected; // part of the fault's text
};

TEST(ScriptReader, DamageIsReportedWithItsLineAndWhatWasExpected)
{
    const std::string text = allKindsText();
    const std::vector<TDamage> cases = {
        {"not a script", "SCRIPT1", "SCRIPT2", 1, "SCRIPT1 on the first line"},
        {"field counter", "  \"\" 14", "  \"\" x", 2, "the field counter"},
        {"dialog head", "0  \"TDialog\"", "0  \"TWindow\"", 3, "the class name \"TDialog\""},
        {"number range", "  2 1 78 23 67 835 65535", "  2 1 78 23 67 835 65536", 4, "the default EventMask of the dialog (0 to 65535), not 65536"},
        {"bounds", "  2 1 78 23 67", "  80 1 78 23 67", 4, "right and bottom edges"},
        {"extras", "  \"\" \"\" \"\" \"\" \"\" \"\"\r\n  \"hcAllKinds\"", "  \"\" \"\" \"\"\r\n  \"hcAllKinds\"", 5, "six extra strings"},
        {"palette", "  1 15 \"makeAllKinds\"", "  3 15 \"makeAllKinds\"", 9, "palette (0 to 2)"},
        {"unquoted name", "  \"okButton\"", "  okButton", 16, "the variable name of the push button at line 11 in double quotes"},
        {"bad escape", "\"Say \\\"hi\\\"", "\"Say \\hi\\\"", 51, "\\n, \\\" or \\\\"},
        {"open string", "  \"cmOK\"", "  \"cmOK", 17, "closing double quote"},
        {"wrong class for kind", "8 \"TCheckBoxes\"", "8 \"TRadioButtons\"", 141, "the class name \"TCheckBoxes\""},
        {"unknown kind", "9 \"TRadioButtons\"", "14 \"TRadioButtons\"", 157, "kind code from 1 to 13"},
        {"second dialog", "9 \"TRadioButtons\"", "0 \"TRadioButtons\"", 157, "not a second dialog"},
        {"lonely history", "9 \"TRadioButtons\"", "6 \"TRadioButtons\"", 157, "right after the record of its input line"},
        {"item count", "  3 -3\r\n", "  17 -3\r\n", 147, "the number of items"},
        {"items on a line", "\"~I~talic\"  \"~U~nderline\"", "\"~I~talic\"", 148, "item 3 of the check boxes"},
        {"missing scroll bar", "  1 \"\"\r\n", "  1 \"control\"\r\n", 200, "its scroll bar \"control\" right before"},
        {"scroll bar name", "  2 \"control\"", "  2 \"bar\"", 186, "its scroll bar \"bar\""},
        {"memo bars", "  300 \"control\" \"control1\"", "  300 \"control\" \"control2\"", 220, "horizontal scroll bar \"control2\""},
        {"no -1", "\r\n-1\r\n", "\r\n", 263, "the -1 that ends the script, but the script ends here"},
        {"after -1", "\r\n-1\r\n", "\r\n-1\r\n  junk\r\n", 264, "nothing after the -1"},
        {"no indent", "  30\r\n  -1 \"\"", "30\r\n  -1 \"\"", 58, "the length of the input line"},
        {"validator kind", "  0 \"PPXPictureValidator\"", "  5 \"PPXPictureValidator\"", 82, "the validator kind"},
        {"filter numbers", "0 67043328 126 0 0 0 0 0", "0 67043328 126 0 0 0 0", 109, "a blank before the character set's numbers"},
        {"history id", "  5 \"nameLine\"", "  70000 \"nameLine\"", 66, "the history ID (0 to 65535)"},
        {"trailing text", "  \"O~k~\" 10 1", "  \"O~k~\" 10 1 x", 18, "the end of the text line"},
    };
    for (const TDamage& c : cases) {
        // Only the first occurrence is changed. If From is no longer in the script, the ASSERT
        // stops the test rather than letting the case pass while testing nothing.
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        std::string damaged = text;
        damaged.replace(at, c.from.size(), c.to);
        TReadResult r = ReadScript(damaged, "D.SCP");
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.fault.line, c.line) << c.what << ": " << r.fault.expected;
        // Only part of the fault's text is matched, so wording around it may change.
        EXPECT_NE(r.fault.expected.find(c.expected), std::string::npos) << c.what << ": " << r.fault.expected;
    }
}

TEST(ScriptReader, ALabelNeedsAControlBeforeIt)
{
    std::string text = allKindsText();
    // The first control record becomes a label.
    const std::size_t at = text.find("1  \"TButton\"  \"TButton\"");
    text.replace(at, 24, "5  \"TLabel\"  \"TLabel\"");
    TReadResult r = ReadScript(text, "L.SCP");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.fault.line, 11);
    EXPECT_NE(r.fault.expected.find("the control a label names"), std::string::npos) << r.fault.expected;
}

TEST(ScriptReader, AFileThatCannotBeReadIsAFaultOfTheFile)
{
    TReadResult r = ReadScriptFile("/nonexistent/dir/TALTMP.SCP");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.fault.line, 0);
    EXPECT_EQ(FaultPlace(r.fault), "/nonexistent/dir/TALTMP.SCP");
    // When the file cannot be opened, the expected text carries the system's error message.
    EXPECT_NE(r.fault.expected.find("No such file"), std::string::npos) << r.fault.expected;
    EXPECT_EQ(FaultPlace({"A.SCP", 12, ""}), "A.SCP(12)");
}

} // namespace
