// The file commands of the application: Load, Merge, Save, Save As, New and
// the "Save changes?" question.
#include "designfile_support.h"

#include "common/commands.h"
#include "design/designbackground.h"
#include "design/designdialog.h"
#include "designfile/confirmsave.h"
#include "designfile/readdesign.h"
#include "designfile/savedesign.h"
#include "designstate/indicators.h"
#include "designstate/selection.h"
#include "tv/controls/histlist.h"
#include "tv/stream/bufstream.h"
#include "tv/views/desktop.h"
#include "tv/views/frame.h"

#include <cctype>
#include <cstring>

namespace {

using namespace dftest;

// Gives tests the text of the file-name indicator and a flat list of a group's sub-views in
// forEach order.
class FileCommandsTest : public DesignFileTest {
protected:
    std::string indicator() const { return FileNameIndicator->Text; }
    static std::vector<TView*> subViews(TGroup* g)
    {
        std::vector<TView*> v;
        g->forEach([&](TView* p) { v.push_back(p); });
        return v;
    }
};

// F2 saves a design that already has a name. The existing file becomes the backup, replacing
// "older". The action queued after the key captures the "Saved as" message while it is on the
// screen.
TEST_F(FileCommandsTest, SaveOfANamedDesignKeepsTheOldFileAsBackup)
{
    writeText(dir / "PLAN.DLG", "old");
    writeText(dir / "PLAN.BKP", "older");
    CurrentFileName = path("PLAN.DLG");
    Modified = true;
    std::string flashed;
    term->pushKey(kbF2);
    term->pushAction([&] { flashed = term->screenText(); });
    run();
    EXPECT_EQ(readFile(dir / "PLAN.BKP"), Bytes({'o', 'l', 'd'}));
    const Bytes saved = readFile(dir / "PLAN.DLG");
    ASSERT_GE(saved.size(), 4u);
    // The version 3 signature 0x1234ABD0 in little-endian byte order.
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 4), Bytes({0xD0, 0xAB, 0x34, 0x12}));
    EXPECT_FALSE(Modified);
    EXPECT_TRUE(shows(flashed, "Saved as " + path("PLAN.DLG"))) << flashed;
    // The indicator shows the name as the file system holds it.
    EXPECT_EQ(indicator(), path("PLAN.DLG"));
}

// When the current name already ends in the backup extension, the file is rewritten in place with
// a design of more than 4 bytes and no second file appears.
TEST_F(FileCommandsTest, SavingABackupFileMakesNoBackupOfIt)
{
    writeText(dir / "PLAN.BKP", "old");
    CurrentFileName = path("PLAN.BKP");
    ASSERT_TRUE(SaveDesign(cmSave));
    EXPECT_EQ(readFile(dir / "PLAN.BKP").size() > 4, true);
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 1);
}

// An unnamed design makes F2 ask for a name. "plan" gets ".DLG" appended with the typed part's
// case kept, and the full path goes to position 0 of history list 100.
TEST_F(FileCommandsTest, SaveOfAnUnnamedDesignAsksForTheNameAndAddsTheExtension)
{
    Modified = true;
    term->pushKey(kbF2);
    term->pushText("plan");
    term->pushKey(kbEnter);
    run();
    EXPECT_EQ(CurrentFileName, path("plan.DLG"));
    EXPECT_TRUE(fs::exists(dir / "plan.DLG"));
    EXPECT_FALSE(Modified);
    EXPECT_EQ(historyStr(100, 0), path("plan.DLG"));
}

