/*
 * These tests check that help requests open the help window on the right topic: F1 on a
 * highlighted menu item, General Help in the Help menu, and F1 on the design dialog. Contexts 0
 * and hcNoTopic must open nothing, and a missing help file must be reported with its name, its
 * reason and the stream codes. The last test checks that every menu context and mode context has a
 * topic in the compiled help file. Each test queues keys and screen-reading actions on the
 * terminal, and run() plays them in order.
 */
#include "app/helprequest.h"
#include "common/commands.h"
#include "design/designdialog.h"
#include "designstate/designstate.h"
#include "support/designerapp.h"
#include "support/screentext.h"

#include <string>

namespace {

// The compiled help file lies in the build directory.
class HelpRequestTest : public DesignerTest {
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        // Set after the base set-up, so help lookups in every test of this fixture use the
        // compiled file.
        useBuiltHelpFile();
    }
};

TEST_F(HelpRequestTest, F1OnAHighlightedMenuItemShowsItsTopic)
{
    term->pushKey(kbF10);
    term->pushKey(kbDown); // File menu, "Load..." highlighted
    std::string shown;
    term->pushKey(kbF1);
    // Queued after F1 and before the Escapes, so it captures the screen while the help window is
    // open.
    term->pushAction([&] { shown = term->screenText(); });
    term->pushKey(kbEsc); // closes the help window
    term->pushKey(kbEsc); // closes the menu box
    term->pushKey(kbEsc); // leaves the menu bar
    run();
    EXPECT_NE(shown.find("\xCD Help \xCD"), std::string::npos);
    EXPECT_NE(shown.find("Opens a design file"), std::string::npos);
    // Closing the help window must also clear the in-help state.
    EXPECT_FALSE(InHelp);
}

TEST_F(HelpRequestTest, GeneralHelpShowsContextOne)
{
    std::string shown;
    term->pushKey(kbAltH);
    term->pushKey(0x2267); // 'g'
    term->pushAction([&] { shown = term->screenText(); });
    term->pushKey(kbEsc);
    run();
    EXPECT_NE(shown.find("Talvex lets you build a Turbo Vision dialog"), std::string::npos);
}

TEST_F(HelpRequestTest, F1OnTheDesignDialogShowsGeneralHelp)
{
    // The design dialog's own help context is 1.
    std::string shown;
    term->pushKey(kbF1);
    term->pushAction([&] { shown = term->screenText(); });
    term->pushKey(kbEsc);
    run();
    EXPECT_NE(shown.find("Talvex lets you build a Turbo Vision dialog"), std::string::npos);
}

TEST_F(HelpRequestTest, ContextsZeroAndNoTopicDoNothing)
{
    // The same F1 press is tried once with each context that must not open help.
    for (ushort ctx : {ushort(0), hcNoTopic}) {
        CurrentDesign->helpCtx = ctx;
        term->pushKey(kbF1);
        run(); // a help window would wait for input and the script is empty
        EXPECT_EQ(term->screenText().find("\xCD Help \xCD"), std::string::npos);
    }
    // Restores the design dialog's own context so later tests start from it.
    CurrentDesign->helpCtx = 1;
}

TEST_F(HelpRequestTest, AMissingHelpFileIsReported)
{
    // Points the help file lookup at a directory that does not exist, so opening the file fails.
    ProgramDir = "/nonexistent";
    std::string shown;
    term->pushKey(kbF1);
    term->pushAction([&] { shown = term->screenText(); });
    // Enter dismisses the error box, so run() can finish.
    term->pushKey(kbEnter);
    run();
    // Which file, and why, beside the stream codes.
    EXPECT_TRUE(shows(shown, "Could not open help file TALHLP.HLP: no such file or directory")) << shown;
    EXPECT_TRUE(shows(shown, "Status = -2 ErrorInfo = 2 ($0002)")) << shown;
    EXPECT_FALSE(InHelp);
}

}

#include "output/sourcedestination.h"
#include "output/sourcewindow.h"
#include "tv/help/helpfile.h"
#include "tv/help/helpindex.h"
#include "tv/menus/menubar.h"
#include "tv/stream/bufstream.h"

#include <set>

namespace {

// Walks the menu tree depth first and collects the help context of each item, descending into
// submenus. Separators, hcNoContext and hcNoTopic are skipped, and a null menu adds nothing.
void collectContexts(TMenu* menu, std::set<ushort>& out)
{
    for (TMenuItem* p = menu ? menu->items : nullptr; p; p = p->next) {
        if (p->isSeparator()) continue;
        if (p->helpCtx != hcNoContext && p->helpCtx != hcNoTopic) out.insert(p->helpCtx);
        if (p->subMenu) collectContexts(p->subMenu, out);
    }
}

TEST_F(HelpRequestTest, EveryMenuContextAndModeHasATopicInTheCompiledFile)
{
    // Seeded with context 1 and the mode and window contexts, which the menu walk would not reach.
    std::set<ushort> contexts{1, hcOrderingMode, hcTryMode, hcToolsWindow, hcSourceWindow, hcSourceDestination};
    collectContexts(TProgram::menuBar->menu, contexts);
    // Guards against a walk that found no menus and so would pass vacuously.
    EXPECT_GT(contexts.size(), 30u);
    std::string name = FindHelpFile();
    ASSERT_FALSE(name.empty());
    THelpFile file(*new TBufStream(name, stOpenRead));
    ASSERT_TRUE(file.ok());
    // A position of 0 in the index is taken to mean that no topic exists for that context.
    for (ushort ctx : contexts) EXPECT_NE(file.index->position(ctx), 0) << "context " << ctx;
}

}
