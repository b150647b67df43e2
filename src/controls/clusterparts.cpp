/*
 * Pieces shared by the cluster kinds' design support: the common fields of their Add/Edit dialogs
 * laid out at a vertical offset, putting stored item texts into a view, the palette used while a
 * cluster shows selected, and the size bounds.
 */
#include "controls/clusterparts.h"

#include "common/literalinput.h"
#include "common/namelist.h"
#include "common/language.h"
#include "controls/dialogparts.h"
#include "controls/itemblock.h"
#include "tv/views/dialog.h"


namespace {
const ushort hcClusterWidth = 46;

TRect shifted(int ax, int ay, int bx, int by, int shift) { return TRect(ax, ay + shift, bx, by + shift); }
} // namespace

void AddClusterFields(TDialog* d, int shift, bool maskChangeable)
{
    // Every rectangle moves down by shift rows; e.g. with shift 2 the label input r(15, 2, 60, 3)
    // becomes TRect(15, 4, 60, 5).
    auto r = [shift](int ax, int ay, int bx, int by) { return shifted(ax, ay, bx, by, shift); };
    AddField(d, new TLiteralInputLine(r(15, 2, 60, 3), 80), hcLabelField, "~L~abel", r(7, 2, 13, 3));
    // The item block starts at row 5 + shift and receives maskChangeable unchanged.
    AddItemBlock(d, 5 + shift, maskChangeable);
    AddField(d, new TInputLine(r(37, 5, 63, 6), 24), hcFieldNameField, "~F~ield Name", r(36, 4, 47, 5));
    AddField(d, new TInputLine(r(37, 7, 63, 8), 24), hcTypeNameField, TypeNameLabel(), r(36, 6, 49, 7));
    auto* helpName =
        AddField(d, new TInputLine(r(37, 9, 63, 10), 24), hcHelpCtxField, "~H~elp Context", r(36, 8, 49, 9));
    // The picker's anchor is a TPoint, not a rectangle built by r, so the shift is added to its
    // row by hand.
    AddNumberWithPicker(d, helpName, r(56, 10, 63, 11), hcHelpCtxField, TPoint{63, 9 + shift}, HelpCtxNames,
                        r(49, 10, 55, 11), ilHex | ilBlankEqZero);
    AddField(d, new TInputLine(r(37, 12, 63, 13), 24), hcVarNameField, "~V~ariable Name", r(36, 11, 50, 12));
    AddField(d, new TInputLong(r(37, 14, 46, 15), 1, 1, 9, 0), hcNoContext, "~C~olumns", r(36, 13, 44, 14));
    AddField(d, new TInputLong(r(54, 14, 63, 15), 2, 0, 80, ilBlankEqZero), hcClusterWidth, "~W~idth",
             r(53, 13, 59, 14));
}

void ShowStoredItems(TCluster& view, TItemSlots items, std::int32_t mask)
{
    SetClusterStrings(view, items, CountItems(items));
    // The mask is stored bit for bit, so -1 becomes 0xFFFFFFFF and enables every item.
    view.enableMask = static_cast<std::uint32_t>(mask);
}

TPalette& ClusterPalette(const TView* v, TPalette& normal)
{
    static TPalette selected("\x21\x21\x21\x21\x21", 5);
    // The selected palette is built once and shared by every call.
    return ShowsSelected(v) ? selected : normal;
}

void ClusterSizeLimits(TPoint& min, TPoint& max)
{
    min = {4, 1};
    max = {132, 70};
}