TEST_F(FileCommandsTest, SaveAsOntoAnExistingFileAsksBeforeWriting)
{
    writeText(dir / "PLAN.DLG", "old");
    CurrentFileName = path("OTHER.DLG");
    Modified = true;

    // No: nothing written, the name and modified flag stay.
    std::string question;
    term->pushText("PLAN.DLG");
    term->pushKey(kbEnter);
    // Queued after Enter, so it captures the overwrite question before Alt+N answers it.
    term->pushAction([&] { question = term->screenText(); });
    term->pushKey(kbAltN);
    EXPECT_FALSE(SaveDesign(cmSaveAs));
    EXPECT_TRUE(shows(question, path("PLAN.DLG") + " exists--Overwrite?")) << question;
    EXPECT_EQ(readFile(dir / "PLAN.DLG"), Bytes({'o', 'l', 'd'}));
    EXPECT_EQ(CurrentFileName, path("OTHER.DLG"));
    EXPECT_TRUE(Modified);

    // Yes: the old file becomes the backup.
    term->pushText("PLAN.DLG");
    term->pushKey(kbEnter);
    term->pushKey(kbAltY);
    EXPECT_TRUE(SaveDesign(cmSaveAs));
    EXPECT_EQ(readFile(dir / "PLAN.BKP"), Bytes({'o', 'l', 'd'}));
    EXPECT_EQ(CurrentFileName, path("PLAN.DLG"));
    EXPECT_FALSE(Modified);
}

// The directory does not exist, so the stream cannot be opened (status -2). The box shows this,
// and Modified stays true because nothing was saved.
TEST_F(FileCommandsTest, AFailedSaveReportsTheStreamErrorAndKeepsTheModifiedFlag)
{
    CurrentFileName = path("nodir/PLAN.DLG");
    Modified = true;
    std::string shown;
    answerBox(shown);
    EXPECT_FALSE(SaveDesign(cmSave));
    EXPECT_TRUE(shows(shown, "Stream Error Status = -2")) << shown;
    EXPECT_TRUE(Modified);
}

// Yes saves and returns true. No returns true and clears Modified without writing. Escape returns
// false and changes nothing. The file is removed before each case so that written reflects only
// that answer.
TEST_F(FileCommandsTest, SaveChangesQuestion)
{
    struct Case {
        const char* name;
        ushort key;
        bool result, modifiedAfter, written;
    };
    for (Case c : {Case{"Yes", kbAltY, true, false, true}, Case{"No", kbAltN, true, false, false},
                   Case{"Cancel", kbEsc, false, true, false}}) {
        fs::remove(dir / "PLAN.DLG");
        CurrentFileName = path("PLAN.DLG");
        Modified = true;
        std::string shown;
        answerBox(shown, c.key);
        EXPECT_EQ(ConfirmSaveChanges(), c.result) << c.name;
        EXPECT_EQ(Modified, c.modifiedAfter) << c.name;
        EXPECT_EQ(fs::exists(dir / "PLAN.DLG"), c.written) << c.name;
        EXPECT_TRUE(shows(shown, path("PLAN.DLG") + " has been modified -- Save changes?")) << shown;
    }
    // Unnamed: the short question; unmodified: no question at all.
    CurrentFileName.clear();
    Modified = true;
    std::string shown;
    answerBox(shown, kbEsc);
    EXPECT_FALSE(ConfirmSaveChanges());
    EXPECT_TRUE(shows(shown, "Save changes?"));
    EXPECT_FALSE(shows(shown, "has been modified"));
    // Nothing is modified, so ConfirmSaveChanges returns true without a box; no key is queued for
    // one.
    Modified = false;
    EXPECT_TRUE(ConfirmSaveChanges());
}

// cmNew keeps the same dialog object but resets its title, palette, attributes, extras, bounds,
// selection, counter and file name. It also removes every inserted control.
TEST_F(FileCommandsTest, NewResetsTheDesign)
{
    TDesignDialog* d = CurrentDesign;
    d->title = "Changed";
    d->palette = dpBlueDialog;
    d->Attr.Block.ResourceKey.set("KEY");
    d->Attr.Extras.strings[0] = "x";
    auto* control = new TView(TRect(2, 2, 8, 3));
    d->insert(control);
    SelectionList.SelectOnly(control);
    TRect moved(0, 0, 40, 10);
    // The dialog is moved first, so the bounds check proves that New restores 10,2,70,20.
    d->locate(moved);
    FieldCounter = 9;
    CurrentFileName = path("PLAN.DLG");
    command(cmNew);
    EXPECT_EQ(CurrentDesign, d);
    EXPECT_EQ(d->title, "Talvex");
    EXPECT_EQ(d->palette, dpGrayDialog);
    EXPECT_TRUE(d->Attr.Block.ResourceKey.empty());
    EXPECT_EQ(d->Attr.Block.FunctionName.get(), "MakeDialog");
    EXPECT_TRUE(d->Attr.Extras.strings[0].empty());
    EXPECT_EQ(d->getBounds(), TRect(10, 2, 70, 20));
    EXPECT_EQ(SelectionList.Count(), 0);
    EXPECT_EQ(FieldCounter, 0);
    EXPECT_FALSE(Modified);
    EXPECT_TRUE(CurrentFileName.empty());
    EXPECT_EQ(indicator(), "NONAME.DLG");
    // Only the frame, the position indicator and the background are left.
    const auto views = subViews(d);
    ASSERT_EQ(views.size(), 3u);
    for (TView* v : views) EXPECT_TRUE(d->IsFixedSubView(v));
}

