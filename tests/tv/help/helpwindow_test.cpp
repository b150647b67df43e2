// The help window on a headless screen: text, reference colours, keys and
// mouse, closing.
#include "helpbuilder.h"
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/help/help.h"
#include "tv/stream/memstream.h"
#include "tv/views/desktop.h"

#include <string>

namespace {

// Topic 1 at width 46 (the viewer's): "Welcome to help. Read the second page or the"
// then "third."; "second page" (offset 26) leads to topic 2, "third" (offset 45,
// on the second line) to topic 3, which does not exist.
const std::string welcome = "Welcome to help. Read the second page or the third.\r";

THelpFile* sampleFile()
{
    std::vector<uchar> bytes = buildHelpFile({
        {{1}, {{welcome, true}}, {{2, 26, 11}, {3, 45, 5}}},
        {{2}, {{"This is the second page.\r", true}}, {}},
    });
    return new THelpFile(*new TMemoryStream(bytes.data(), bytes.size()));
}

// Topic 5: 40 kept lines "line 0" ... "line 39"; "line 30" is a reference to topic 1.
THelpFile* longFile()
{
    std::string text;
    int offset30 = 0;
    for (int i = 0; i < 40; ++i) {
        if (i == 30) offset30 = static_cast<int>(text.size());
        text += "line " + std::to_string(i) + "\r";
    }
    std::vector<uchar> bytes = buildHelpFile({
        {{1}, {{welcome, true}}, {}},
        {{5}, {{text, false}}, {{1, offset30, 7}}},
    });
    return new THelpFile(*new TMemoryStream(bytes.data(), bytes.size()));
}

// Run modally on the 80x25 application the 50x18 window sits at (15, 3); the
// viewer's text starts at screen (17, 4).
const int textX = 17, textY = 4;

class HelpWindowTest : public HeadlessTest {};

TEST_F(HelpWindowTest, ShowsTopicTabSelectsEnterFollowsEscEnds)
{
    TApplication app;
    auto* w = new THelpWindow(sampleFile(), 1);
    term->pushAction([&] {
        EXPECT_NE(term->rowText(textY - 1, 15, 50).find(" Help "), std::string::npos);
        EXPECT_EQ(term->rowText(textY, textX, 46), "Welcome to help. Read the second page or the  ");
        EXPECT_EQ(term->rowText(textY + 1, textX, 7), "third. ");
        // Normal text (application entry 133), references (entry 134).
        EXPECT_EQ(term->attrAt(textX, textY), 0x30);
        EXPECT_EQ(term->attrAt(textX + 25, textY), 0x30);
        EXPECT_EQ(term->attrAt(textX + 26, textY), 0x3E);
        EXPECT_EQ(term->attrAt(textX + 36, textY), 0x3E);
        EXPECT_EQ(term->attrAt(textX + 37, textY), 0x30);
        EXPECT_EQ(term->attrAt(textX, textY + 1), 0x3E);
        EXPECT_EQ(term->attrAt(textX + 5, textY + 1), 0x30);
    });
    term->pushKey(kbTab);
    term->pushAction([&] {
        // The selected reference takes entry 135.
        EXPECT_EQ(term->attrAt(textX + 26, textY), 0x1E);
        EXPECT_EQ(term->attrAt(textX + 36, textY), 0x1E);
        EXPECT_EQ(term->attrAt(textX, textY + 1), 0x3E);
    });
    term->pushKey(kbEnter);
    term->pushAction([&] {
        EXPECT_EQ(term->rowText(textY, textX, 26), "This is the second page.  ");
        EXPECT_EQ(term->rowText(textY + 1, textX, 10), "          ");
        EXPECT_EQ(term->attrAt(textX, textY), 0x30);
    });
    term->pushKey(kbEsc);
    EXPECT_EQ(app.execView(w), cmCancel);
    EXPECT_EQ(w->owner, nullptr);
    TObject::destroy(w);
}

TEST_F(HelpWindowTest, ClickSelectsSecondClickFollowsAltF1GoesBack)
{
    TApplication app;
    auto* w = new THelpWindow(sampleFile(), 1);
    term->pushClick({textX + 2, textY + 1}); // on "third"
    term->pushAction([&] {
        EXPECT_EQ(w->viewer->selected, 2);
        EXPECT_EQ(term->attrAt(textX, textY + 1), 0x1E);
        EXPECT_EQ(term->attrAt(textX + 26, textY), 0x3E);
    });
    term->pushClick({textX + 2, textY + 1});
    term->pushAction([&] {
        // Topic 3 does not exist.
        EXPECT_EQ(term->rowText(textY, textX, 10), "          ");
        EXPECT_EQ(term->rowText(textY + 1, textX, 35), " " + std::string(noHelpText));
    });
    term->pushKey(kbAltF1);
    term->pushAction([&] {
        EXPECT_EQ(term->rowText(textY, textX, 8), "Welcome ");
        EXPECT_EQ(term->attrAt(textX, textY + 1), 0x1E);
    });
    term->pushClick({textX + 1, textY}); // plain text: nothing changes
    term->pushAction([&] { EXPECT_EQ(w->viewer->selected, 2); });
    term->pushClick({15 + 3, textY - 1}); // the close icon
    EXPECT_EQ(app.execView(w), cmCancel);
    TObject::destroy(w);
}

TEST_F(HelpWindowTest, ShiftTabWrapsToTheLastReference)
{
    TApplication app;
    auto* w = new THelpWindow(sampleFile(), 1);
    TProgram::deskTop->insert(w);
    THelpViewer* v = w->viewer;
    term->pushKey(kbShiftTab);
    app.processPendingEvents();
    EXPECT_EQ(v->selected, 2);
    term->pushKey(kbTab);
    app.processPendingEvents();
    EXPECT_EQ(v->selected, 1);
    term->pushKey(kbShiftTab);
    term->pushKey(kbShiftTab);
    app.processPendingEvents();
    EXPECT_EQ(v->selected, 1);
    term->pushKey(kbEsc); // not modal: the window closes
    app.processPendingEvents();
    EXPECT_EQ(TProgram::deskTop->indexOf(w), 0);
}

struct ScrollCase {
    const char* name;
    std::vector<ushort> keys;
    int deltaY;
    const char* firstRow;
};

class HelpScrolling : public HelpWindowTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(HelpScrolling, KeysMoveTheView)
{
    TApplication app;
    auto* w = new THelpWindow(longFile(), 5);
    TProgram::deskTop->insert(w);
    for (ushort k : GetParam().keys) term->pushKey(k);
    app.processPendingEvents();
    EXPECT_EQ(w->viewer->delta.y, GetParam().deltaY);
    // The viewer's first row: desktop row 1 + window row 2 + 1.
    EXPECT_EQ(term->rowText(4, textX, 8), GetParam().firstRow);
}

// 40 lines in a 16-line viewer: a page is 15 lines, the last page starts at line 24.
INSTANTIATE_TEST_SUITE_P(Keys, HelpScrolling,
                         ::testing::Values(ScrollCase{"Down", {kbDown, kbDown}, 2, "line 2  "},
                                           ScrollCase{"PageDown", {kbPgDn}, 15, "line 15 "},
                                           ScrollCase{"PageDownTwiceStopsAtLastPage", {kbPgDn, kbPgDn}, 24, "line 24 "},
                                           ScrollCase{"PageDownTwiceUp", {kbPgDn, kbPgDn, kbPgUp}, 9, "line 9  "},
                                           ScrollCase{"End", {kbEnd}, 24, "line 24 "},
                                           ScrollCase{"EndHome", {kbEnd, kbHome}, 0, "line 0  "},
                                           ScrollCase{"TabScrollsReferenceIntoView", {kbTab}, 15, "line 15 "},
                                           ScrollCase{"EnterFollowsFromTheTop", {kbTab, kbEnter}, 0, "Welcome "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpWindowTest, CentredWithTheHelpPalette)
{
    TApplication app;
    auto* w = new THelpWindow(sampleFile(), 1);
    EXPECT_EQ(w->size, TPoint(50, 18));
    EXPECT_EQ(w->options & ofCentered, ofCentered);
    EXPECT_EQ(w->title, "Help");
    TProgram::deskTop->insert(w);
    EXPECT_EQ(w->origin, TPoint(15, 2));
    EXPECT_EQ(w->viewer->size, TPoint(46, 16));
    // Frame (entry 1 -> 128) and the viewer's colours through the window.
    EXPECT_EQ(w->mapColor(1), 0x37);
    EXPECT_EQ(w->viewer->getColor(1), 0x30);
    EXPECT_EQ(w->viewer->getColor(2), 0x3E);
    EXPECT_EQ(w->viewer->getColor(3), 0x1E);
}

TEST_F(HelpWindowTest, GrowingTheWindowWrapsAgain)
{
    TApplication app;
    auto* w = new THelpWindow(sampleFile(), 1);
    TProgram::deskTop->insert(w);
    EXPECT_EQ(w->viewer->limit.y, 2);
    TRect wide(0, 0, 70, 18);
    w->locate(wide);
    EXPECT_EQ(w->viewer->size.x, 66);
    EXPECT_EQ(w->viewer->limit.y, 1);
}

}
