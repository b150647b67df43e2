// TFileDialog walking a scratch directory.
#include "filedialog_fixture.h"

#include "tv/dialogs/filedialog.h"
#include "tv/dialogs/fileinfo.h"
#include "tv/dialogs/fileinputline.h"
#include "tv/dialogs/filelist.h"

#include <cstring>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Collects the text of rows 0 to range-1 in the order the list holds them.
std::vector<std::string> listed(TFileDialog* d)
{
    std::vector<std::string> names;
    for (int i = 0; i < d->fileList->range; ++i) names.push_back(d->fileList->getText(i, 255));
    return names;
}

TFileDialog* openDialog(const std::string& wildCard, ushort options = fdOpenButton)
{
    return new TFileDialog(wildCard, "Open a file", "~N~ame", options, 100);
}

// The wildcard is split into directory and pattern; the list starts with "../" and directories,
// then only files matching "*.DLG" regardless of case, so notes.txt, readme and .hidden are left
// out.
TEST_F(FileDialogTest, ListsDirectoriesThenFilesMatchingWildcardIgnoringCase)
{
    auto* d = openDialog(root + "*.DLG");
    EXPECT_EQ(d->directory, root);
    EXPECT_EQ(d->wildCard, "*.DLG");
    EXPECT_EQ(d->fileName->data, "*.DLG");
    EXPECT_EQ(listed(d), (std::vector<std::string>{"../", "Beta/", "sub/", "Other.DLG", "plan.dlg"}));
    // Inserting the dialog on the desktop and processing pending events draws it, so the screen
    // text can be checked.
    TProgram::deskTop->insert(d);
    app->processPendingEvents();
    EXPECT_TRUE(screenHas("plan.dlg"));
    EXPECT_TRUE(screenHas("Beta/"));
    // The info pane names the directory and the wildcard.
    EXPECT_TRUE(screenHas(root + "*.DLG"));
}

TEST_F(FileDialogTest, RelativeWildcardAndPlainNameUseCurrentDirectory)
{
    fs::current_path(root);
    // A relative wildcard is resolved against the current directory, set to root above.
    auto* d = openDialog("sub/*.dlg");
    EXPECT_EQ(d->directory, root + "sub/");
    EXPECT_EQ(listed(d), (std::vector<std::string>{"../", "inner.dlg"}));
    TObject::destroy(d);
    // A plain name lists files of its extension and stays in the name field.
    d = openDialog("notes.txt");
    // A plain name gives a wildcard of "*" plus its extension, while the name itself stays in the
    // field.
    EXPECT_EQ(d->wildCard, "*.txt");
    EXPECT_EQ(d->fileName->data, "notes.txt");
    EXPECT_EQ(listed(d), (std::vector<std::string>{"../", "Beta/", "sub/", "notes.txt"}));
    TObject::destroy(d);
}

TEST_F(FileDialogTest, TypedDirectoryNameEntersItAndFullNameIsReturned)
{
    auto* d = openDialog(root + "*.DLG");
    std::string dirAfter, inputAfter;
    std::vector<std::string> namesAfter;
    // Typing a directory name and Enter enters that directory instead of closing the dialog, and
    // the field goes back to the wildcard; the file name typed next closes it with cmFileOpen.
    term->pushText("sub");
    term->pushKey(kbEnter);
    term->pushAction([&] {
        dirAfter = d->directory;
        inputAfter = d->fileName->data;
        namesAfter = listed(d);
    });
    term->pushText("inner.dlg");
    term->pushKey(kbEnter);
    EXPECT_EQ(exec(d), cmFileOpen);
    EXPECT_EQ(dirAfter, root + "sub/");
    EXPECT_EQ(inputAfter, "*.DLG");
    EXPECT_EQ(namesAfter, (std::vector<std::string>{"../", "inner.dlg"}));
    std::string name;
    d->getFileName(name);
    // getFileName joins the current directory and the typed name.
    EXPECT_EQ(name, root + "sub/inner.dlg");
    TObject::destroy(d);
}

TEST_F(FileDialogTest, ALongPathIsTypedAndReturnedWhole)
{
    // A path of more than 255 characters, as typed or recalled from the
    // history: the field scrolls and keeps all of it.
    std::string deep = root;
    // Four 70-character components and their slashes add 284 characters to root, more than 255.
    for (int i = 0; i < 4; ++i) deep += std::string(70, static_cast<char>('a' + i)) + "/";
    fs::create_directories(deep);
    const std::string typed = deep + "plan";
    ASSERT_GT(typed.size(), 255u);
    auto* d = openDialog(root + "*.DLG");
    // Ctrl+Y clears the "*.DLG" already in the field, so only the typed path is left in it.
    term->pushKey(kbCtrlY);
    term->pushText(typed);
    term->pushKey(kbEnter);
    EXPECT_EQ(exec(d), cmFileOpen);
    EXPECT_EQ(d->fileName->data, typed);
    std::string name;
    d->getFileName(name);
    // A name typed without an extension gets the wildcard's extension, here ".DLG".
    EXPECT_EQ(name, typed + ".DLG");
    // The data record holds what fits in its 255 characters.
    std::vector<uchar> rec(d->dataSize());
    ASSERT_EQ(rec.size(), 256u);
    d->getData(rec.data());
    EXPECT_EQ(rec[0], 255);
    TObject::destroy(d);
}

