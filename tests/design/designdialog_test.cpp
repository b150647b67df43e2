#include "common/commands.h"
#include "design/designbackground.h"
#include "design/designdialog.h"
#include "design/positionindicator.h"
#include "designstate/designstate.h"
#include "designstate/indicators.h"
#include "designstate/selection.h"
#include "support/designerapp.h"
#include "tv/views/desktop.h"
#include "tv/views/frame.h"

#include <cstdint>
#include <cstring>

namespace {

class DesignDialogTest : public DesignerTest {};

TEST_F(DesignDialogTest, StartsAsAnEmptyDesignInTheMiddleOfTheDesktop)
{
    run();
    ASSERT_NE(CurrentDesign, nullptr);
    EXPECT_EQ(CurrentDesign->getBounds(), TRect(10, 2, 70, 20));
    EXPECT_EQ(CurrentDesign->flags, wfMove | wfGrow | wfZoom);
    EXPECT_EQ(CurrentDesign->SavedBounds, TRect(10, 2, 70, 20));
    EXPECT_FALSE(CurrentDesign->options & ofTopSelect);
    EXPECT_EQ(CurrentDesign->helpCtx, 1);
    // Title centred on the top frame line (screen row 3 = desktop row 2).
    EXPECT_NE(term->rowText(3).find(" Talvex "), std::string::npos);
    // Background: pattern 0xB0 in the gray dialog's first colour.
    EXPECT_EQ(term->charAt(20, 6), 0xB0);
    EXPECT_EQ(term->attrAt(20, 6), 0x70);
    // File name indicator in the desktop's last row, right-aligned, entry 3.
    EXPECT_EQ(term->rowText(23).substr(68), "NONAME.DLG  ");
    EXPECT_EQ(term->attrAt(70, 23), 0x78);
    EXPECT_FALSE(Modified);
}

TEST_F(DesignDialogTest, DefaultAttributesFollowTheTargetLanguage)
{
    const TDialogAttrBlock& b = CurrentDesign->Attr.Block;
    EXPECT_EQ(b.FunctionName.get(), "MakeDialog");
    EXPECT_EQ(b.DataRecName.get(), "DataRec");
    EXPECT_EQ(b.ClassName.get(), "PDialog");
    EXPECT_EQ(b.HelpCtxName.get(), "hcNoContext");
    EXPECT_EQ(b.Options.Options, 0x1043);
    EXPECT_EQ(b.Options.EventMask, 0xFFFF);
    EXPECT_EQ(b.Options.OptionsMode, 0);
    EXPECT_EQ(b.WindowFlags, wfMove | wfClose);
    EXPECT_TRUE(b.ResourceKey.empty());
    // A copy: the packed field is not aligned for a reference.
    std::int32_t helpCtx = b.HelpCtx;
    EXPECT_EQ(helpCtx, 0);
}

TEST_F(DesignDialogTest, TitleIsCutToEightyCharacters)
{
    TDesignDialog d(TRect(0, 0, 40, 10), std::string(100, 'T'));
    EXPECT_EQ(d.title.size(), 80u);
}

TEST_F(DesignDialogTest, SelectionColourIsEntry33OfEveryDialogPalette)
{
    for (short pal : {dpBlueDialog, dpCyanDialog, dpGrayDialog}) {
        CurrentDesign->palette = pal;
        EXPECT_EQ(CurrentDesign->mapColor(33), 0x4F) << pal;
    }
}

TEST_F(DesignDialogTest, BackgroundUsesEntryTwoOnlyOnACyanDialog)
{
    CurrentDesign->palette = dpCyanDialog;
    EXPECT_EQ(CurrentDesign->Background->getColor(1), CurrentDesign->getColor(2));
    CurrentDesign->palette = dpBlueDialog;
    EXPECT_EQ(CurrentDesign->Background->getColor(1), CurrentDesign->getColor(1));
    EXPECT_FALSE(CurrentDesign->Background->options & ofSelectable);
}

TEST_F(DesignDialogTest, HelpContextFollowsTheMode)
{
    EXPECT_EQ(CurrentDesign->getHelpCtx(), 1);
    OrderingMode = true;
    EXPECT_EQ(CurrentDesign->getHelpCtx(), 186);
    OrderingMode = false;
    TryMode = true;
    EXPECT_EQ(CurrentDesign->getHelpCtx(), 200);
    TryMode = false;
}

TEST_F(DesignDialogTest, ResizeByKeyboardStopsAtTenByThree)
{
    term->pushKey(kbCtrlF5);
    for (int i = 0; i < 70; ++i) term->pushKey(kbLeft, kbShift);
    for (int i = 0; i < 30; ++i) term->pushKey(kbUp, kbShift);
    term->pushKey(kbEnter);
    run();
    EXPECT_EQ(CurrentDesign->size, TPoint(10, 3));
    // The position indicator keeps its place at the bottom right.
    EXPECT_EQ(CurrentDesign->PosIndicator->origin, TPoint(-4, 2));
}

TEST_F(DesignDialogTest, MoveByKeyboardAndEscRestores)
{
    term->pushKey(kbCtrlF5);
    term->pushKey(kbRight);
    term->pushKey(kbRight);
    term->pushKey(kbDown);
    term->pushKey(kbEnter);
    run();
    EXPECT_EQ(CurrentDesign->origin, TPoint(12, 3));
    term->pushKey(kbCtrlF5);
    term->pushKey(kbLeft);
    term->pushKey(kbEsc);
    run();
    EXPECT_EQ(CurrentDesign->origin, TPoint(12, 3));
}

TEST_F(DesignDialogTest, ZoomFillsTheDesktopAndRestores)
{
    term->pushKey(kbF5);
    run();
    EXPECT_EQ(CurrentDesign->getBounds(), TRect(0, 0, 80, 23));
    // The background follows the dialog's size.
    EXPECT_EQ(CurrentDesign->Background->size, TPoint(78, 21));
    term->pushKey(kbF5);
    run();
    EXPECT_EQ(CurrentDesign->getBounds(), TRect(10, 2, 70, 20));
}

TEST_F(DesignDialogTest, MouseDragsTheTitleBarWhileRepeatEventsArrive)
{
    // Press on the top frame (screen row 3), hold while time passes so that
    // evMouseAuto events come in between, move, release.
    term->pushMouse({40, 3}, mbLeftButton);
    term->pushDelay(200);
    term->pushMouse({35, 5}, mbLeftButton);
    term->pushDelay(200);
    term->pushMouse({30, 6}, mbLeftButton);
    term->pushDelay(120);
    term->pushMouse({30, 6}, 0);
    run();
    EXPECT_EQ(CurrentDesign->origin, TPoint(0, 5));
}

TEST_F(DesignDialogTest, MouseOnTheCornerResizes)
{
    // Bottom right corner of the frame: screen (69, 20).
    term->pushMouse({69, 20}, mbLeftButton);
    term->pushMouse({59, 15}, mbLeftButton);
    term->pushMouse({59, 15}, 0);
    run();
    EXPECT_EQ(CurrentDesign->size, TPoint(50, 13));
}

TEST_F(DesignDialogTest, EditCommandsFollowTheSelectionSize)
{
    TView a(TRect(0, 0, 1, 1)), b(TRect(0, 0, 1, 1));
    SelectionList.Insert(&a);
    SelectionList.Insert(&b);
    term->pushKey(kbRight); // any event reaches the design dialog's command update
    run();
    EXPECT_FALSE(TView::commandEnabled(cmEditSelected));
    EXPECT_FALSE(TView::commandEnabled(cmAddLabel));
    SelectionList.Clear();
}

TEST_F(DesignDialogTest, PositionIndicatorSwitchesBetweenDialogAndDesktop)
{
    term->pushMouse({30, 8}, 0);
    run();
    // Inside: dialog coordinates (30-10, 8-1-2), dialog entry 8 (label highlight).
    EXPECT_EQ(term->rowText(20, 56, 11), " X:20 Y: 5 ");
    EXPECT_EQ(term->attrAt(57, 20), CurrentDesign->getColor(8));
    term->pushMouse({5, 8}, 0);
    run();
    EXPECT_EQ(term->rowText(20, 56, 11), " X: 5 Y: 7 ");
    EXPECT_EQ(term->attrAt(57, 20), CurrentDesign->getColor(7));
    // Try mode hides it; the first movement afterwards shows it again.
    TryMode = true;
    run();
    EXPECT_FALSE(CurrentDesign->PosIndicator->state & sfVisible);
    TryMode = false;
    term->pushMouse({6, 8}, 0);
    run();
    EXPECT_TRUE(CurrentDesign->PosIndicator->state & sfVisible);
}

TEST_F(DesignDialogTest, PositionIndicatorIsNotAmongTheSubViewsBehindControls)
{
    // Frame at the back, the indicator right in front of it, the background in front of both.
    TView* last = CurrentDesign->last;
    EXPECT_EQ(last, static_cast<TView*>(CurrentDesign->frame));
    EXPECT_EQ(last->prev(), static_cast<TView*>(CurrentDesign->PosIndicator));
    EXPECT_EQ(CurrentDesign->first(), static_cast<TView*>(CurrentDesign->Background));
}

}
