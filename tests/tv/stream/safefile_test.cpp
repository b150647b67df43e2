// writeFileSafely: a file is replaced as a whole or not at all, with its
// backup, and every failure leaves the target and the backup as they were.
#include "support/asuser.h"
#include "support/tinyfs.h"
#include "tv/stream/safefile.h"
#include "tv/stream/stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <vector>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string contents(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream truncates the file, writes text and closes at the end of the statement.
void put(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

// Writes Text on the stream.
auto writes(const std::string& text)
{
    // The lambda keeps its own copy of text, so it can outlive the argument.
    return [text](TStream& s) { s.write(text.data(), text.size()); };
}

// The names in a directory, so that a test sees no temporary file is left.
std::vector<std::string> names(const std::string& dir)
{
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    // Sorting makes the comparison with literal vectors independent of directory order.
    std::sort(out.begin(), out.end());
    return out;
}

mode_t modeOf(const std::string& name)
{
    struct stat st;
    // The mask keeps only the permission bits and drops the file type; 0 means stat failed.
    return ::stat(name.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

class SafeFile : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        char name[] = "/tmp/tv_safefile_XXXXXX";
        // mkdtemp replaces the XXXXXX in place, giving each test its own new directory.
        ASSERT_NE(::mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override
    {
        std::error_code ec;
        // Tests make directories read-only or lock them, so permissions are opened before removal;
        // the error_code overloads keep TearDown from throwing.
        fs::permissions(dir, fs::perms::all, ec);
        fs::remove_all(dir, ec);
    }
    std::string file(const std::string& name) const { return dir + "/" + name; }
};

TEST_F(SafeFile, WritesANewFileAndReplacesAnOldOneWithItsBackup)
{
    const std::string plan = file("plan.DLG"), backup = file("plan.BKP");
    ASSERT_TRUE(writeFileSafely(plan, backup, writes("first")).ok());
    EXPECT_EQ(contents(plan), "first");
    // A new file gets no backup.
    EXPECT_EQ(names(dir), std::vector<std::string>{"plan.DLG"});

    ::chmod(plan.c_str(), 0640);
    // A stale backup is there to show it is replaced by the previous contents of plan.
    put(backup, "older");
    ASSERT_TRUE(writeFileSafely(plan, backup, writes("second")).ok());
    EXPECT_EQ(contents(plan), "second");
    EXPECT_EQ(contents(backup), "first");
    // The target keeps its mode 0640 after being replaced.
    EXPECT_EQ(modeOf(plan), 0640u);
    // Only the target and its backup remain; no temporary file is left.
    EXPECT_EQ(names(dir), (std::vector<std::string>{"plan.BKP", "plan.DLG"}));

    // Without a backup name the old contents are simply replaced.
    ASSERT_TRUE(writeFileSafely(plan, "", writes("third")).ok());
    EXPECT_EQ(contents(plan), "third");
    EXPECT_EQ(contents(backup), "first");
}

TEST_F(SafeFile, AFailedWriteLeavesBothFilesAndNoTemporaryFile)
{
    const std::string plan = file("plan.DLG"), backup = file("plan.BKP");
    put(plan, "design");
    put(backup, "older");
    struct Case {
        const char* what;
        std::function<void(TStream&)> contents;
        int status;
    } cases[] = {
        {"write error", [](TStream& s) { s.error(stWriteError, EIO); }, stWriteError},
        {"object that cannot be stored", [](TStream& s) {
             // Part of the data has already gone out before the put error, yet none of it may
             // reach plan.
             s.write("half", 4);
             s.error(stPutError, 0);
         }, stPutError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TSafeWriteResult r = writeFileSafely(plan, backup, c.contents);
        EXPECT_EQ(r.step, TSafeWriteStep::write);
        EXPECT_EQ(r.status, c.status);
        // fileName names the target, the file that was being written.
        EXPECT_EQ(r.fileName, plan);
        EXPECT_EQ(contents(plan), "design");
        EXPECT_EQ(contents(backup), "older");
        EXPECT_EQ(names(dir), (std::vector<std::string>{"plan.BKP", "plan.DLG"}));
    }
}

TEST_F(SafeFile, ABackupThatCannotBeMadeStopsTheSave)
{
    const std::string plan = file("plan.DLG"), backup = file("plan.BKP");
    put(plan, "design");
    // A directory where the backup file belongs makes the backup step fail before plan is touched.
    fs::create_directory(backup); // a directory where the backup belongs
    const TSafeWriteResult r = writeFileSafely(plan, backup, writes("new"));
    EXPECT_EQ(r.step, TSafeWriteStep::backup);
    EXPECT_EQ(r.fileName, backup);
    // Only a nonzero errorInfo is required; its exact value is not checked.
    EXPECT_NE(r.errorInfo, 0);
    EXPECT_EQ(contents(plan), "design");
    EXPECT_TRUE(fs::is_directory(backup));
    EXPECT_EQ(names(dir), (std::vector<std::string>{"plan.BKP", "plan.DLG"}));
}

TEST_F(SafeFile, ASymbolicLinkIsFollowed)
{
    fs::create_directory(file("real"));
    const std::string target = file("real/plan.DLG");
    put(target, "old");
    // The link target is relative, so it is resolved from the link's directory.
    fs::create_symlink("real/plan.DLG", file("link.DLG"));
    ASSERT_TRUE(writeFileSafely(file("link.DLG"), "", writes("new")).ok());
    // The link itself is kept, and the new contents land in the file it points to.
    EXPECT_TRUE(fs::is_symlink(file("link.DLG")));
    EXPECT_EQ(contents(target), "new");
}

TEST_F(SafeFile, ADirectoryOrAMissingDirectoryIsNoFileToWrite)
{
    fs::create_directory(file("sub"));
    // A directory as the target gives EISDIR.
    EXPECT_EQ(writeFileSafely(file("sub"), "", writes("x")).errorInfo, EISDIR);
    const TSafeWriteResult r = writeFileSafely(file("none/plan.DLG"), "", writes("x"));
    EXPECT_EQ(r.step, TSafeWriteStep::create);
    EXPECT_EQ(r.status, stInitError);
    // A missing parent directory fails at the create step with ENOENT.
    EXPECT_EQ(r.errorInfo, ENOENT);
    // A name the file system refuses.
    const TSafeWriteResult tooLong = writeFileSafely(file(std::string(300, 'n')), "", writes("x"));
    EXPECT_EQ(tooLong.errorInfo, ENAMETOOLONG);
    // None of the failed attempts left a file behind.
    EXPECT_EQ(names(dir), std::vector<std::string>{"sub"});
}

TEST_F(SafeFile, NoSpaceLeftChangesNothing)
{
    TTinyFileSystem fsys;
    if (!fsys.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
    const std::string plan = fsys / "plan.DLG", backup = fsys / "plan.BKP";
    put(plan, "design");
    put(backup, "older");
    // fill() uses up the space, so the 20000 bytes below cannot be written.
    ASSERT_TRUE(fsys.fill());
    const std::string big(20000, 'x');
    // The second attempt fails the same way, which shows the first left nothing behind that takes
    // space.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const TSafeWriteResult r = writeFileSafely(plan, backup, writes(big));
        EXPECT_EQ(r.step, TSafeWriteStep::write);
        EXPECT_EQ(r.errorInfo, ENOSPC);
        EXPECT_EQ(contents(plan), "design");
        EXPECT_EQ(contents(backup), "older");
        // Besides filler only the two original files are present, with their old contents.
        EXPECT_EQ(names(fsys.path), (std::vector<std::string>{"filler", "plan.BKP", "plan.DLG"}));
    }
}

TEST_F(SafeFile, WhatTheUserMayNotWriteIsRefused)
{
    // A directory the user may not write, holding a file anyone may write;
    // and a read-only file in a directory anyone may write.
    fs::create_directory(file("locked"));
    const std::string inLocked = file("locked/plan.DLG");
    put(inLocked, "design");
    ::chmod(inLocked.c_str(), 0666);
    ::chmod(file("locked").c_str(), 0755);
    fs::create_directory(file("open"));
    const std::string readOnly = file("open/plan.DLG");
    put(readOnly, "design");
    ::chmod(readOnly.c_str(), 0444);
    ::chmod(file("open").c_str(), 0777);
    ::chmod(dir.c_str(), 0755);
    TAsOtherUser user;
    // Without a user other than root the checks would not apply, so the test is skipped.
    if (!user.active()) GTEST_SKIP() << "cannot switch to a user that is not root";
    for (const std::string& name : {inLocked, readOnly}) {
        SCOPED_TRACE(name);
        const TSafeWriteResult r = writeFileSafely(name, "", writes("new"));
        // Both are refused at the create step with EACCES: one because its directory is not
        // writable, the other because the file itself is read-only though its directory is open.
        EXPECT_EQ(r.step, TSafeWriteStep::create);
        EXPECT_EQ(r.errorInfo, EACCES);
        EXPECT_EQ(contents(name), "design");
    }
    // No temporary file was left in either directory.
    EXPECT_EQ(names(file("locked")), std::vector<std::string>{"plan.DLG"});
    EXPECT_EQ(names(file("open")), std::vector<std::string>{"plan.DLG"});
}

TEST_F(SafeFile, WhereNoLinkMayBeMadeTheBackupIsACopy)
{
    // A link to a file on another file system, backed up beside the link: a
    // hard link cannot cross file systems, so the backup is copied.
    TTinyFileSystem other;
    if (!other.mounted()) GTEST_SKIP() << "cannot mount a second file system here (needs root)";
    const std::string target = other / "plan.DLG";
    put(target, "design");
    // The link is absolute and lives in dir, while its target is on the other file system.
    fs::create_symlink(target, file("plan.DLG"));
    ASSERT_TRUE(writeFileSafely(file("plan.DLG"), file("plan.BKP"), writes("new")).ok());
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(contents(file("plan.BKP")), "design");
    // The backup is a regular file holding the old contents, not a link.
    EXPECT_FALSE(fs::is_symlink(file("plan.BKP")));
    EXPECT_EQ(names(dir), (std::vector<std::string>{"plan.BKP", "plan.DLG"}));
    // The other file system holds only the target afterwards.
    EXPECT_EQ(names(other.path), std::vector<std::string>{"plan.DLG"});
}

} // namespace
