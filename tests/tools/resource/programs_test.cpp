// lemnaxr and korvunr as the designer runs them: PROGRAM SCRIPT RESOURCEFILE
// KEY ERRORLOG. What they write is read back with our Turbo Vision (the
// Pascal stream, or the C++ one) and compared view by view with the script.
#include "resource_support.h"

#include "korvun/generated/dialog_check.h"
#include "runtime/coloredtext.h"
#include "runtime/inputlong.h"
#include "runtime/registercpp.h"
#include "tv/cppstream/registercpp.h"
#include "tv/stream/memstream.h"
#include "tv/stream/registry.h"
#include "tv/stream/resourcekind.h"
#include "tv/app/program.h"
#include "tv/platform/headless.h"
#include "tv/tv.h"
#include "tv/views/desktop.h"
#include "tv/views/screen.h"

using namespace restest;

namespace {

// One program under test. It gives the format its output is read with, the kind DetectResourceKind
// must report, and the check style passed to CompareWithScript.
struct Language {
    const char* program;
    TResourceFormat format;
    int kind;
    TCheckStyle style;
};
// The two languages differ only in program, format and kind, and in the second field of the check
// style, which only the C++ run sets.
const Language pascal{"lemnaxr", TResourceFormat::pascal, rkPascal, {false, false}};
const Language cpp{"korvunr", TResourceFormat::cpp, rkCpp, {false, true}};

// Every test runs once per language, each time in a fresh temporary directory.
class ResourcePrograms : public ::testing::TestWithParam<Language> {
protected:
    // Fills the stream registry with the Turbo Vision classes, the C++ ones, and the runtime's
    // input long and coloured text, so that loadDialog can build each class stored in the
    // resource.
    void SetUp() override
    {
        registerTurboVisionTypes();
        registerType<TInputLong>(InputLongType);
        registerType<TColoredText>(ColoredTextType);
        registerCppTypes();
        registerRuntimeCppTypes();
    }
    TTempDir temp;
    fs::path dir = temp.path;
    fs::path err = dir / "stderr";
    fs::path log = dir / "error.log";
    fs::path rez = dir / "OUT.REZ";
    const std::string allKinds = scriptPath("ALLKINDS.SCP").string();

    // Runs the program with script, resource file, key and error log, as the designer does; an
    // empty script means ALLKINDS.SCP. Returns the exit code, and stderr goes to err.
    int write(const std::string& key, const std::string& script = "") const
    {
        return run(GetParam().program, {script.empty() ? allKinds : script, rez.string(), key, log.string()}, err);
    }
};

// Puts one fault per line, so that no faults at all compares equal to "".
std::string joined(const std::vector<std::string>& faults)
{
    std::string s;
    for (const std::string& f : faults) s += f + "\n";
    return s;
}

} // namespace

TEST_P(ResourcePrograms, EveryKindReadsBackAsTheScriptSays)
{
    ASSERT_EQ(write("ALLKINDS"), 0) << fileText(err);
    // A successful run leaves no error log behind.
    EXPECT_FALSE(fs::exists(log));
    TBufStream s(rez.string(), stOpenRead);
    EXPECT_EQ(DetectResourceKind(s), GetParam().kind);
    int status = stOk;
    TDialogPtr d = loadDialog(rez, "ALLKINDS", GetParam().format, &status);
    ASSERT_NE(d, nullptr) << status;
    const script::TScript script = readText(fileText(allKinds));
    EXPECT_EQ(joined(CompareWithScript(d.get(), script, GetParam().style)), "");
    // The number of inserted views must equal the count the script implies.
    EXPECT_EQ(InsertedViews(d.get()).size(), script::ViewCount(script));
}

// The dialog read back runs on the headless screen: drawn with its title
// and controls, executed modally until Esc.
TEST_P(ResourcePrograms, TheDialogReadBackRunsOnTheScreen)
{
    ASSERT_EQ(write("ALLKINDS"), 0) << fileText(err);
    // The queued action copies the screen text before the queued Esc ends the modal run. shown
    // therefore holds the dialog as drawn, and execView returns cmCancel.
    auto backend = std::make_unique<THeadlessBackend>(80, 25, true);
    THeadlessBackend* term = backend.get();
    TScreen::setBackend(std::move(backend));
    {
        TApplication app;
        TDialogPtr d = loadDialog(rez, "ALLKINDS", GetParam().format);
        ASSERT_NE(d, nullptr);
        TDialog* dialog = d.release();
        std::string shown;
        term->pushAction([&] { shown = term->screenText(); });
        term->pushKey(kbEsc);
        const ushort result = TProgram::deskTop->execView(dialog);
        EXPECT_EQ(result, cmCancel);
        for (const char* text : {"All kinds", "Ok", "Help", "Volume"})
            EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
        TObject::destroy(dialog);
    }
    // The backend is released only after the application's scope has closed.
    TScreen::releaseBackend();
}

