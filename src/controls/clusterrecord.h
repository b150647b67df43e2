// The attribute records of check boxes, radio buttons and multi-state check
// boxes. A cluster's record is a head (label text and enable mask), the 16
// item slots, and a tail with the names, the layout and the options; the
// design-file record stores head and tail as raw bytes with the items as
// strings between them, and the Add/Edit dialog's data record holds head,
// one pointer per item slot, tail and the extras pointer.
#pragma once
#include "controls/itemslots.h"
#include "controls/recordfields.h"

#pragma pack(push, 1)
struct TClusterHead {
    TLabelText Label;  // the text of the cluster's label
    std::int32_t Mask; // bit i enables item i + 1; -1 enables all
};

// Check boxes and radio buttons.
struct TClusterTail {
    TShortName FieldName;
    TShortName TypeName; // "PCheckboxes" / "TCheckBoxes", "PRadioButtons" / "TRadioButtons"
    TShortName HelpCtxName;
    std::int32_t HelpCtx;
    TShortName VarName;
    std::int32_t Columns; // 1 to 9
    std::int32_t Width;   // 0: computed from the items
    TOptionsRecord Options;
};

// Multi-state check boxes: the same names and layout, then the state
// characters and the bits per box.
struct TMultiTail {
    TShortName FieldName;
    TShortName TypeName; // "PMultiCheckboxes" / "TMultiCheckboxes"
    TShortName HelpCtxName;
    std::int32_t HelpCtx;
    TShortName VarName;
    std::int32_t Columns;
    std::int32_t Width;
    TShortString<255> Characters; // one character per state, state 0 first
    std::int32_t BitsPerBox;      // 0: one bit, 1: eight, 2: four, 3: two
    TOptionsRecord Options;
};

template <class Tail>
struct TClusterDialogData {
    TClusterHead Head;
    std::string* Items[maxClusterItems];
    Tail Rec;
    TExtras* Extras;
};
#pragma pack(pop)
static_assert(sizeof(TClusterHead) == 85);
static_assert(sizeof(TClusterTail) == 120);
static_assert(sizeof(TMultiTail) == 380);

// What a design cluster keeps beside its Turbo Vision class.
template <class Tail>
struct TClusterAttributes {
    TClusterHead Head{};
    TItemSlots Items;
    Tail Rec{};
    TExtras Extras;
};

// The kinds' defaults of the options record.
const ushort clusterDefOptions = 0x1035, clusterDefEventMask = 0x0111;
