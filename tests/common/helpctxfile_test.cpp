/*
 * Tests LoadHelpCtxNames, which reads help-context constants from a Pascal or C++ source file into
 * the global HelpCtxNames list and then broadcasts cmResolveHelpCtx so the current design can look
 * up its number again. Each test runs in a fresh temporary working directory, with fresh name
 * lists and a ProbeDesign installed as CurrentDesign. The fixture restores the directory, the
 * language flag and the globals afterwards. A parameterised table checks how lines are parsed in
 * both language modes. Single tests cover replacing earlier names, the flashed count, missing,
 * unreadable and locked files, and the file dialog opened for an empty name.
 */
#include "common/commands.h"
#include "common/language.h"
#include "common/namelist.h"
#include "design/designdialog.h"
#include "design/helpctxnames.h"
#include "designstate/designstate.h"
#include "support/asuser.h"
#include "support/headless.h"
#include "support/screentext.h"
#include "tv/app/program.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Entries = std::vector<std::pair<std::string, ushort>>;

// Everything in the help-context list besides the two fixed entries.
Entries loadedNames()
{
    // The entries come back in list order, which sorts names ignoring case, so every expected
    // Entries value must be written in that order: {"hcLast", 8} comes before {"hcTab", 7}.
    Entries out;
    for (int i = 0; i < HelpCtxNames->getCount(); ++i) {
        const TNameEntry* e = HelpCtxNames->Entry(i);
        // The comparison is exact, so only the two fixed entries as CreateNameLists spells them
        // are left out.
        if (e->name != "hcNoContext" && e->name != "hcDragging") out.emplace_back(e->name, e->value);
    }
    return out;
}

// A design dialog that counts the resolution broadcasts it gets and resolves
// its own help-context name as the real one does.
class ProbeDesign : public TDesignDialog {
public:
    // TWindowInit can appear in this initializer list only because it is a virtual base, and the
    // most-derived class must construct a virtual base; it supplies TDialog's frame.
    ProbeDesign() : TWindowInit(&TDialog::initFrame), TDesignDialog(TRect(0, 0, 40, 10), "Probe") {}
    // Tests compare this counter before and after a load: a successful load adds exactly one, and
    // a failed or cancelled load adds none.
    int resolves = 0;
    void handleEvent(TEvent& event) override
    {
        if (event.what == evBroadcast && event.message.command == cmResolveHelpCtx) {
            ++resolves;
            // A listed name gives its number, and an unlisted or empty name keeps the current one,
            // so the tests can see the outcome in HelpCtx.
            Attr.Block.HelpCtx = ResolveHelpCtxName(Attr.Block.HelpCtxName.get(), Attr.Block.HelpCtx);
        }
        // Passing every event on keeps the base dialog's own handling unchanged.
        TDesignDialog::handleEvent(event);
    }
};

class HelpCtxFileTest : public HeadlessTest {
protected:
    fs::path dir;
    fs::path saved;
    // Holds the global language flag from before the test so that TearDown can restore it.
    bool savedLanguage = true;
    std::unique_ptr<TApplication> app;
    // The fixture owns this design. It is never inserted into a group, so TearDown destroys it
    // directly.
    ProbeDesign* design = nullptr;

