/*
 * Checks that loading a Pascal const file of help-context names fills in the design's HelpCtx
 * number. The upper-case "HCMINE" still finds hcMine, which shows the lookup ignores case. A
 * cmResolveHelpCtx broadcast with a name absent from the file keeps the old number. A second test
 * checks that the Options menu opens a file dialog filtered to *.PAS.
 */
#include "common/commands.h"
#include "design/designdialog.h"
#include "design/helpctxnames.h"
#include "designstate/designstate.h"
#include "support/designerapp.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class ResolveHelpCtxTest : public DesignerTest {};

TEST_F(ResolveHelpCtxTest, LoadingAHelpContextFileResolvesTheDialogsName)
{
    std::string file = configDir + "/ctx.pas";
    std::ofstream(file) << "const\n  hcMine = 1234;\n  hcOther = $20;\n";
    CurrentDesign->Attr.Block.HelpCtxName.set("HCMINE");
    LoadHelpCtxNames(file);
    std::int32_t number = CurrentDesign->Attr.Block.HelpCtx;
    EXPECT_EQ(number, 1234);
    // A name that is not in the list keeps its number.
    CurrentDesign->Attr.Block.HelpCtxName.set("hcUnknown");
    message(CurrentDesign, evBroadcast, cmResolveHelpCtx, nullptr);
    number = CurrentDesign->Attr.Block.HelpCtx;
    EXPECT_EQ(number, 1234);
}

TEST_F(ResolveHelpCtxTest, TheOptionsMenuAsksForTheFile)
{
    std::string shown;
    term->pushKey(kbAltO);
    term->pushKey(0x2368); // 'h'
    // The action is queued after the menu keys, so it captures the screen while the file dialog is
    // open. Esc then closes the dialog.
    term->pushAction([&] { shown = term->screenText(); });
    term->pushKey(kbEsc);
    run();
    EXPECT_NE(shown.find("Open a file"), std::string::npos);
    EXPECT_NE(shown.find("*.PAS"), std::string::npos);
}

}