TEST_F(FileDialogTest, TypedWildcardRelistsAndNameGetsWildcardExtension)
{
    auto* d = openDialog(root + "*.DLG", fdOKButton);
    std::vector<std::string> namesAfter;
    term->pushText("*.TXT");
    term->pushKey(kbEnter);
    // "*.TXT" relists the directory; notes.txt matches it regardless of case, and "new" then gets
    // ".TXT" as its extension.
    term->pushAction([&] { namesAfter = listed(d); });
    term->pushText("new");
    term->pushKey(kbEnter);
    EXPECT_EQ(exec(d), cmFileOpen); // the OK button sends cmFileOpen too
    EXPECT_EQ(namesAfter, (std::vector<std::string>{"../", "Beta/", "sub/", "notes.txt"}));
    std::string name;
    d->getFileName(name);
    EXPECT_EQ(name, root + "new.TXT");
    TObject::destroy(d);
}

TEST_F(FileDialogTest, FocusedEntryFillsNameFieldAndInfoPane)
{
    auto* d = openDialog(root + "*.DLG");
    TProgram::deskTop->insert(d);
    term->pushKey(kbTab);      // to the file list
    // Focusing an entry copies its name into the field and its details into the info pane;
    // plan.dlg shows size 5 because the fixture wrote "12345" into it.
    term->pushKey(kbCtrlPgDn); // its last entry, plan.dlg
    app->processPendingEvents();
    EXPECT_TRUE(d->fileList->getState(sfFocused));
    EXPECT_EQ(d->fileName->data, "plan.dlg");
    EXPECT_EQ(d->infoPane->fileBlock.name, "plan.dlg");
    EXPECT_EQ(d->infoPane->fileBlock.size, 5u);
    // Row 1 of the info pane holds the name, starting one column in, then the size and the file
    // time.
    TPoint pane = d->infoPane->makeGlobal({0, 1});
    std::string row = term->rowText(pane.y, pane.x, d->infoPane->size.x);
    EXPECT_EQ(row.substr(1, 8), "plan.dlg");
    EXPECT_NE(row.find(" 5 "), std::string::npos);
    EXPECT_NE(row.find(formatFileTime(d->infoPane->fileBlock.time)), std::string::npos);
    // A directory shows as name, "/" and the wildcard.
    term->pushKey(kbCtrlPgUp);
    term->pushKey(kbDown);
    app->processPendingEvents();
    EXPECT_EQ(d->fileName->data, "Beta/*.DLG");
    EXPECT_NE(term->rowText(pane.y, pane.x, d->infoPane->size.x).find("<DIR>"), std::string::npos);
}

TEST_F(FileDialogTest, DoubleClickEntersDirectoryThenChoosesFile)
{
    auto* d = openDialog(root + "*.DLG");
    std::string dirAfter;
    // The click points are computed inside the action, once exec has placed the dialog on the
    // screen.
    term->pushAction([&] {
        // Entry 2 ("sub/") is the third row of the first column.
        TPoint sub = d->fileList->makeGlobal({2, 2});
        term->pushClick(sub);
        term->pushClick(sub);
        // The second action is queued from inside the first, so it runs only after the double
        // click has entered sub and relisted it; inner.dlg is then at row 1, right after "../".
        term->pushAction([&] {
            dirAfter = d->directory;
            TPoint inner = d->fileList->makeGlobal({2, 1});
            term->pushClick(inner);
            term->pushClick(inner);
        });
    });
    // A double click on a file ends the dialog with cmOK.
    EXPECT_EQ(exec(d), cmOK);
    EXPECT_EQ(dirAfter, root + "sub/");
    std::string name;
    d->getFileName(name);
    EXPECT_EQ(name, root + "sub/inner.dlg");
    TObject::destroy(d);
}

