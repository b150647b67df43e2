#include "common/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct ExtCase {
    std::string ext, name;
    std::string outName, outBase;
};

TEST(DefaultExtension, AddsExtensionOnlyWhenTheNamePartHasNone)
{
    const ExtCase cases[] = {
        {"DLG", "PLAN", "PLAN.DLG", "PLAN"},
        {"DLG", "PLAN.X", "PLAN.X", "PLAN"},
        {"DLG", "PLAN.", "PLAN.", "PLAN"},
        {"DLG", "..\\PLAN", "..\\PLAN.DLG", "..\\PLAN"},
        {"DLG", "../PLAN", "../PLAN.DLG", "../PLAN"},
        {"DLG", "../PLAN.SCP", "../PLAN.SCP", "../PLAN"},
        {"DLG", "sub/plan", "sub/plan.DLG", "sub/plan"},
        {"DLG", "a.b.c", "a.b.c", "a"},
        {"DLG", "", ".DLG", ""},
        {"BKP", "x/..y", "x/..y.BKP", "x/..y"},
        {"", "PLAN", "PLAN.", "PLAN"},
        // Only the first ".." marks the start of the name part.
        {"DLG", "../../PLAN", "../../PLAN", "../"},
    };
    for (const ExtCase& c : cases) {
        std::string name = c.name;
        std::string base = "stale";
        DefaultExtension(c.ext, name, base);
        EXPECT_EQ(name, c.outName) << c.name;
        EXPECT_EQ(base, c.outBase) << c.name;
    }
}

TEST(DefaultExtension, TwoArgumentFormChangesNameTheSameWay)
{
    std::string name = "PLAN";
    DefaultExtension("DLG", name);
    EXPECT_EQ(name, "PLAN.DLG");
    name = "PLAN.X";
    DefaultExtension("DLG", name);
    EXPECT_EQ(name, "PLAN.X");
}

TEST(DefaultExtension, KeepsNameAndBaseWithin79Characters)
{
    std::string name(78, 'n');
    std::string base;
    DefaultExtension("DLG", name, base);
    EXPECT_EQ(name, std::string(78, 'n') + ".");
    EXPECT_EQ(base, std::string(78, 'n'));

    name = std::string(100, 'n');
    DefaultExtension("DLG", name, base);
    EXPECT_EQ(name.size(), 79u);
    EXPECT_EQ(base, std::string(79, 'n'));

    // The dot past the 79th character is cut away first, so the name gets no
    // extension room at all.
    name = std::string(79, 'n') + ".X";
    DefaultExtension("DLG", name, base);
    EXPECT_EQ(name, std::string(79, 'n'));

    name = "P";
    DefaultExtension(std::string(200, 'e'), name, base);
    EXPECT_EQ(name, "P." + std::string(77, 'e'));
    EXPECT_EQ(base, "P");
}

class FileExistsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("talvex_fileexists_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string touch(const std::string& leaf)
    {
        const fs::path p = dir / leaf;
        std::ofstream(p) << "x";
        return p.string();
    }
    fs::path dir;
};

TEST_F(FileExistsTest, FindsPlainFilesOnly)
{
    const std::string file = touch("Plan.dlg");
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists((dir / "plan.dlg").string())) << "names are case-sensitive";
    EXPECT_FALSE(FileExists((dir / "missing.dlg").string()));
    EXPECT_FALSE(FileExists(dir.string())) << "a directory is not a file";
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists((dir / "Plan.dlg" / "x").string()));
}

TEST_F(FileExistsTest, FollowsLinksToFiles)
{
    const std::string file = touch("target");
    std::error_code ec;
    fs::create_symlink(file, dir / "link", ec);
    if (ec)
        GTEST_SKIP() << "cannot create a symbolic link here";
    EXPECT_TRUE(FileExists((dir / "link").string()));
    fs::create_symlink(dir / "nowhere", dir / "dangling", ec);
    ASSERT_FALSE(ec);
    EXPECT_FALSE(FileExists((dir / "dangling").string()));
}

TEST_F(FileExistsTest, NameIsCutTo79Characters)
{
    // A file whose full name is exactly 79 characters is found through any
    // longer name that starts with it.
    const std::string prefix = (dir / "").string();
    ASSERT_LT(prefix.size(), 70u);
    const std::string leaf(79 - prefix.size(), 'f');
    const std::string file = touch(leaf);
    ASSERT_EQ(file.size(), 79u);
    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(FileExists(file + "-ignored-tail"));
    EXPECT_FALSE(FileExists(file.substr(0, 78)));
}

} // namespace
