// TChDirDialog changing the process's current directory.
#include "filedialog_fixture.h"

#include "tv/controls/inputline.h"
#include "tv/dialogs/chdirdialog.h"
#include "tv/dialogs/dirlist.h"
#include "tv/dialogs/fileentry.h"

#include <vector>

namespace {

namespace fs = std::filesystem;

// Makes root the process's current directory before each test, so the dialog opens there; the
// fixture's TearDown puts the saved directory back.
class ChDirTest : public FileDialogTest {
protected:
    void SetUp() override
    {
        FileDialogTest::SetUp();
        fs::current_path(root);
    }
    // root always ends with "/", so dropping its last character gives the form the input line
    // shows, e.g. "/x/y/" becomes "/x/y".
    std::string rootNoSlash() const { return root.substr(0, root.size() - 1); }
};

TEST_F(ChDirTest, TreeShowsPathComponentsThenSubdirectories)
{
    auto* d = new TChDirDialog(cdNormal, 106);
    TDirListBox* list = d->dirList;
    EXPECT_EQ(d->dirInput->data, rootNoSlash());
    int n = list->range;
    // At least "/", the root's own line and its two subdirectories Beta and sub.
    ASSERT_GE(n, 4);
    EXPECT_EQ(list->getText(0, 255), "/");
    // The current directory's line is focused and marked; its subdirectories follow.
    EXPECT_EQ(list->focused, list->cur);
    EXPECT_EQ(list->entry(list->cur)->dir(), root);
    EXPECT_TRUE(list->isSelected(list->cur));
    // Two spaces per level of the current line's depth; its subdirectories are drawn at this
    // indent.
    std::string indent(static_cast<size_t>(2 * (list->cur)), ' ');
    EXPECT_EQ(list->getText(n - 2, 255), indent + "\xC3\xC4\xC4" "Beta");
    EXPECT_EQ(list->getText(n - 1, 255), indent + "\xC0\xC4\xC4" "sub");
    // The last two rows are root's subdirectories in name order, Beta before sub, each with its
    // own prefix.
    EXPECT_EQ(list->entry(n - 1)->dir(), root + "sub/");
    // Each path component is one step further in than the one before.
    EXPECT_EQ(list->getText(list->cur, 255), std::string(static_cast<size_t>(2 * (list->cur - 1)), ' ') + "\xC0\xC4\xC2" +
                                                 nameOf(rootNoSlash()));
    TObject::destroy(d);
}

TEST_F(ChDirTest, ChdirButtonShowsFocusedEntryAndOkChangesDirectory)
{
    auto* d = new TChDirDialog(cdNormal, 106);
    std::string inputAfterChdir, inputAfterRevert;
    // Keys are queued before exec and consumed by the modal loop in order; each pushAction runs
    // between them to capture the input line at that point.
    term->pushKey(kbTab);  // to the tree
    term->pushKey(kbDown); // onto Beta
    term->pushKey(kbAltC); // Chdir
    term->pushAction([&] { inputAfterChdir = d->dirInput->data; });
    term->pushKey(kbAltR); // Revert
    term->pushAction([&] { inputAfterRevert = d->dirInput->data; });
    // After Revert the tree is back at the start, so Down lands on Beta again before Chdir and OK.
    term->pushKey(kbDown);
    term->pushKey(kbAltC);
    term->pushKey(kbEnter); // OK
    EXPECT_EQ(exec(d), cmOK);
    EXPECT_EQ(inputAfterChdir, root + "Beta");
    EXPECT_EQ(inputAfterRevert, rootNoSlash());
    EXPECT_TRUE(fs::equivalent(fs::current_path(), root + "Beta"));
    TObject::destroy(d);
}

TEST_F(ChDirTest, TypedRelativeDirectoryIsEntered)
{
    auto* d = new TChDirDialog(cdNormal, 106);
    // Taken relative to the current directory, which SetUp made root.
    term->pushText("sub");
    term->pushKey(kbEnter);
    EXPECT_EQ(exec(d), cmOK);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), root + "sub"));
    TObject::destroy(d);
}

TEST_F(ChDirTest, ADeepDirectoryIsShownAndEnteredWhole)
{
    std::string deep = rootNoSlash();
    // Four 70-character components add 284 characters after root, so the path is checked both in
    // the input line and in the directory change.
    for (int i = 0; i < 4; ++i) deep += "/" + std::string(70, static_cast<char>('a' + i));
    fs::create_directories(deep);
    fs::current_path(deep);
    auto* d = new TChDirDialog(0, 106);
    EXPECT_EQ(d->dirInput->data, deep);
    term->pushKey(kbEnter);
    EXPECT_EQ(exec(d), cmOK);
    EXPECT_EQ(fs::current_path().string(), deep);
    TObject::destroy(d);
}

TEST_F(ChDirTest, MissingDirectoryIsReportedAndNothingChanges)
{
    auto* d = new TChDirDialog(cdHelpButton, 106);
    bool reported = false;
    term->pushText("no-such-directory");
    // Enter on a directory that does not exist brings up a message box instead of closing the
    // dialog; the next Enter closes the message and Esc cancels.
    term->pushKey(kbEnter);
    term->pushAction([&] { reported = screenHas("Invalid directory"); });
    term->pushKey(kbEnter); // closes the message
    term->pushKey(kbEsc);
    EXPECT_EQ(exec(d), cmCancel);
    EXPECT_TRUE(reported);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), root));
    // The dialog has no data record, so dataSize is 0.
    EXPECT_EQ(d->dataSize(), 0);
    TObject::destroy(d);
}

} // namespace
