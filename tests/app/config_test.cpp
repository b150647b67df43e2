/*
 * Checks how the configuration record is written and where its file is looked for.
 * WriteConfigurationFile output is compared byte for byte with bytes built by configFile: the
 * magic, two words, and seven length-prefixed 70-character names. ConfigLocationTest gives each
 * test its own current, program, XDG_CONFIG_HOME and HOME directories under one temporary root,
 * clears the override variable, and restores ProgramDir and the current directory afterwards.
 * FindConfigurationFile and ConfigurationWritePath are then checked against which of those
 * directories hold a file or can be written. Cases that need a user other than the owner run under
 * TAsOtherUser and are skipped when it cannot switch.
 */
#include "app/config.h"
#include "app/config_support.h"
#include "designstate/designstate.h"
#include "support/asuser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace cfgtest;

// The record in the file, byte for byte, for the defaults and for a record
// with every field changed.
TEST(ConfigFileTest, WritesTheMagicAndTheRecordByteForByte)
{
    // Every field differs from the defaults. The last converter name is exactly 70 characters, so
    // its field is full and has no zero padding.
    TConfigRecord custom;
    custom.Language = 1;
    // In the expected bytes this becomes the flags word 3; the defaults write 1.
    custom.StartupFlags = startupToolbox | startupLoadHelpCtx;
    custom.HelpCtxFileName.set("app.h");
    std::vector<std::string> names = {"p1", "p2", "pr", "c1", "c2", std::string(70, 'z')};
    // Pointers to the six converter fields, in file order, let one loop fill them from names.
    TShortString<70>* fields[] = {&custom.ConvPasSource1, &custom.ConvPasSource2, &custom.ConvPasResource,
                                  &custom.ConvCppSource1, &custom.ConvCppSource2, &custom.ConvCppResource};
    for (size_t i = 0; i < names.size(); ++i) fields[i]->set(names[i]);

    struct Case {
        const char* what;
        TConfigRecord rec;
        Bytes expected;
    } cases[] = {
        {"defaults", DefaultConfigRecord(), configFile("TTTT", 0, 1, "", defaultConverters())},
        {"custom", custom, configFile("TTTT", 1, 3, "app.h", names)},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = dir / "talvex.cfg";
        ASSERT_TRUE(WriteConfigurationFile(name, c.rec));
        Bytes got = readFile(name);
        // 505 = 4 bytes of magic + 2 for the language + 2 for the flags + seven names of 71 bytes
        // each (7 × 71 = 497).
        ASSERT_EQ(got.size(), 505u);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(ConfigFileTest, DefaultsSitAtTheirOffsets)
{
    TempDir dir;
    std::string name = dir / "talvex.cfg";
    ASSERT_TRUE(WriteConfigurationFile(name, DefaultConfigRecord()));
    Bytes b = readFile(name);
    ASSERT_EQ(b.size(), 505u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "TTTT");
    EXPECT_EQ(b[4], 0);  // Language low byte: Pascal
    EXPECT_EQ(b[6], 1);  // StartupFlags: Tools window on
    EXPECT_EQ(b[8], 0);  // help-context file: empty
    // File offset = record offset + 4; each name is a length byte and 70 characters.
    const size_t at[] = {79, 150, 221, 292, 363, 434};
    // The help-context name at byte 8 takes 71 bytes, so the first converter starts at 8 + 71 = 79
    // and each following one 71 bytes later. Each default name has 7 characters, so its length
    // byte is 7.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(b[at[i]], 7);
        EXPECT_EQ(std::string(b.begin() + at[i] + 1, b.begin() + at[i] + 8), defaultConverters()[i]);
        // Byte at + 8 is the first byte after a 7-character name, so it must be zero padding.
        EXPECT_EQ(b[at[i] + 8], 0);
    }
}

TEST(ConfigFileTest, AFileThatCannotBeCreatedIsAFailure)
{
    // A file below a regular file cannot be created; this and an empty name must both report
    // false.
    TempDir dir;
    writeFile(dir / "plain", {1, 2, 3});
    EXPECT_FALSE(WriteConfigurationFile(dir / "plain/talvex.cfg", DefaultConfigRecord()));
    EXPECT_FALSE(WriteConfigurationFile("", DefaultConfigRecord()));
}

// Where the file is looked for and written, with a current directory, a
// program directory and a user configuration directory of their own.
class ConfigLocationTest : public ::testing::Test {
protected:
    TempDir root;
    std::string cwd = root / "cwd", prog = root / "prog", xdg = root / "xdg", home = root / "home";
    std::string savedProgramDir = ProgramDir;
    // The override variable is unset so that the lookup order itself is tested. Each EnvVar puts
    // the old value back when the fixture is destroyed.
    EnvVar noOverride{ConfigDirVariable, std::nullopt};
    EnvVar xdgVar{"XDG_CONFIG_HOME", xdg};
    EnvVar homeVar{"HOME", home};
    // Optional, so the directory change happens in SetUp after cwd exists and is undone in
    // TearDown, before TempDir removes the tree.
    std::optional<CurrentDir> inCwd;

    void SetUp() override
    {
        for (const std::string& d : {cwd, prog, xdg, home}) fs::create_directories(d);
        inCwd.emplace(cwd);
        ProgramDir = prog;
    }
    void TearDown() override
    {
        inCwd.reset();
        ProgramDir = savedProgramDir;
    }
    // One byte is enough: these tests look only at where a file is found, not at what it holds.
    void put(const std::string& dir) { writeFile((fs::path(dir) / "talvex.cfg").string(), {'T'}); }
    // Lets another user into the test's directories (each one stays writable
    // by its owner only), as directories of a real installation are.
    void openToOthers()
    {
        // Others get read and search rights on every directory, and read rights on any existing
        // file. That lets another user reach them, while only the owner can still write.
        for (const std::string& d : {root.path.string(), cwd, prog, xdg, home, xdg + "/talvex"})
            if (fs::is_directory(d))
                fs::permissions(d, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        for (const std::string& d : {cwd, prog, xdg + "/talvex"})
            if (fs::is_regular_file(d + "/talvex.cfg"))
                fs::permissions(d + "/talvex.cfg", fs::perms::others_read, fs::perm_options::add);
    }
};

TEST_F(ConfigLocationTest, ReadsTheFirstOfCurrentProgramAndUserDirectory)
{
    std::string user = xdg + "/talvex";
    fs::create_directories(user);
    struct Case {
        std::vector<std::string> holders;
        std::string expected;
    } cases[] = {
        {{cwd, prog, user}, "talvex.cfg"},
        {{prog, user}, prog + "/talvex.cfg"},
        {{user}, user + "/talvex.cfg"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // All three files are removed first, so a file left by the previous case cannot win.
        for (const std::string& d : {cwd, prog, user}) fs::remove(fs::path(d) / "talvex.cfg");
        for (const std::string& d : c.holders) put(d);
        EXPECT_EQ(FindConfigurationFile(), c.expected);
    }
}

TEST_F(ConfigLocationTest, ADirectoryNamedLikeTheFileIsSkipped)
{
    // A directory named talvex.cfg in the current directory must not count as the file.
    fs::create_directories(fs::path(cwd) / "talvex.cfg");
    put(prog);
    EXPECT_EQ(FindConfigurationFile(), prog + "/talvex.cfg");
}

TEST_F(ConfigLocationTest, AnUnreadableFileIsSkipped)
{
    put(cwd);
    put(prog);
    openToOthers();
    // The owner, and root, could still open a file with no permissions, so the lookup runs as
    // another user. That user has to skip the current directory's file.
    fs::permissions(fs::path(cwd) / "talvex.cfg", fs::perms::none);
    TAsOtherUser user;
    if (!user.active()) GTEST_SKIP() << "cannot switch to a user that is not root";
    EXPECT_EQ(FindConfigurationFile(), prog + "/talvex.cfg");
}

TEST_F(ConfigLocationTest, AReadOnlyProgramDirectoryIsNotWrittenTo)
{
    openToOthers();
    // The program directory stays writable by its owner alone; for the other user the write path
    // falls back to XDG_CONFIG_HOME/talvex.
    fs::permissions(prog, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    TAsOtherUser user;
    if (!user.active()) GTEST_SKIP() << "cannot switch to a user that is not root";
    EXPECT_EQ(ConfigurationWritePath(), xdg + "/talvex/talvex.cfg");
}

TEST_F(ConfigLocationTest, WhatWasSavedToTheUserDirectoryIsReadBeforeTheProgramDirectory)
{
    // The program directory holds an older file and cannot be written, so
    // the settings were saved to the user directory: those are read.
    std::string user = xdg + "/talvex";
    fs::create_directories(user);
    put(prog);
    put(user);
    openToOthers();
    // Only the owner can write the program directory, so for the other user its older file ranks
    // below the saved one in the user directory.
    fs::permissions(prog, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    {
        TAsOtherUser other;
        if (!other.active()) GTEST_SKIP() << "cannot switch to a user that is not root";
        EXPECT_EQ(FindConfigurationFile(), user + "/talvex.cfg");
    }
    // Where the program directory can be written, its file comes first.
    if (::geteuid() == 0) {
        EXPECT_EQ(FindConfigurationFile(), prog + "/talvex.cfg");
    }
}

TEST_F(ConfigLocationTest, WritesToTheProgramDirectoryWhenItIsWritable)
{
    // A writable program directory takes the file, and asking for the path does not create the
    // user directory as a side effect.
    EXPECT_EQ(ConfigurationWritePath(), prog + "/talvex.cfg");
    EXPECT_FALSE(fs::exists(xdg + "/talvex"));
}

TEST_F(ConfigLocationTest, WritesToTheUserDirectoryOtherwiseAndCreatesIt)
{
    // A program directory that is not a directory cannot take the file, even
    // for root.
    writeFile(root / "file", {0});
    struct Case {
        const char* what;
        std::optional<std::string> xdgValue;
        std::string expectedDir;
    } cases[] = {
        {"XDG_CONFIG_HOME", xdg, xdg + "/talvex"},
        {"no XDG_CONFIG_HOME", std::nullopt, home + "/.config/talvex"},
        {"relative XDG_CONFIG_HOME", std::string("relative"), home + "/.config/talvex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramDir = root / "file/prog";
        // Changes XDG_CONFIG_HOME for this case only. A relative value is ignored, and the user
        // directory then falls back to HOME/.config.
        xdgVar.set(c.xdgValue);
        // ConfigurationWritePath also creates the directory it names, which the next line checks.
        EXPECT_EQ(ConfigurationWritePath(), c.expectedDir + "/talvex.cfg");
        EXPECT_TRUE(fs::is_directory(c.expectedDir));
        EXPECT_TRUE(WriteConfigurationFile(ConfigurationWritePath(), DefaultConfigRecord()));
        EXPECT_EQ(FindConfigurationFile(), c.expectedDir + "/talvex.cfg");
        // Removed so that the next case starts without this directory.
        fs::remove_all(c.expectedDir);
    }
}

TEST_F(ConfigLocationTest, TheOverrideDirectoryIsTheOnlyPlace)
{
    put(cwd);
    put(prog);
    // Two levels that do not exist yet; asking for the write path creates them.
    std::string over = root / "over/deeper";
    EnvVar overVar(ConfigDirVariable, over);
    // With the override set, the files in the current and program directories are ignored, so
    // nothing is found until the override directory holds one.
    EXPECT_EQ(FindConfigurationFile(), "");
    EXPECT_EQ(ConfigurationWritePath(), over + "/talvex.cfg");
    EXPECT_TRUE(fs::is_directory(over));
    put(over);
    EXPECT_EQ(FindConfigurationFile(), over + "/talvex.cfg");
}

TEST_F(ConfigLocationTest, AnEmptyOverrideCountsAsUnset)
{
    // An empty value is set, not unset, and must still leave the normal lookup in effect.
    EnvVar overVar(ConfigDirVariable, std::string());
    put(prog);
    EXPECT_FALSE(ConfigDirOverride());
    EXPECT_EQ(FindConfigurationFile(), prog + "/talvex.cfg");
}

}
