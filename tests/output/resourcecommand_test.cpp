// "Write resource file...": the resource program of the target language
// found and run on the design's script with the file and the key, the kind
// of an existing file checked first, and the key question.
#include "script_support.h"
#include "support/designsurface.h"
#include "support/screentext.h"

#include "common/commands.h"
#include "designstate/configrecord.h"
#include "designstate/designstate.h"
#include "output/resourcecommand.h"
#include "output/scriptfile.h"
#include "tv/controls/button.h"
#include "tv/controls/histlist.h"
#include "tv/cppstream/registercpp.h"
#include "tv/stream/bufstream.h"
#include "tv/stream/memstream.h"
#include "tv/stream/resourcefile.h"
#include "tv/views/dialog.h"

#include <sys/stat.h>

#include <cstdlib>

namespace {

using namespace scripttest;
namespace fs = std::filesystem;

// The converter programs korvunr and lemnaxr are looked for in the build directory given by
// TALVEX_BUILD_DIR.
const fs::path buildDir = TALVEX_BUILD_DIR;

class ResourceCommandTest : public DesignSurfaceTest {
protected:
    // All paths sit under one temporary directory that is removed with everything in it when the
    // fixture ends.
    TTempDir temp{"talvex-rezcmd"};
    fs::path dir = temp.path / "work";
    fs::path tmp = temp.path / "tmp";
    fs::path record = temp.path / "record";
    fs::path savedDir;
    TConfigRecord savedConfig;
    std::string savedName;

    // The directories are made before changing into dir, so relative names such as plan.REZ land
    // in the work directory.
    void SetUp() override
    {
        fs::create_directories(dir);
        fs::create_directories(tmp);
        savedDir = fs::current_path();
        fs::current_path(dir);
        // The command's scratch files go under TMPDIR, so pointing it at tmp lets the first write
        // test check that nothing is left behind there.
        setenv("TMPDIR", tmp.c_str(), 1);
        DesignSurfaceTest::SetUp();
        // The globals are saved after the base SetUp and restored in TearDown, because the tests
        // change them.
        savedConfig = ConfigRecord;
        savedName = ResourceFileName;
        TargetLanguagePascal = false;
        ConfigRecord.ConvCppResource.set((buildDir / "korvunr").string());
        ConfigRecord.ConvPasResource.set((buildDir / "lemnaxr").string());
        // Registers the C++ stream types, so C++-format resource files can be read back as
        // dialogs.
        registerCppTypes();
    }
    void TearDown() override
    {
        ConfigRecord = savedConfig;
        ResourceFileName = savedName;
        DesignSurfaceTest::TearDown();
        unsetenv("TMPDIR");
        std::error_code ec;
        // The error_code overload keeps a failing directory change from throwing during TearDown.
        fs::current_path(savedDir, ec);
    }

    // A stand-in program that records its arguments.
    std::string recorder()
    {
        const fs::path p = temp.path / "conv";
        // The script prints each argument on its own line and overwrites the record file, so the
        // file exists only if the program ran.
        std::ofstream(p) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << record.string() << "'\n";
        ::chmod(p.c_str(), 0755);
        return p.string();
    }
    // Types the file name and the key into the two dialogs.
    void answer(const std::string& file, const std::string& key)
    {
        // The keys are queued before the command runs: the file name for the file dialog, then the
        // key for the key question.
        term->pushText(file);
        term->pushKey(kbEnter);
        term->pushText(key);
        term->pushKey(kbEnter);
    }
    std::string designKey() const { return CurrentDesign->Attr.Block.ResourceKey.get(); }
};

// The dialog stored under key in a C++ resource file, or null.
std::unique_ptr<TDialog> loadCpp(const fs::path& file, const std::string& key)
{
    TResourceFile rf(new TBufStream(file.string(), stOpenRead), true, TResourceFormat::cpp);
    // The unique_ptr takes ownership of the object read from the file.
    return std::unique_ptr<TDialog>(dynamic_cast<TDialog*>(rf.get(key)));
}

} // namespace

TEST_F(ResourceCommandTest, IsAvailable) { EXPECT_TRUE(TView::commandEnabled(cmWriteResource)); }

