// Design files that once broke the program (tests/designfile/repro): each one
// loads, draws, merges, is edited and saved without a memory error (the
// sanitizer build reports any) and with nothing drawn from outside a view.
#include "designfile_support.h"

#include "common/commands.h"
#include "design/designdialog.h"
#include "designfile/readdesign.h"
#include "designfile/savedesign.h"
#include "tv/views/desktop.h"

#include <algorithm>

namespace {

using namespace dftest;

const char* const reproFiles[] = {
    "merge-partial-scroller.DLG", "every-control.DLG",  "wide-scrollbar.DLG",
    "wide-frame.DLG",             "big-list-scrollbar.DLG", "huge-frame.DLG",
};

fs::path reproDir() { return fs::path(TALVEX_TEST_SOURCE_DIR) / "designfile" / "repro"; }

class ReproTest : public DesignFileTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        DesignFileTest::SetUp();
        run();
        fs::copy_file(reproDir() / GetParam(), dir / GetParam());
    }
    void command(ushort cmd)
    {
        TEvent e;
        e.what = evCommand;
        e.message.command = cmd;
        e.message.infoPtr = nullptr;
        app->handleEvent(e);
    }
    // The design dialog is drawn with its frame: the corners of its top row
    // (no control of these files covers them) show frame corners, whatever
    // the file said of the frame.
    void expectFramedDesign(const char* when)
    {
        const TRect r = CurrentDesign->getBounds();
        const TPoint corners[] = {{r.a.x, r.a.y}, {r.b.x - 1, r.a.y}};
        const std::string frameCorners = "\xC9\xBB\xC8\xBC\xDA\xBF\xC0\xD9";
        for (TPoint p : corners) {
            // Screen row = desktop row + 1 (the menu bar).
            const uchar ch = term->charAt(p.x, p.y + 1);
            EXPECT_NE(frameCorners.find(static_cast<char>(ch)), std::string::npos)
                << when << ": (" << p.x << "," << p.y << ") shows " << int(ch) << "\n" << term->screenText();
        }
    }
    // Edit | Dialog Parameters, seen on the screen, and OK.
    void editDialogParameters()
    {
        std::string shown;
        term->pushAction([&] { shown = term->screenText(); });
        term->pushKey(kbEnter);
        command(cmDialogParameters);
        run();
        EXPECT_TRUE(shows(shown, "Edit Dialog")) << shown;
    }
};

TEST_P(ReproTest, LoadsDrawsMergesEditsAndSaves)
{
    // Load (F3) and draw.
    term->pushKey(kbF3);
    term->pushText(GetParam());
    term->pushKey(kbEnter);
    run();
    expectFramedDesign("after load");
    EXPECT_EQ(CurrentFileName, path(GetParam()));

    // Edit | Dialog Parameters and OK, then save.
    editDialogParameters();
    ASSERT_TRUE(SaveDesign(cmSave));
    EXPECT_TRUE(fs::exists(dir / GetParam()));

    // Merge it into an empty design; answer the warning about dropped views.
    command(cmNew);
    run();
    term->pushKey(kbCtrlF3);
    term->pushText(GetParam());
    term->pushKey(kbEnter);
    term->pushKey(kbEnter);
    run();
    expectFramedDesign("after merge");

    // The merged design is edited and saved under a new name.
    editDialogParameters();
    CurrentFileName = path("MERGED.DLG");
    ASSERT_TRUE(SaveDesign(cmSave));
    TDesignDialog* reread = ReadDesignFile(path("MERGED.DLG"), false);
    ASSERT_NE(reread, nullptr);
    TObject::destroy(reread);
}

INSTANTIATE_TEST_SUITE_P(Files, ReproTest, ::testing::ValuesIn(reproFiles), [](const auto& info) {
    std::string n = info.param;
    n = n.substr(0, n.find('.'));
    std::replace(n.begin(), n.end(), '-', '_');
    return n;
});

} // namespace