// Escape on the "Save changes?" question cancels New completely.
TEST_F(FileCommandsTest, NewAfterCancelToSaveChangesKeepsEverything)
{
    CurrentDesign->title = "Changed";
    Modified = true;
    std::string shown;
    answerBox(shown, kbEsc);
    command(cmNew);
    EXPECT_EQ(CurrentDesign->title, "Changed");
    EXPECT_TRUE(Modified);
}

// F3 builds a new dialog from the file instead of reusing the current one. It goes on the desktop
// selected, takes the file's title, palette and counter 21, and replaces the old dialog.
TEST_F(FileCommandsTest, LoadReplacesTheDesignDialog)
{
    CurrentDesign->title = "Stored";
    CurrentDesign->palette = dpCyanDialog;
    FieldCounter = 21;
    ASSERT_TRUE(WriteDesignFile(path("PLAN.DLG")));
    // cmNew runs after the write, so the stored title, palette and counter checked later can only
    // come from the file.
    command(cmNew);
    TDesignDialog* old = CurrentDesign;

    term->pushKey(kbF3);
    term->pushText("PLAN");
    term->pushKey(kbEnter);
    run();
    ASSERT_NE(CurrentDesign, old);
    EXPECT_EQ(CurrentDesign->owner, TProgram::deskTop);
    EXPECT_TRUE(CurrentDesign->getState(sfSelected));
    EXPECT_EQ(CurrentDesign->title, "Stored");
    EXPECT_EQ(CurrentDesign->palette, dpCyanDialog);
    EXPECT_EQ(FieldCounter, 21);
    EXPECT_EQ(CurrentFileName, path("PLAN.DLG"));
    EXPECT_EQ(historyStr(100, 0), path("PLAN.DLG"));
    // Only one design dialog on the desktop.
    int designs = 0;
    TProgram::deskTop->forEach([&](TView* v) { designs += dynamic_cast<TDesignDialog*>(v) != nullptr; });
    EXPECT_EQ(designs, 1);
}

// A file that is not a design brings the "not readable" box and keeps the old dialog, its name and
// the unmodified state.
TEST_F(FileCommandsTest, LoadOfATextFileKeepsTheDesign)
{
    writeText(dir / "NOTES.DLG", "just some text\r\n");
    CurrentFileName = path("PLAN.DLG");
    TDesignDialog* old = CurrentDesign;
    std::string shown;
    term->pushKey(kbF3);
    term->pushText("NOTES.DLG");
    term->pushKey(kbEnter);
    answerBox(shown);
    run();
    EXPECT_TRUE(shows(shown, path("NOTES.DLG") + " not readable as a dialog box")) << shown;
    EXPECT_EQ(CurrentDesign, old);
    EXPECT_EQ(CurrentFileName, path("PLAN.DLG"));
    EXPECT_FALSE(Modified);
}

// Escape cancels the load before anything is read, but the name entered in the file dialog stays
// at the top of the history.
TEST_F(FileCommandsTest, CancelToSaveChangesBeforeLoadKeepsEverythingButTheHistoryEntry)
{
    ASSERT_TRUE(WriteDesignFile(path("PLAN.DLG")));
    TDesignDialog* old = CurrentDesign;
    Modified = true;
    term->pushKey(kbF3);
    term->pushText("PLAN.DLG");
    term->pushKey(kbEnter);
    std::string shown;
    answerBox(shown, kbEsc);
    run();
    EXPECT_TRUE(shows(shown, "Save changes?"));
    EXPECT_EQ(CurrentDesign, old);
    EXPECT_TRUE(Modified);
    EXPECT_EQ(historyStr(100, 0), path("PLAN.DLG"));
}

