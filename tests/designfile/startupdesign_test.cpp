// The design file named on the command line.
#include "designfile_support.h"

#include "design/designdialog.h"
#include "designfile/savedesign.h"
#include "designstate/indicators.h"
#include "support/asuser.h"
#include "tv/views/desktop.h"

#include <sys/stat.h>

namespace {

using namespace dftest;

// The fixture runs only the temporary-directory, headless and configuration steps, not
// DesignFileTest::SetUp, so no designer exists at the start of a test and each test builds one
// itself through start or makeDesign.
class StartupDesignTest : public DesignFileTest {
protected:
    // ProgramDir is global, and TheProgramDirectoryIsSearchedSecond points it at a subdirectory;
    // the copy taken here lets TearDown put it back so later tests search the usual place.
    std::string savedProgramDir;

    void SetUp() override
    {
        enterTempDir();
        HeadlessTest::SetUp();
        prepareConfig();
        savedProgramDir = ProgramDir;
    }
    void TearDown() override
    {
        // Restored before the base TearDown, so the base class sees the ProgramDir it started
        // with.
        ProgramDir = savedProgramDir;
        DesignFileTest::TearDown();
    }
    // The tests read CurrentFileName right after start, some without run, so the file named by arg
    // is opened while the designer is being constructed. Any message box it raises must be
    // answered with answerBox before this call.
    void start(const std::string& arg) { app = std::make_unique<TDesignerApp>(std::vector<std::string>{arg}); }