// A second key is added beside the first; writing the first again replaces it.
TEST_P(ResourcePrograms, AddingAndReplacingKeepsTheOtherResources)
{
    // B is written from SMALL.SCP, then A and B both from ALLKINDS.SCP. Both keys must remain, and
    // the replaced B must now match ALLKINDS like A.
    const std::string small = scriptPath("SMALL.SCP").string();
    ASSERT_EQ(write("B", small), 0) << fileText(err);
    ASSERT_EQ(write("A"), 0) << fileText(err);
    ASSERT_EQ(write("B"), 0) << fileText(err);
    EXPECT_EQ(keysOf(rez, GetParam().format), (std::vector<std::string>{"A", "B"}));
    const script::TScript script = readText(fileText(allKinds));
    for (const char* key : {"A", "B"}) {
        TDialogPtr d = loadDialog(rez, key, GetParam().format);
        ASSERT_NE(d, nullptr) << key;
        EXPECT_EQ(joined(CompareWithScript(d.get(), script, GetParam().style)), "") << key;
    }
}

// An executable without resources gets them appended; its image stays.
TEST_P(ResourcePrograms, AppendsToAnExecutable)
{
    // A minimal MZ header for 1000 bytes: bytes 2 and 3 hold 1000 % 512 = 488, and bytes 4 and 5
    // hold 2 pages. The image thus spans the whole file, and the resource must follow it.
    std::string exe(1000, '\xCC');
    exe[0] = 'M';
    exe[1] = 'Z';
    exe[2] = static_cast<char>(1000 % 512 & 0xFF); // LastPageBytes 488
    exe[3] = static_cast<char>(1000 % 512 >> 8);
    exe[4] = 2;
    exe[5] = 0;
    writeFile(rez, exe);
    ASSERT_EQ(write("DLG"), 0) << fileText(err);
    EXPECT_TRUE(fileText(rez).substr(0, exe.size()) == exe) << "the image changed";
    TDialogPtr d = loadDialog(rez, "DLG", GetParam().format);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title, "All kinds");
}

// Files that cannot take the resource: a message in the log, exit code 1,
// the file as it was.
TEST_P(ResourcePrograms, RefusedFilesAreLeftAsTheyWere)
{
    const bool isPascal = GetParam().format == TResourceFormat::pascal;
    // A resource file of the other language.
    {
        // Builds a one-view resource file of the other format in memory. The inner scope ends the
        // TResourceFile before its bytes are copied out.
        TMemoryStream* m = new TMemoryStream;
        {
            TResourceFile other(m, false, isPascal ? TResourceFormat::cpp : TResourceFormat::pascal);
            TStaticText t(TRect(0, 0, 1, 1), "x");
            other.put(&t, "X");
        }
        writeFile(rez, std::string(m->bytes().begin(), m->bytes().end()));
        delete m;
    }
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    const std::string otherKind = fileText(rez);
    ASSERT_EQ(write("K"), 1);
    // One of its own language, cut in its index.
    fs::remove(rez);
    // Removing the file first lets the program create it anew. Then the last 12 bytes are cut off.
    ASSERT_EQ(write("K"), 0);
    std::string cut = fileText(rez);
    cut.resize(cut.size() - 12);
    // The last case claims (9 - 1) * 512 + 16 = 4112 image bytes in a file of 8.
    const Case cases[] = {
        {"other language", otherKind,
         isPascal ? "Cannot write Pascal resource to C++ resource file"
                  : "Cannot write C++ resource to Pascal resource file"},
        {"no resource file", "just text\n", rez.string() + " exists and is not a resource or EXE file"},
        {"cut resource file", cut, rez.string() + " is a damaged resource file"},
        {"an image longer than the file", std::string("MZ\x10\0\x09\0\0\0", 8),
         rez.string() + " is a damaged resource file"},
    };
    for (const Case& c : cases) {
        writeFile(rez, c.bytes);
        fs::remove(log);
        EXPECT_EQ(write("K"), 1) << c.what;
        // The log holds the file name, then the message, each ended by CR LF. The file must stay
        // byte for byte as it was.
        EXPECT_EQ(fileText(log), rez.string() + "\r\n" + c.message + "\r\n") << c.what;
        EXPECT_EQ(fileText(rez), c.bytes) << c.what;
    }
}

TEST_P(ResourcePrograms, CommandLineScriptAndKeyFaults)
{
    // Without the error log argument, the program prints its usage to stderr and exits with 3.
    EXPECT_EQ(run(GetParam().program, {allKinds, rez.string(), "K"}, err), 3);
    EXPECT_NE(fileText(err).find("usage"), std::string::npos);

    const fs::path bad = dir / "TALTMP.SCP";
    // A script that cannot be read is refused. The log starts with the script path and "(", and no
    // resource file is created.
    writeFile(bad, "SCRIPT1\r\n  \"\" 0\r\n");
    EXPECT_EQ(write("K", bad.string()), 1);
    EXPECT_EQ(fileText(log).substr(0, bad.string().size() + 1), bad.string() + "(");
    EXPECT_FALSE(fs::exists(rez));

    fs::remove(log);
    EXPECT_EQ(write("A B"), 1);
    EXPECT_NE(fileText(log).find("without spaces"), std::string::npos);
    EXPECT_FALSE(fs::exists(rez));

    // A file in a directory that does not exist cannot be written: the log says so.
    const fs::path nowhere = dir / "none" / "X.REZ";
    EXPECT_EQ(run(GetParam().program, {allKinds, nowhere.string(), "K", log.string()}, err), 1);
    EXPECT_EQ(fileText(log), nowhere.string() + "\r\ncannot be written: no such file or directory\r\n");
}

// Each test name ends in the program's name, lemnaxr or korvunr.
INSTANTIATE_TEST_SUITE_P(Both, ResourcePrograms, ::testing::Values(pascal, cpp),
                         [](const auto& info) { return std::string(info.param.program); });