    void SetUp() override
    {
        HeadlessTest::SetUp();
        saved = fs::current_path();
        // The process id keeps parallel test processes apart. remove_all clears anything left by
        // an earlier run that stopped early.
        dir = fs::temp_directory_path() / ("talvex-helpctx-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Relative names such as "nosuch.pas", and the file dialog's listing, then refer to this
        // directory.
        fs::current_path(dir);
        savedLanguage = TargetLanguagePascal;
        TargetLanguagePascal = true;
        // The application exists before the design and the name lists, and TearDown takes these
        // down in the reverse order.
        app = std::make_unique<TApplication>();
        design = new ProbeDesign;
        CurrentDesign = design;
        // Each test starts with lists that hold only their fixed entries.
        CreateNameLists();
    }
    void TearDown() override
    {
        DisposeNameLists();
        // CurrentDesign is cleared before the design is destroyed, so the global never points at a
        // freed object.
        CurrentDesign = nullptr;
        TObject::destroy(design);
        app.reset();
        TargetLanguagePascal = savedLanguage;
        // The working directory is restored before dir is removed, so the process is not left
        // inside a deleted directory.
        fs::current_path(saved);
        fs::remove_all(dir);
        HeadlessTest::TearDown();
    }
    std::string write(const std::string& file, const std::string& text)
    {
        // Binary mode writes "\r\n" and a missing final line end to the file unchanged, as the
        // table cases need.
        std::ofstream(dir / file, std::ios::binary) << text;
        return (dir / file).string();
    }
    // Loads a file and returns the text of the message box it showed, if any.
    std::string loadAndCatchMessage(const std::string& name)
    {
        std::string box;
        // The action is queued ahead of Enter, so it captures the screen while the box waits for
        // input; Enter then closes the box.
        term->pushAction([&] { box = term->screenText(); });
        term->pushKey(kbEnter);
        LoadHelpCtxNames(name);
        // When no box appeared, the unused action and key are dropped here so they cannot reach a
        // later load; box then stays empty.
        term->clearScript();
        return box;
    }
};

struct LineCase {
    std::string text;   // the file, exactly as written
    Entries pascal;     // names read in Pascal mode
    Entries cpp;        // names read in C++ mode
};

// Lets gtest label a failing case by its first 40 characters instead of a byte dump of the whole
// struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.text.substr(0, 40) << '"'; }

class HelpCtxLineTest : public HelpCtxFileTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(HelpCtxLineTest, ReadsTheNamesOfWellFormedLinesInBothModes)
{
    const LineCase& c = GetParam();
    const std::string file = write("ctx.txt", c.text);
    // The same file is loaded twice. Each load replaces the names of the one before, so each
    // expectation sees only what its own mode read.
    for (bool pascal : {true, false}) {
        TargetLanguagePascal = pascal;
        const int resolvesBefore = design->resolves;
        LoadHelpCtxNames(file);
        EXPECT_EQ(loadedNames(), pascal ? c.pascal : c.cpp) << (pascal ? "Pascal: " : "C++: ") << c.text;
        // The broadcast happens once per load even when the file yields no names.
        EXPECT_EQ(design->resolves, resolvesBefore + 1);
    }
}

// "hcLong = " is 9 characters, so 245 blanks put '5' at character 255. Cut to 255 characters, the
// line has no ';' and is skipped in both modes. fullLine's 244 blanks keep its ';' within the
// limit.
const std::string longValueLine = "hcLong = " + std::string(245, ' ') + "5;"; // ";" is character 256
const std::string fullLine = "hcFull = " + std::string(244, ' ') + "5;";  // ";" is character 255

// The rows show that "=" needs a blank on each side ("hcHelp=5;" is skipped but "x = 5;" is read).
// A later name that equals an earlier one ignoring case is refused. Pascal mode needs a closing
// ';' and takes everything before " = " as the name. C++ mode also accepts ',', keeps only the
// last identifier before "=", reads "0x" hex and #define lines. C++ mode drops "hcSecond = 101"
// because it has no ',' or ';'.
INSTANTIATE_TEST_SUITE_P(
    Table, HelpCtxLineTest,
    ::testing::Values(
        LineCase{"hcOpenFile = 1001;\n", {{"hcOpenFile", 1001}}, {{"hcOpenFile", 1001}}},
        LineCase{"hcOpenFile = 1001,\n", {}, {{"hcOpenFile", 1001}}},
        LineCase{"hcHelp=5;\n", {}, {}},
        LineCase{"x=5;\n", {}, {}},
        LineCase{"x = 5;\n", {{"x", 5}}, {{"x", 5}}},
        LineCase{"hcBig = $10 ; { comment }\n", {{"hcBig", 16}}, {{"hcBig", 16}}},
        LineCase{"hcBig = $10 ; { comment }\nHCBIG = 20;\n", {{"hcBig", 16}}, {{"hcBig", 16}}},
        // A semicolon wins over a comma, also in C++ mode.
        LineCase{"hcA = 3, hcB = 4;\n", {}, {}},
        // Values outside 16 bits and malformed values are skipped.
        LineCase{"hcMax = $FFFF;\nhcOver = 65536;\nhcNeg = -1;\nhcText = ten;\n", {{"hcMax", 65535}}, {{"hcMax", 65535}}},
        // The fixed entries keep their numbers.
        LineCase{"  hcNoContext = 5;\nHCDRAGGING = 6;\n", {}, {}},
        // CR LF lines, tabs as blanks, no line end at the end of the file.
        LineCase{"\thcTab\t=\t7\t;\r\nhcLast = 8;", {{"hcLast", 8}, {"hcTab", 7}}, {{"hcLast", 8}, {"hcTab", 7}}},
        // A C++ enumeration.
        LineCase{"enum {\n  hcFirst = 100,\n  hcSecond = 101\n};\n", {}, {{"hcFirst", 100}}},
        // Only the first 255 characters of a line count.
        LineCase{longValueLine + "\n" + fullLine + "\n", {{"hcFull", 5}}, {{"hcFull", 5}}},
        // C++ declarations: the name is the identifier before "="; "0x" hex.
        LineCase{"const int hcX = 400;\n", {{"const int hcX", 400}}, {{"hcX", 400}}},
        LineCase{"static const unsigned short hcW = 0x10,\n", {}, {{"hcW", 16}}},
        LineCase{"int a[2] = {1, 2};\n", {}, {}},
        LineCase{"x.y = 5;\n", {{"x.y", 5}}, {}},
        // C++ #define lines: blanks after "#", a value in parentheses, a comment.
        LineCase{"#define hcY 401\n#  define hcZ (0x1F) // z\n#define\thcTab\t5\n", {},
                 {{"hcTab", 5}, {"hcY", 401}, {"hcZ", 31}}},
        LineCase{"#define hcText \"x\"\n#define 9x 1\n#defined hcQ 3\n#define hcNone\n", {}, {}}));

TEST_F(HelpCtxFileTest, ResolutionSetsTheDesignsNumberForAKnownName)
{
    // The stored name differs in case from the file's, and it still resolves because lookup
    // ignores case.
    design->Attr.Block.HelpCtxName.set("HCOPENFILE");
    LoadHelpCtxNames(write("a.pas", "hcOpenFile = 1001;\n"));
    EXPECT_EQ(design->resolves, 1);
    EXPECT_EQ(std::int32_t(design->Attr.Block.HelpCtx), 1001);

    // A name no longer listed keeps its number.
    LoadHelpCtxNames(write("b.pas", "hcOther = 7;\n"));
    EXPECT_EQ(design->resolves, 2);
    // The second load dropped hcOpenFile, so resolution found nothing and left 1001 in place.
    EXPECT_EQ(std::int32_t(design->Attr.Block.HelpCtx), 1001);
}

TEST_F(HelpCtxFileTest, TheNumberOfNamesReadIsFlashed)
{
    // "HCB = 3" repeats hcB ignoring case and is refused, and "not a name" is skipped, so the
    // count shown is 2.
    const std::string file = write("ctx.pas", "hcA = 1;\nhcB = 2;\nHCB = 3;\nnot a name\n");
    std::string shown;
    // Without Enter queued, the action captures the screen at the next wait for input, while the
    // count is on show.
    term->pushAction([&] { shown = term->screenText(); });
    LoadHelpCtxNames(file);
    EXPECT_NE(shown.find("2 help context names read from " + file), std::string::npos) << shown;
    const std::string one = write("one.pas", "hcA = 1;\n");
    term->pushAction([&] { shown = term->screenText(); });
    LoadHelpCtxNames(one);
    // With a count of 1 the message uses the singular "name".
    EXPECT_NE(shown.find("1 help context name read from " + one), std::string::npos) << shown;
}

TEST_F(HelpCtxFileTest, SecondFileReplacesTheNamesOfTheFirst)
{
    LoadHelpCtxNames(write("a.pas", "hcA = 1;\nhcB = 2;\n"));
    EXPECT_EQ(loadedNames(), (Entries{{"hcA", 1}, {"hcB", 2}}));
    LoadHelpCtxNames(write("b.pas", "hcC = 3;\n"));
    EXPECT_EQ(loadedNames(), (Entries{{"hcC", 3}}));
    int index;
    // Replacing the names never touches the fixed entries, which keep 0 and 1.
    EXPECT_TRUE(HelpCtxNames->SearchName("hcNoContext", index));
    EXPECT_EQ(HelpCtxNames->Entry(index)->value, 0);
    EXPECT_TRUE(HelpCtxNames->SearchName("hcDragging", index));
    EXPECT_EQ(HelpCtxNames->Entry(index)->value, 1);
}

TEST_F(HelpCtxFileTest, MissingFileIsReportedAndChangesNothing)
{
    LoadHelpCtxNames(write("a.pas", "hcA = 1;\n"));
    // A file that cannot be found leaves the old list and the design's number as they were.
    const std::string box = loadAndCatchMessage("nosuch.pas");
    EXPECT_NE(box.find("Can't find nosuch.pas"), std::string::npos);
    EXPECT_EQ(loadedNames(), (Entries{{"hcA", 1}}));
    EXPECT_EQ(design->resolves, 1);

    // A directory is not a file to read either.
    fs::create_directories(dir / "sub.pas");
    EXPECT_NE(loadAndCatchMessage("sub.pas").find("Can't find sub.pas"), std::string::npos);
    EXPECT_EQ(loadedNames(), (Entries{{"hcA", 1}}));
}

TEST_F(HelpCtxFileTest, ReadErrorIsAProblemReadingItAndResolvesNothing)
{
    // The process's memory file is a regular file whose first bytes cannot be read.
    const std::string unreadable = "/proc/self/mem";
    // Systems without procfs have no such file, so the test is skipped there.
    if (!fs::is_regular_file(unreadable)) GTEST_SKIP() << "no " << unreadable;
    LoadHelpCtxNames(write("a.pas", "hcA = 1;\n"));
    // Unlike a missing file, this failure leaves the list emptied, as the checks below show.
    const std::string box = loadAndCatchMessage(unreadable);
    EXPECT_NE(box.find("Problem reading " + unreadable), std::string::npos);
    // The old names are gone, the fixed ones stay, and no resolution was asked for.
    EXPECT_EQ(loadedNames(), Entries{});
    EXPECT_EQ(HelpCtxNames->getCount(), 2);
    EXPECT_EQ(design->resolves, 1);
}

TEST_F(HelpCtxFileTest, FileThatCannotBeOpenedIsAProblemReadingIt)
{
    LoadHelpCtxNames(write("a.pas", "hcA = 1;\n"));
    const std::string locked = write("locked.pas", "hcB = 2;\n");
    // The mode is changed while still the owner, because only the owner may change it. Root
    // ignores file modes, so the read is then attempted as another user.
    fs::permissions(locked, fs::perms::none);
    TAsOtherUser user;
    if (!user.active()) GTEST_SKIP() << "cannot switch to a user that is not root";
    const std::string box = loadAndCatchMessage("locked.pas");
    EXPECT_TRUE(shows(box, "Problem reading locked.pas: permission denied")) << box;
    EXPECT_EQ(loadedNames(), Entries{});
    EXPECT_EQ(design->resolves, 1);
}

TEST_F(HelpCtxFileTest, EmptyNameAsksForAPascalFile)
{
    write("ctx.pas", "hcFromDialog = 42;\n");
    write("other.txt", "");
    std::string screen;
    term->pushAction([&] { screen = term->screenText(); });
    term->pushText("ctx.pas");
    term->pushKey(kbEnter);
    // An empty name opens the file dialog. The queued text and Enter pick ctx.pas from it.
    LoadHelpCtxNames("");
    EXPECT_NE(screen.find("Open a file"), std::string::npos);
    // "*.PAS" lists ctx.pas (wildcards ignore case) but not other.txt.
    EXPECT_NE(screen.find("ctx.pas"), std::string::npos);
    EXPECT_EQ(screen.find("other.txt"), std::string::npos);
    EXPECT_NE(screen.find("*.PAS"), std::string::npos);
    EXPECT_EQ(loadedNames(), (Entries{{"hcFromDialog", 42}}));
    EXPECT_EQ(design->resolves, 1);
}

TEST_F(HelpCtxFileTest, EmptyNameInCppModeAddsTheHeaderExtension)
{
    TargetLanguagePascal = false;
    // The file's ".H" is upper case, so the typed "ctx" only matches if the dialog appends exactly
    // that extension.
    write("ctx.H", "  hcEnum = 9,\n");
    std::string screen;
    term->pushAction([&] { screen = term->screenText(); });
    term->pushText("ctx");
    term->pushKey(kbEnter);
    LoadHelpCtxNames("");
    EXPECT_NE(screen.find("*.H"), std::string::npos);
    EXPECT_EQ(loadedNames(), (Entries{{"hcEnum", 9}}));
}

TEST_F(HelpCtxFileTest, CancelledFileDialogChangesNothing)
{
    LoadHelpCtxNames(write("a.pas", "hcA = 1;\n"));
    term->pushKey(kbEsc);
    LoadHelpCtxNames("");
    // An empty script shows that the dialog took the Esc key.
    EXPECT_TRUE(term->scriptEmpty());
    EXPECT_EQ(loadedNames(), (Entries{{"hcA", 1}}));
    EXPECT_EQ(design->resolves, 1);
}

} // namespace
