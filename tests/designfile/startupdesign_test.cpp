// The design file named on the command line.
#include "designfile_support.h"

#include "design/designdialog.h"
#include "designfile/savedesign.h"
#include "designstate/indicators.h"
#include "tv/views/desktop.h"

namespace {

using namespace dftest;

class StartupDesignTest : public DesignFileTest {
protected:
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
        ProgramDir = savedProgramDir;
        DesignFileTest::TearDown();
    }
    void start(const std::string& arg) { app = std::make_unique<TDesignerApp>(std::vector<std::string>{arg}); }

    // Writes a design titled Title with field counter Counter to Name, using
    // a designer of its own.
    void makeDesign(const fs::path& name, const std::string& title, ushort counter)
    {
        app = std::make_unique<TDesignerApp>();
        CurrentDesign->title = title;
        FieldCounter = counter;
        ASSERT_TRUE(WriteDesignFile(name.string()));
        app.reset();
        CurrentFileName.clear();
        FieldCounter = 0;
    }
};

TEST_F(StartupDesignTest, ANameWithoutExtensionOpensTheDesignInTheCurrentDirectory)
{
    makeDesign(dir / "PLAN.DLG", "From file", 17);
    start("PLAN");
    run();
    EXPECT_EQ(CurrentFileName, "PLAN.DLG");
    EXPECT_EQ(CurrentDesign->title, "From file");
    EXPECT_EQ(CurrentDesign->owner, static_cast<TGroup*>(TProgram::deskTop));
    EXPECT_EQ(FieldCounter, 17);
    EXPECT_FALSE(Modified);
    EXPECT_EQ(FileNameIndicator->Text, "PLAN.DLG");
    EXPECT_NE(term->rowText(3).find(" From file "), std::string::npos);
}

TEST_F(StartupDesignTest, TheProgramDirectoryIsSearchedSecond)
{
    fs::create_directory(dir / "prog");
    makeDesign(dir / "prog" / "PLAN.DLG", "In program dir", 3);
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
    for (Case c : {Case{"OK", kbEnter, true}, Case{"Cancel", kbEsc, false}}) {
        std::string shown;
        answerBox(shown, c.key);
        start("FRESH");
        EXPECT_TRUE(shows(shown, "New file " + path("FRESH.DLG"))) << c.name << "\n" << shown;
        EXPECT_EQ(CurrentFileName, c.named ? path("FRESH.DLG") : std::string()) << c.name;
        EXPECT_FALSE(fs::exists(dir / "FRESH.DLG")) << c.name;
        EXPECT_EQ(CurrentDesign->title, "Talvex");
        if (!c.named) {
            EXPECT_EQ(FileNameIndicator->Text, "NONAME.DLG");
        }
        app.reset();
    }
}

TEST_F(StartupDesignTest, ANameThatCannotBeCreatedIsAnError)
{
    std::string shown;
    answerBox(shown);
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

TEST_F(StartupDesignTest, ADamagedDesignKeepsItsName)
{
    makeDesign(dir / "CUT.DLG", "Cut", 1);
    auto bytes = readFile(dir / "CUT.DLG");
    bytes.resize(50);
    writeFile(dir / "CUT.DLG", bytes);
    std::string shown;
    answerBox(shown);
    start("CUT");
    EXPECT_TRUE(shows(shown, "Stream Error")) << shown;
    EXPECT_EQ(CurrentFileName, "CUT.DLG");
    EXPECT_EQ(CurrentDesign->title, "Talvex");
}

} // namespace