TEST_F(ResourceCommandTest, WritesTheDesignUnderItsKeyAndRemembersTheFile)
{
    addButton(TRect(2, 2, 12, 4), "~G~o");
    // Cleared first, so the check that follows shows the command itself marked the design as
    // changed.
    Modified = false;
    answer("plan", "ASK");
    WriteResourceCommand();

    // ".REZ" is added to the typed name, and the file is made in the current (work) directory.
    std::unique_ptr<TDialog> d = loadCpp(dir / "plan.REZ", "ASK");
    ASSERT_NE(d, nullptr);
    auto* b = dynamic_cast<TButton*>(d->first());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->title, "~G~o");
    EXPECT_EQ(designKey(), "ASK");
    EXPECT_TRUE(Modified);
    EXPECT_EQ(ResourceFileName, (dir / "plan.REZ").string());
    EXPECT_EQ(historyStr(ResourceFileHistory, 0), (dir / "plan.REZ").string());
    // The work directory is gone; only the resource file is left.
    EXPECT_TRUE(fs::is_empty(tmp));

    // The next run proposes the same file and key; a second key joins the first.
    CurrentDesign->Attr.Block.ResourceKey.set("");
    // Enter accepts the remembered file name; "MORE" then answers the key question, whose design
    // key was cleared.
    term->pushKey(kbEnter);
    term->pushText("MORE");
    term->pushKey(kbEnter);
    WriteResourceCommand();
    TResourceFile rf(new TBufStream((dir / "plan.REZ").string(), stOpenRead), true, TResourceFormat::cpp);
    // The second write adds to the existing file, and the keys stay in the order they were
    // written.
    ASSERT_EQ(rf.count(), 2);
    EXPECT_EQ(rf.keyAt(0), "ASK");
    EXPECT_EQ(rf.keyAt(1), "MORE");
}

TEST_F(ResourceCommandTest, TheProgramGetsTheScriptTheFileAndTheKey)
{
    addButton(TRect(2, 2, 12, 4));
    ConfigRecord.ConvCppResource.set(recorder());
    answer("plan", "K1");
    WriteResourceCommand();
    // The program gets four arguments: the script name relative to the work directory, the full
    // resource path, the key, and error.log.
    EXPECT_EQ(fileText(record), "TALTMP.SCP\n" + (dir / "plan.REZ").string() + "\nK1\nerror.log\n");
}

// Each of the four calls stops before any program runs: no controls, Esc on the file dialog, Esc
// on the key question, and an empty key.
TEST_F(ResourceCommandTest, WithoutControlsOrAnAnswerNothingRuns)
{
    ConfigRecord.ConvCppResource.set(recorder());
    // No keys are queued; if a dialog opened here it would wait for input that never comes.
    WriteResourceCommand(); // no controls
    addButton(TRect(2, 2, 12, 4));
    Modified = false;
    term->pushKey(kbEsc); // the file dialog
    WriteResourceCommand();
    term->pushText("plan");
    term->pushKey(kbEnter);
    term->pushKey(kbEsc); // the key question
    WriteResourceCommand();
    answer("plan", ""); // an empty key
    WriteResourceCommand();
    EXPECT_FALSE(fs::exists(record));
    EXPECT_FALSE(Modified);
    EXPECT_EQ(ResourceFileName, savedName);
}

TEST_F(ResourceCommandTest, FilesOfTheWrongKindAreRefusedUntouched)
{
    addButton(TRect(2, 2, 12, 4));
    ConfigRecord.ConvCppResource.set(recorder());
    ConfigRecord.ConvPasResource.set(recorder());
    {
        // The scope closes the Pascal resource file, so it is complete on disk before the command
        // inspects it.
        TResourceFile pas(new TBufStream((dir / "pas.REZ").string(), stCreate), true, TResourceFormat::pascal);
        TStaticText t(TRect(0, 0, 1, 1), "x");
        pas.put(&t, "X");
    }
    std::ofstream(dir / "notes.REZ") << "just text\n";
    struct Case {
        const char* file;
        bool pascal;
        std::string message;
    };
    // The Pascal file is offered to a C++ target, and the plain text file to a Pascal target.
    const Case cases[] = {
        {"pas.REZ", false, "Cannot write C++ resource to Pascal resource file"},
        {"notes.REZ", true, "notes.REZ exists and is not a resource or EXE file"},
    };
    for (const Case& c : cases) {
        TargetLanguagePascal = c.pascal;
        const std::string before = fileText(dir / c.file);
        std::string shown;
        term->pushText(c.file);
        term->pushKey(kbEnter);
        // Captures the screen while the message box waits, then Enter closes it.
        whenWaiting([&] { shown = screen(); }, {kbEnter});
        WriteResourceCommand();
        EXPECT_TRUE(shows(shown, c.message)) << c.file << "\n" << shown;
        EXPECT_EQ(fileText(dir / c.file), before) << c.file;
        EXPECT_FALSE(fs::exists(record)) << c.file;
    }
    // The same Pascal file raises no problem when the target is Pascal.
    EXPECT_EQ(ResourceFileProblem((dir / "pas.REZ").string(), true), "");
}
