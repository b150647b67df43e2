// The design dialog's attribute record: the Edit Dialog data, the body of its
// design-file record and the source of its script lines. Packed, little-endian.
#pragma once
#include "common/extras.h"
#include "common/optionsrecord.h"
#include "common/shortstring.h"

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "records are stored as little-endian bytes");

#pragma pack(push, 1)
struct TDialogAttrBlock {
    TShortString<80> DlgTitle;     // copy of the title for the Edit Dialog dialog
    TShortString<80> FunctionName; // function that builds the dialog
    TShortString<25> DataRecName;  // data-record type
    TShortString<25> ClassName;    // pointer type or class of the dialog variable
    TShortString<25> ResourceKey;
    TShortString<25> HelpCtxName;
    std::int32_t HelpCtx = 0;
    std::uint16_t DlgMemoLength = 0;
    char DlgMemo[512] = {};
    std::uint16_t DlgPalette = 0;  // mirror of the window's Palette
    std::uint16_t WindowFlags = 0; // flags the generated dialog gets
    TOptionsRecord Options;
};
#pragma pack(pop)

static_assert(sizeof(TDialogAttrBlock) == 796);
static_assert(offsetof(TDialogAttrBlock, FunctionName) == 81);
static_assert(offsetof(TDialogAttrBlock, DataRecName) == 162);
static_assert(offsetof(TDialogAttrBlock, ClassName) == 188);
static_assert(offsetof(TDialogAttrBlock, ResourceKey) == 214);
static_assert(offsetof(TDialogAttrBlock, HelpCtxName) == 240);
static_assert(offsetof(TDialogAttrBlock, HelpCtx) == 266);
static_assert(offsetof(TDialogAttrBlock, DlgMemoLength) == 270);
static_assert(offsetof(TDialogAttrBlock, DlgPalette) == 784);
static_assert(offsetof(TDialogAttrBlock, WindowFlags) == 786);
static_assert(offsetof(TDialogAttrBlock, Options) == 788);

struct TDialogAttributes {
    TDialogAttrBlock Block;
    TExtras Extras;
};