TEST_F(FileDialogTest, VanishedDirectoryIsReportedAndDialogStaysUsable)
{
    auto* d = openDialog(root + "sub/*.dlg");
    TProgram::deskTop->insert(d);
    // The directory is removed after the dialog has listed it, and readDirectory is called
    // directly; the action reads the screen while the error message is up and the queued Enter
    // closes it.
    fs::remove_all(root + "sub");
    bool reported = false;
    term->pushAction([&] { reported = screenHas("Cannot read directory"); });
    term->pushKey(kbEnter);
    d->readDirectory();
    EXPECT_TRUE(reported);
    // Only the way out is left.
    EXPECT_EQ(listed(d), (std::vector<std::string>{"../"}));
    // The dialog is taken off the desktop so exec can run it modally below.
    TProgram::deskTop->remove(d);

    // A wildcard in the vanished directory is refused with a message.
    bool refused = false;
    term->pushText("*.dlg");
    term->pushKey(kbEnter);
    term->pushAction([&] { refused = screenHas("Invalid drive or directory"); });
    term->pushKey(kbEnter);
    // The refused text stays in the field: select it to type over it.
    term->pushKey(kbHome);
    // Home and then Shift+End select the whole field, so ".." replaces the refused text and leads
    // back to root, where plan.dlg can be opened.
    term->pushKey(kbEnd, kbLeftShift);
    term->pushText("..");
    term->pushKey(kbEnter);
    term->pushText("plan.dlg");
    term->pushKey(kbEnter);
    EXPECT_EQ(exec(d), cmFileOpen);
    EXPECT_TRUE(refused);
    EXPECT_EQ(d->directory, root);
    std::string name;
    d->getFileName(name);
    EXPECT_EQ(name, root + "plan.dlg");
    TObject::destroy(d);
}

TEST_F(FileDialogTest, NameInMissingDirectoryIsRefused)
{
    auto* d = openDialog(root + "*.DLG");
    bool refused = false;
    // The name lies in a directory that does not exist; Enter closes the refusal message and Esc
    // then cancels the dialog.
    term->pushText("nodir/x.dlg");
    term->pushKey(kbEnter);
    term->pushAction([&] { refused = screenHas("Invalid drive or directory"); });
    term->pushKey(kbEnter);
    term->pushKey(kbEsc);
    EXPECT_EQ(exec(d), cmCancel);
    EXPECT_TRUE(refused);
    TObject::destroy(d);
}

TEST_F(FileDialogTest, DataRecordIsTheFullFileName)
{
    fs::current_path(root);
    // With fdNoLoadDir the list stays empty until something sets the directory.
    auto* d = openDialog("*.DLG", fdOKButton | fdNoLoadDir);
    EXPECT_EQ(d->fileList->range, 0); // nothing read yet
    EXPECT_EQ(d->dataSize(), 256);
    // setData with a wildcard lists that directory.
    std::vector<uchar> rec(256, 0);
    const char in[] = "sub/*.dlg";
    rec[0] = sizeof in - 1;
    std::memcpy(rec.data() + 1, in, sizeof in - 1);
    d->setData(rec.data());
    EXPECT_EQ(d->directory, root + "sub/");
    EXPECT_EQ(d->wildCard, "*.dlg");
    EXPECT_EQ(listed(d), (std::vector<std::string>{"../", "inner.dlg"}));
    d->fileName->data = "inner.dlg";
    // The 0xEE fill shows that getData writes every one of the 256 bytes: the full path after its
    // length byte, and zeros after that.
    std::vector<uchar> out(256, 0xEE);
    d->getData(out.data());
    std::string expected = root + "sub/inner.dlg";
    std::vector<uchar> golden(256, 0);
    golden[0] = static_cast<uchar>(expected.size());
    std::memcpy(golden.data() + 1, expected.data(), expected.size());
    EXPECT_EQ(out, golden);
    TObject::destroy(d);
}

// Counts each cmHelp command that reaches the application's getEvent and clears it so it goes no
// further.
class HelpApp : public TApplication {
public:
    HelpApp() : TProgInit(&TApplication::initStatusLine, &TApplication::initMenuBar, &TApplication::initDeskTop) {}
    void getEvent(TEvent& event) override
    {
        TApplication::getEvent(event);
        if (event.what == evCommand && event.message.command == cmHelp) {
            ++helpRequests;
            clearEvent(event);
        }
    }
    int helpRequests = 0;
};

TEST_F(FileDialogTest, ButtonsFollowOptionsAndHelpSendsCmHelp)
{
    // The fixture's application is released before HelpApp is built, so the dialog runs under
    // HelpApp's getEvent.
    app.reset();
    HelpApp helpApp;
    auto* d = openDialog(root + "*.DLG", fdOpenButton | fdReplaceButton | fdClearButton | fdHelpButton);
    term->pushText("x.dlg");
    // Alt+H sends cmHelp, counted once, and Alt+R ends the dialog with the replace button's
    // cmFileReplace.
    term->pushKey(kbAltH);
    term->pushKey(kbAltR);
    EXPECT_EQ(exec(d), cmFileReplace);
    EXPECT_EQ(helpApp.helpRequests, 1);
    TObject::destroy(d);
    d = openDialog(root + "*.DLG", fdOpenButton | fdClearButton);
    term->pushKey(kbAltC);
    EXPECT_EQ(exec(d), cmFileClear);
    TObject::destroy(d);
}

} // namespace
