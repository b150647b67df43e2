// Stand-alone scroll bars: adding horizontal and vertical ones, their length,
// their label, and their script lines.
#include "kinds_support.h"

#include "controls/designlabel.h"

namespace {

class ScrollBarTest : public ControlKindTest {};

TEST_F(ScrollBarTest, CtrlHAndCtrlVAddBarsSixLong)
{
    // Ctrl+H takes the dialog's defaults at once. Ctrl+V adds a vertical bar with a label text.
    term->pushKey(kbCtrlH);
    term->pushAction([&] { EXPECT_TRUE(onScreen("Add/Edit Scrollbar")); });
    term->pushKey(kbEnter);
    term->pushKey(kbCtrlV);
    term->pushText("~S~peed");
    term->pushKey(kbEnter);
    runScript();
    auto controls = CurrentDesign->Controls();
    ASSERT_EQ(controls.size(), 3u);
    auto* h = dynamic_cast<TDesignScrollBar*>(controls[2]);
    auto* v = dynamic_cast<TDesignScrollBar*>(controls[1]);
    auto* label = dynamic_cast<TDesignLabel*>(controls[0]);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(label, nullptr);
    // Both bars are six long and end at column 59, row 17: the horizontal one covers columns 53 to
    // 59 on row 16, and the vertical one covers rows 11 to 17 on column 58.
    EXPECT_EQ(h->getBounds(), TRect(53, 16, 59, 17));
    EXPECT_EQ(v->getBounds(), TRect(58, 11, 59, 17));
    EXPECT_EQ(label->link, v);
    EXPECT_EQ(h->maxVal, 100);
    EXPECT_EQ(h->growMode, 0);
    EXPECT_EQ(h->options, 0x1000 | ofSelectable);
    EXPECT_EQ(CurrentDesign->current, v);
}

TEST_F(ScrollBarTest, OnlyTheLengthChangesWithinTheLimits)
{
    auto* v = place(new TDesignScrollBar(true), {3, 2});
    auto* h = place(new TDesignScrollBar(false), {10, 2});
    struct Case {
        TDesignScrollBar* bar;
        std::int32_t length;
        TPoint size;
    };
    // A vertical bar of 80 stops at 70 rows, the most any view here gets.
    const Case cases[] = {{v, 6, {1, 6}}, {v, 80, {1, 70}}, {h, 4, {4, 1}}, {h, 80, {80, 1}}};
    for (const Case& c : cases) {
        c.bar->Rec.BarLength = c.length;
        c.bar->ApplyRecord();
        // ApplyRecord takes the length from the record: a vertical 6 gives 1 by 6, and a
        // horizontal 80 stays 80.
        EXPECT_EQ(c.bar->size, c.size) << c.length;
    }
    // Growing a bar on the surface keeps its thickness.
    h->growTo(20, 5);
    EXPECT_EQ(h->size, TPoint(20, 1));
    // The dialog shows the current length.
    CurrentDesign->FocusControl(h);
    term->pushKey(kbF7);
    // The length is the dialog's second field, and 12 typed there makes the bar 12 long.
    term->pushKey(kbTab);
    term->pushText("12");
    term->pushKey(kbEnter);
    runScript();
    EXPECT_EQ(h->size, TPoint(12, 1));
}

TEST_F(ScrollBarTest, ScriptHasTwoSpacesBeforeTheTypeNameAndNoLinesOfItsOwn)
{
    auto* v = place(new TDesignScrollBar(true), {3, 2});
    // ApplyRecord comes first so that the record matches the view. The help context 12 shows up as
    // the ninth number and its name on the line after the extras.
    v->ApplyRecord();
    v->Rec.HelpCtxName.set("hcBar");
    v->Rec.HelpCtx = 12;
    EXPECT_EQ(scriptOf(v), "13 \"TScrollBar\"  \"PScrollBar\"\r\n"
                           "  3 2 4 8 4096 4096 273 273 12 0\r\n"
                           "  \"\" \"\" \"\" \"\" \"\" \"\"\r\n"
                           "  \"hcBar\"\r\n"
                           "  \"\"\r\n"
                           "  \"Control\"\r\n");
    // In C++ the second type name becomes TScrollBar, and the first two option numbers drop from
    // 4096 to 0.
    TargetLanguagePascal = false;
    const std::string cpp = scriptOf(v);
    EXPECT_EQ(cpp.substr(0, cpp.find("\r\n")), "13 \"TScrollBar\"  \"TScrollBar\"");
    EXPECT_NE(cpp.find("  3 2 4 8 0 0 273 273 12 0\r\n"), std::string::npos);
}

} // namespace