    // Writes a design titled Title with field counter Counter to Name, using
    // a designer of its own.
    void makeDesign(const fs::path& name, const std::string& title, ushort counter)
    {
        // Any earlier designer is replaced here, so the file is written by a designer that does
        // not survive this method.
        app = std::make_unique<TDesignerApp>();
        CurrentDesign->title = title;
        FieldCounter = counter;
        ASSERT_TRUE(WriteDesignFile(name.string()));
        // The writing designer is dropped and the globals it set are cleared, so the designer
        // under test starts unnamed with a zero FieldCounter. A FieldCounter of 17 later can then
        // only have come from the file.
        app.reset();
        CurrentFileName.clear();
        FieldCounter = 0;
    }
};

TEST_F(StartupDesignTest, ANameWithoutExtensionOpensTheDesignInTheCurrentDirectory)
{
    makeDesign(dir / "PLAN.DLG", "From file", 17);
    // "PLAN" has no extension, so ".DLG" is added and the file is found in the current directory.
    // CurrentFileName stays relative, unlike the program-directory case.
    start("PLAN");
    run();
    EXPECT_EQ(CurrentFileName, "PLAN.DLG");
    EXPECT_EQ(CurrentDesign->title, "From file");
    EXPECT_EQ(CurrentDesign->owner, static_cast<TGroup*>(TProgram::deskTop));
    EXPECT_EQ(FieldCounter, 17);
    EXPECT_FALSE(Modified);
    EXPECT_EQ(FileNameIndicator->Text, "PLAN.DLG");
    // Checks the drawn screen as well as the title field: the loaded title appears in screen row
    // 3.
    EXPECT_NE(term->rowText(3).find(" From file "), std::string::npos);
}

TEST_F(StartupDesignTest, TheProgramDirectoryIsSearchedSecond)
{
    fs::create_directory(dir / "prog");
    makeDesign(dir / "prog" / "PLAN.DLG", "In program dir", 3);
    // The current directory has no PLAN.DLG, so the lookup falls back to ProgramDir, and
    // CurrentFileName becomes the full path there.
    ProgramDir = (dir / "prog").string();
    start("PLAN");
    EXPECT_EQ(CurrentFileName, (dir / "prog" / "PLAN.DLG").string());
    EXPECT_EQ(CurrentDesign->title, "In program dir");
}

TEST_F(StartupDesignTest, AMissingFileIsOfferedAsANewFile)
{
    struct Case {
        const char* name;
        ushort key;
        bool named;
    };
    // OK keeps the offered name and Cancel leaves the design unnamed. In both cases no file is
    // created until a save, and the design keeps the default title.
    for (Case c : {Case{"OK", kbEnter, true}, Case{"Cancel", kbEsc, false}}) {
        std::string shown;
        // Queued before start because the box is shown while the designer is being built.
        answerBox(shown, c.key);
        start("FRESH");
        EXPECT_TRUE(shows(shown, "New file " + path("FRESH.DLG"))) << c.name << "\n" << shown;
        EXPECT_EQ(CurrentFileName, c.named ? path("FRESH.DLG") : std::string()) << c.name;
        EXPECT_FALSE(fs::exists(dir / "FRESH.DLG")) << c.name;
        EXPECT_EQ(CurrentDesign->title, "Talvex");
        if (!c.named) {
            EXPECT_EQ(FileNameIndicator->Text, "NONAME.DLG");
        }
        // Each case needs a designer built from scratch by start.
        app.reset();
    }
}

TEST_F(StartupDesignTest, ANameThatCannotBeCreatedIsAnError)
{
    std::string shown;
    answerBox(shown);
    // The directory "nodir" does not exist, so the name cannot be created. The message shows the
    // name with ".DLG" already added.
    start("nodir/PLAN");
    EXPECT_TRUE(shows(shown, "Invalid filename, drive, or other disk problem--" + path("nodir/PLAN.DLG"))) << shown;
    EXPECT_TRUE(CurrentFileName.empty());
}

TEST_F(StartupDesignTest, AFileThatIsNoDesignLeavesAnUnnamedNewDesign)
{
    writeText(dir / "JUNK.DLG", "no design here");
    std::string shown;
    answerBox(shown);
    start("JUNK.DLG");
    EXPECT_TRUE(shows(shown, "JUNK.DLG not readable as a dialog box")) << shown;
    EXPECT_TRUE(CurrentFileName.empty());
    EXPECT_EQ(CurrentDesign->title, "Talvex");
}

TEST_F(StartupDesignTest, ADesignThatCannotBeReadLeavesTheDesignUnnamedAndF2CannotOverwriteIt)
{
    makeDesign(dir / "GOOD.DLG", "Good", 1);
    const Bytes good = readFile(dir / "GOOD.DLG");
    Bytes cut = good, unknownType = good;
    // Cuts the file to its first 50 bytes, so reading runs off the end inside a record.
    cut.resize(50);
    unknownType[4] = 0x99; // the root's type number: 0x0199 = 409
    unknownType[5] = 0x01;
    struct Case {
        const char* file;
        Bytes bytes;
        std::string message;
    } cases[] = {
        {"CUT.DLG", cut, "CUT.DLG is damaged: cut short at byte"},
        {"TYPE.DLG", unknownType, "TYPE.DLG is damaged: unknown object type 409 at byte 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeFile(dir / c.file, c.bytes);
        std::string shown;
        answerBox(shown);
        start(c.file);
        EXPECT_TRUE(shows(shown, c.message)) << shown;
        EXPECT_TRUE(shows(shown, "Stream Error")) << shown;
        EXPECT_TRUE(CurrentFileName.empty());
        EXPECT_EQ(FileNameIndicator->Text, "NONAME.DLG");
        EXPECT_EQ(CurrentDesign->title, "Talvex");
        // F2 asks for a name instead of writing over the damaged file.
        term->pushKey(kbF2);
        term->pushKey(kbEsc);
        run();
        EXPECT_EQ(readFile(dir / c.file), c.bytes);
        // The backup name swaps the last four characters for ".BKP" ("CUT.DLG" gives "CUT.BKP").
        // Its absence shows that no save started.
        EXPECT_FALSE(fs::exists(dir / (std::string(c.file).substr(0, std::string(c.file).size() - 4) + ".BKP")));
        app.reset();
    }
}

TEST_F(StartupDesignTest, ADesignTheUserMayNotReadLeavesTheDesignUnnamed)
{
    makeDesign(dir / "LOCKED.DLG", "Locked", 1);
    const Bytes bytes = readFile(dir / "LOCKED.DLG");
    ::chmod((dir / "LOCKED.DLG").c_str(), 0);
    ::chmod(dir.c_str(), 0777);
    // The other user reads the test's configuration too.
    ::chmod(configDir.c_str(), 0755);
    ::chmod((configDir + "/talvex.cfg").c_str(), 0644);
    {
        // TAsOtherUser is kept inside this block, so the switch ends before the mode is restored
        // and the bytes are read back below.
        TAsOtherUser user;
        if (!user.active()) GTEST_SKIP() << "cannot switch to a user that is not root";
        std::string shown;
        answerBox(shown);
        start("LOCKED");
        EXPECT_TRUE(shows(shown, "Cannot open LOCKED.DLG: permission denied")) << shown;
        EXPECT_TRUE(CurrentFileName.empty());
        EXPECT_EQ(CurrentDesign->title, "Talvex");
        // F2 asks for a name: the file is never written over.
        term->pushKey(kbF2);
        term->pushKey(kbEsc);
        run();
        EXPECT_TRUE(CurrentFileName.empty());
        app.reset();
    }
    ::chmod((dir / "LOCKED.DLG").c_str(), 0644);
    // The file's bytes are unchanged, which proves the cancelled F2 never wrote over it.
    EXPECT_EQ(readFile(dir / "LOCKED.DLG"), bytes);
}

} // namespace
