// A window's frame draws a single-line box one cell around each sub-view
// that has ofFramed, joining the frame's own edge where a box meets it.
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <string>

namespace {

class FrameTest : public HeadlessTest {};

// A row of the screen as code page 437 bytes.
std::string row(THeadlessBackend* term, int y, int x, int width) { return term->rowText(y, x, width); }

TEST_F(FrameTest, FramedSubViewsGetABoxThatJoinsTheFrame)
{
    TApplication app;
    auto* d = new TDialog(TRect(0, 0, 20, 9), "");
    // Inside: a box from (3,2) to (8,5); touching the sides: rows 6 to 7.
    auto* inner = new TView(TRect(4, 3, 8, 5));
    inner->options |= ofFramed;
    auto* wide = new TView(TRect(1, 7, 19, 8));
    wide->options |= ofFramed;
    auto* plain = new TView(TRect(12, 2, 15, 3));
    d->insert(inner);
    d->insert(wide);
    d->insert(plain);
    TProgram::deskTop->insert(d);
    app.processPendingEvents();
    // The dialog lies at the desktop's origin, screen row 1.
    const int top = 1;
    EXPECT_EQ(row(term, top + 2, 3, 6), "\xDA\xC4\xC4\xC4\xC4\xBF");
    EXPECT_EQ(row(term, top + 3, 3, 1), "\xB3");
    EXPECT_EQ(row(term, top + 3, 8, 1), "\xB3");
    EXPECT_EQ(row(term, top + 5, 3, 6), "\xC0\xC4\xC4\xC4\xC4\xD9");
    // The wide box's top line meets the active (double) frame: junctions.
    EXPECT_EQ(row(term, top + 6, 0, 3), "\xC7\xC4\xC4");
    EXPECT_EQ(row(term, top + 6, 19, 1), "\xB6");
    // Its bottom is the frame's own bottom line; a view without ofFramed has no box.
    EXPECT_EQ(row(term, top + 1, 11, 5), "     ");
    EXPECT_EQ(row(term, top + 3, 11, 1), " ");
}

TEST_F(FrameTest, HiddenFramedViewsHaveNoBox)
{
    TApplication app;
    auto* d = new TDialog(TRect(0, 0, 20, 9), "");
    auto* inner = new TView(TRect(4, 3, 8, 5));
    inner->options |= ofFramed;
    d->insert(inner);
    inner->hide();
    TProgram::deskTop->insert(d);
    app.processPendingEvents();
    EXPECT_EQ(row(term, 1 + 2, 3, 6), "      ");
}

} // namespace
