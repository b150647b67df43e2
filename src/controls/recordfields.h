// The field types that recur in the design controls' attribute records. A
// record is packed (no gaps, integers little-endian) and is at once the data
// record of the kind's Add/Edit dialog, the body of its design-file record
// and the source of its script lines:
//   short string   25 bytes  (length byte + 24 characters): names, texts
//   label text     81 bytes  (length byte + 80 characters)
//   integer         4 bytes  signed (TInputLong fields)
//   choice          2 bytes  word (check boxes, radio buttons)
//   options record  8 bytes  (TOptionsRecord)
//   extra strings   kept apart in a TExtras; the dialog's data record carries
//                   a TExtras* in their place (the Extra button's data).
#pragma once
#include "common/extras.h"
#include "common/optionsrecord.h"
#include "common/shortstring.h"

#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "records are stored as little-endian bytes");

using TShortName = TShortString<24>;
using TLabelText = TShortString<80>;
static_assert(sizeof(TShortName) == 25);
static_assert(sizeof(TLabelText) == 81);

// The dialog data of a kind with extra strings: its record followed by the
// address of the control's extra strings.
#pragma pack(push, 1)
template <class Record>
struct TDialogData {
    Record Rec;
    TExtras* Extras;
};
#pragma pack(pop)

// Option mode words of the options record.
const std::uint16_t omDefault = 0, omSelect = 1;

// An options record of a new control: modes Default and the kind's defaults.
inline TOptionsRecord DefaultOptionsRecord(std::uint16_t options, std::uint16_t eventMask)
{
    TOptionsRecord r;
    r.Options = options;
    r.EventMask = eventMask;
    return r;
}

// The options record of a control converted from a Turbo Vision object: its
// values, each mode Select exactly when the value differs from the default.
inline TOptionsRecord ConvertedOptionsRecord(std::uint16_t options, std::uint16_t eventMask, std::uint16_t defOptions,
                                             std::uint16_t defEventMask)
{
    TOptionsRecord r;
    r.OptionsMode = options != defOptions ? omSelect : omDefault;
    r.Options = options;
    r.EventMaskMode = eventMask != defEventMask ? omSelect : omDefault;
    r.EventMask = eventMask;
    return r;
}
