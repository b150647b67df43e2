/*
 * These tests cover DefaultExtension and FileExists. The DefaultExtension table shows that an
 * extension is added only when the part after the last "/" has none, and that base is the name cut
 * at the first dot of that part. They also show that long names are never truncated. FileExists is
 * tested against files, directories, links and long paths. Each of those tests gets its own
 * temporary directory.
 */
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
    // Traced examples: "a.b.c" keeps its name and gets base "a". "" becomes ".DLG". An empty ext
    // turns "PLAN" into "PLAN.". "x/..y" and "..\\PLAN" still get the extension, because their
    // leading dots do not count as one.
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
        // The name part is what follows the last "/": dots in directories
        // (and any number of "..") do not count.
        {"DLG", "../../PLAN", "../../PLAN.DLG", "../../PLAN"},
        {"DLG", "/home/a.b/v1.2/plan", "/home/a.b/v1.2/plan.DLG", "/home/a.b/v1.2/plan"},
        {"DLG", "/home/a.b/plan.x", "/home/a.b/plan.x", "/home/a.b/plan"},
    };
    for (const ExtCase& c : cases) {
        std::string name = c.name;
        // Preset to a stale value to show that base is always overwritten, not only when an
        // extension is added.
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

TEST(DefaultExtension, KeepsLongNamesWhole)
{
    // Paths are not cut at 79 characters (nor anywhere else).
    const std::string deep = "/" + std::string(100, 'd') + "/" + std::string(150, 'e') + "/plan";
    std::string name = deep, base;
    DefaultExtension("DLG", name, base);
    EXPECT_EQ(name, deep + ".DLG");
    EXPECT_EQ(base, deep);

    name = std::string(300, 'n') + ".X";
    DefaultExtension("DLG", name, base);
    EXPECT_EQ(name, std::string(300, 'n') + ".X");
    EXPECT_EQ(base, std::string(300, 'n'));
}

class FileExistsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random seed and the test name make the directory unique to each test.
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
        // Writes one byte and returns the full path, so tests can compare exact lengths.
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
    // A path that continues through a regular file must not count as existing.
    EXPECT_FALSE(FileExists((dir / "Plan.dlg" / "x").string()));
}

TEST_F(FileExistsTest, FollowsLinksToFiles)
{
    const std::string file = touch("target");
    std::error_code ec;
    fs::create_symlink(file, dir / "link", ec);
    // Some platforms or permissions refuse symbolic links, and the test is skipped there rather
    // than failed.
    if (ec)
        GTEST_SKIP() << "cannot create a symbolic link here";
    EXPECT_TRUE(FileExists((dir / "link").string()));
    fs::create_symlink(dir / "nowhere", dir / "dangling", ec);
    ASSERT_FALSE(ec);
    // A link whose target is missing does not count as a file.
    EXPECT_FALSE(FileExists((dir / "dangling").string()));
}

TEST_F(FileExistsTest, LongNamesAreLookedUpWhole)
{
    // A name longer than 79 characters is the name of its own file, not of
    // the one its first 79 characters name.
    const std::string prefix = (dir / "").string();
    // Leaves room for a leaf name that brings the whole path to exactly 79 characters.
    ASSERT_LT(prefix.size(), 70u);
    const std::string file = touch(std::string(79 - prefix.size(), 'f'));
    ASSERT_EQ(file.size(), 79u);
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(file + "-longer"));
    const std::string longer = touch(std::string(200, 'g'));
    EXPECT_TRUE(FileExists(longer));
    // The first 79 characters of the long path name no existing file, so a lookup that truncated
    // the name would wrongly succeed.
    EXPECT_FALSE(FileExists(longer.substr(0, 79)));
}

} // namespace