// A name with no file behind it brings the "New File" box and a fresh design under that name with
// .DLG added. Nothing is written until it is saved, and only the indicator's last 9 characters are
// compared.
TEST_F(FileCommandsTest, LoadOfANameThatDoesNotExistStartsANewDesignOfThatName)
{
    CurrentDesign->title = "Changed";
    std::string shown;
    term->pushKey(kbF3);
    term->pushText("FRESH");
    term->pushKey(kbEnter);
    answerBox(shown);
    run();
    EXPECT_TRUE(shows(shown, "New File")) << shown;
    EXPECT_EQ(CurrentDesign->title, "Talvex");
    EXPECT_EQ(CurrentFileName, path("FRESH.DLG"));
    EXPECT_EQ(indicator().substr(indicator().size() - 9), "FRESH.DLG");
    EXPECT_FALSE(fs::exists(dir / "FRESH.DLG"));
}

// The source file is written directly with the stream: signature, dialog, counter 55. The view at
// x 62 to 66 lies past the 60-column width of the current design, so Merge drops it and says so.
TEST_F(FileCommandsTest, MergeKeepsTheControlsInsideAndDropsTheOthers)
{
    // A design holding plain views, two inside a 60x18 dialog and one outside.
    auto* source = new TDesignDialog(TRect(0, 0, 70, 20), "Source");
    auto* a = new TView(TRect(2, 2, 10, 3));
    auto* outside = new TView(TRect(62, 5, 66, 6));
    auto* b = new TView(TRect(3, 4, 9, 5));
    source->insert(a);
    source->insert(outside);
    source->insert(b); // front to back: b, outside, a
    {
        TBufStream s(path("PARTS.DLG"), stCreate);
        s.writeLong(static_cast<int32>(0x1234ABD0));
        s.put(source);
        s.writeWord(55);
    }
    // The stream was closed at the end of the block above, so the file is complete before Merge
    // reads it.
    TObject::destroy(source);

    auto* existing = new TView(TRect(1, 1, 5, 2));
    CurrentDesign->insert(existing);
    FieldCounter = 4;
    std::string shown;
    term->pushKey(kbCtrlF3);
    term->pushText("PARTS");
    term->pushKey(kbEnter);
    answerBox(shown);
    run();
    EXPECT_TRUE(shows(shown, "Controls outside of dialogbox were deleted")) << shown;

    // The merged views lie in front of the existing one, in their order.
    const auto views = subViews(CurrentDesign);
    ASSERT_EQ(views.size(), 6u);
    EXPECT_EQ(views[0]->getBounds(), TRect(3, 4, 9, 5));
    EXPECT_EQ(views[1]->getBounds(), TRect(2, 2, 10, 3));
    EXPECT_EQ(views[2], existing);
    // Only the merged views are selected, in their front-to-back order, and the counter keeps 4
    // instead of the file's 55.
    ASSERT_EQ(SelectionList.Count(), 2);
    EXPECT_EQ(SelectionList.At(0), views[0]);
    EXPECT_EQ(SelectionList.At(1), views[1]);
    EXPECT_EQ(FieldCounter, 4);
    // Merged controls change the design: "Save changes?" is asked before they are dropped.
    EXPECT_TRUE(Modified);
}

// Merge appends .DLG, reports the missing file, and leaves the design with only its three fixed
// sub-views.
TEST_F(FileCommandsTest, MergeOfAMissingFileSaysSo)
{
    std::string shown;
    term->pushKey(kbCtrlF3);
    term->pushText("NOWHERE");
    term->pushKey(kbEnter);
    answerBox(shown);
    run();
    EXPECT_TRUE(shows(shown, "Can't find file--" + path("NOWHERE.DLG"))) << shown;
    EXPECT_EQ(subViews(CurrentDesign).size(), 3u);
}

} // namespace
