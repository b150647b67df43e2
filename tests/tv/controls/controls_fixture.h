// A colour application on an 80x25 headless terminal with a gray dialog on
// the desktop, for control tests. The dialog's point (x, y) is at screen
// column x + 10, row y + 2 (the desktop starts on row 1, the dialog at (10, 1)).
#pragma once
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <memory>

class ControlsApp : public TApplication {
public:
    ControlsApp() : TProgInit(&TProgram::initStatusLine, &TProgram::initMenuBar, &TProgram::initDeskTop) {}
};

class ControlsTest : public HeadlessTest {
protected:
    std::unique_ptr<ControlsApp> app;
    TDialog* dialog = nullptr;

    void SetUp() override
    {
        HeadlessTest::SetUp();
        app = std::make_unique<ControlsApp>();
        dialog = new TDialog(TRect(10, 1, 70, 21), "Test");
    }
    void TearDown() override
    {
        if (!dialog->owner) TObject::destroy(dialog);
        app.reset();
        HeadlessTest::TearDown();
    }
    // Puts the dialog on the desktop (modeless) and draws the screen.
    void open()
    {
        TProgram::deskTop->insert(dialog);
        run();
    }
    void run() { app->processPendingEvents(); }
    // Screen position of a point inside the dialog.
    static TPoint at(int x, int y) { return {x + 10, y + 2}; }
    // Screen position of a point of view v (a direct sub-view of the dialog).
    static TPoint at(const TView* v, int x, int y) { return at(v->origin.x + x, v->origin.y + y); }
    std::string text(const TView* v, int y = 0)
    {
        TPoint p = at(v, 0, y);
        return term->rowText(p.y, p.x, v->size.x);
    }
    uchar attr(const TView* v, int x, int y = 0)
    {
        TPoint p = at(v, x, y);
        return term->attrAt(p.x, p.y);
    }
    void key(ushort code, ushort shift = 0) { term->pushKey(code, shift); }
    // Clicks on v and handles it; time passes first, so that two clicks in a
    // row are not a double click.
    void click(const TView* v, int x, int y = 0)
    {
        term->advance(1000);
        term->pushClick(at(v, x, y));
        run();
    }
};
