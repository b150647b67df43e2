// The Source window: any text file shown in a scrolling window as large as
// the desktop; one at a time; closed by Esc, by New and by Load.
#include "script_support.h"
#include "support/screentext.h"

#include "support/designsurface.h"

#include "designfile/loaddesign.h"
#include "designfile/newdesign.h"
#include "designfile/readdesign.h"
#include "designstate/sourcewindowref.h"
#include "output/sourcewindow.h"
#include "tv/views/desktop.h"


namespace {

namespace fs = std::filesystem;

class SourceWindowTest : public DesignSurfaceTest {
protected:
    scripttest::TTempDir temp{"talvex-source"};
    const fs::path& dir = temp.path;
    void TearDown() override
    {
        CloseSourceWindow();
        DesignSurfaceTest::TearDown();
        CurrentFileName.clear();
    }
    std::string file(const std::string& text)
    {
        const fs::path p = dir / "out.txt";
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    TSourceViewer* viewer() const
    {
        auto* w = dynamic_cast<TSourceWindow*>(SourceWindow);
        return w ? w->Viewer : nullptr;
    }
    int windowsOnDesktop() const
    {
        int n = 0;
        TProgram::deskTop->forEach([&n](TView* v) { n += dynamic_cast<TSourceWindow*>(v) != nullptr; });
        return n;
    }
};

TEST_F(SourceWindowTest, ShowsTheFilesLinesWithTheirScrollLimits)
{
    // CR LF and LF line ends, a tab to the next eighth column, a last line
    // without an end.
    ShowSourceWindow(file("int main()\r\n{\n\treturn 0;\r\n}"));
    run();
    TSourceViewer* v = viewer();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Lines, (std::vector<std::string>{"int main()", "{", "        return 0;", "}"}));
    EXPECT_EQ(v->limit, TPoint(17, 4));
    EXPECT_EQ(SourceWindow->getBounds(), TProgram::deskTop->getExtent());
    EXPECT_EQ(SourceWindow->helpCtx, hcSourceWindow);
    EXPECT_EQ(dynamic_cast<TWindow*>(SourceWindow)->number, 99);
    EXPECT_TRUE(shows(term->rowText(1), " Source ")) << term->rowText(1);
    EXPECT_EQ(term->rowText(2, 1, 9), "int main(");
    EXPECT_EQ(term->rowText(4, 1, 9), "        r");
}

TEST_F(SourceWindowTest, DrawsFromTheScrolledPosition)
{
    // 30 lines of 100 characters: "L00 ..." with the columns' last digit after it.
    std::string text;
    for (int i = 0; i < 30; ++i) {
        std::string line = "L" + std::to_string(100 + i).substr(1) + " ";
        while (line.size() < 100) line += static_cast<char>('0' + line.size() % 10);
        text += line + "\n";
    }
    text += "short\n";
    ShowSourceWindow(file(text));
    CurrentDesign->hide();
    TSourceViewer* v = viewer();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->limit, TPoint(100, 31));
    v->scrollTo(2, 10);
    run();
    EXPECT_EQ(v->delta, TPoint(2, 10));
    EXPECT_EQ(term->rowText(2, 1, 8), "0 456789"); // "L10 4567..." from its third character
    EXPECT_EQ(term->rowText(3, 1, 8), "1 456789");
    // The end of a long line, and a short line scrolled past its end: blanks
    // in the viewer's colour.
    v->scrollTo(22, 10);
    run();
    EXPECT_EQ(term->rowText(2, 1, 78), std::string(text.substr(10 * 101 + 22, 78)));
    EXPECT_EQ(term->rowText(22, 1, 8), "        ");
    EXPECT_EQ(term->attrAt(1, 22), term->attrAt(1, 2));
    // Its scroll bars take the keys.
    SourceWindow->select();
    key(kbCtrlPgUp);
    key(kbHome);
    EXPECT_EQ(v->delta, TPoint(0, 0));
    key(kbDown);
    key(kbEnd);
    EXPECT_EQ(v->delta, TPoint(22, 1));
}

TEST_F(SourceWindowTest, AFileThatCannotBeOpenedIsReportedAndNoWindowShown)
{
    const std::string missing = (dir / "none.txt").string();
    std::string shown;
    whenWaiting([&] { shown = screen(); }, {kbEnter});
    ShowSourceWindow(missing);
    run();
    EXPECT_TRUE(shows(shown, "Cannot open file " + missing + ".")) << shown;
    EXPECT_EQ(SourceWindow, nullptr);
    EXPECT_EQ(windowsOnDesktop(), 0);
}

TEST_F(SourceWindowTest, ANewWindowReplacesTheOldOne)
{
    ShowSourceWindow(file("first\n"));
    ShowSourceWindow(file("second\n"));
    run();
    EXPECT_EQ(windowsOnDesktop(), 1);
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(viewer()->Lines.front(), "second");
}

TEST_F(SourceWindowTest, ADesignFillingTheDesktopLeavesTheWindowInFront)
{
    TRect all = TProgram::deskTop->getExtent();
    CurrentDesign->locate(all);
    ShowSourceWindow(file("text\n"));
    run();
    EXPECT_EQ(TProgram::deskTop->current, SourceWindow);
    EXPECT_EQ(term->rowText(2, 1, 4), "text");
    // Esc, offered by its status line, closes it.
    EXPECT_TRUE(shows(term->rowText(24), "Esc Close")) << term->rowText(24);
    key(kbEsc);
    EXPECT_EQ(SourceWindow, nullptr);
    EXPECT_EQ(windowsOnDesktop(), 0);
    CloseSourceWindow(); // after the user closed it: nothing to do
}

TEST_F(SourceWindowTest, NewAndLoadCloseIt)
{
    ShowSourceWindow(file("x\n"));
    ASSERT_NE(SourceWindow, nullptr);
    NewDesignCommand();
    EXPECT_EQ(SourceWindow, nullptr);
    EXPECT_EQ(windowsOnDesktop(), 0);

    ShowSourceWindow(file("x\n"));
    ASSERT_NE(SourceWindow, nullptr);
    TDesignDialog* loaded = ReadDesignFile(scripttest::designPath("ONEBTN.DLG"), true);
    ASSERT_NE(loaded, nullptr);
    InstallDesign(loaded, scripttest::designPath("ONEBTN.DLG"));
    EXPECT_EQ(SourceWindow, nullptr);
    EXPECT_EQ(windowsOnDesktop(), 0);
}

} // namespace
