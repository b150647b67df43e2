// Building blocks of the controls' Add/Edit dialogs. Each dialog is built in
// code with fixed bounds; its data-carrying controls are inserted in the
// order of the fields of the kind's attribute record.
#pragma once
#include "common/language.h"
#include "runtime/inputlong.h"
#include "tv/base/point.h"
#include "tv/base/types.h"

#include <string_view>

class TDialog;
class TNameList;
class TView;

// Help contexts of the fields the Add/Edit dialogs share.
const ushort hcFieldNameField = 31, hcHelpCtxField = 32, hcCommandField = 35, hcButtonTextField = 36,
             hcButtonWidthField = 37, hcLabelField = 50, hcVarNameField = 52, hcExtraButton = 53,
             hcOptionsButton = 54;

// Inserts Field with help context Hc and then its label (no label when
// LabelText is empty); returns Field.
template <class V>
V* AddField(TDialog* d, V* field, ushort hc, std::string_view labelText, const TRect& labelBounds);
TView* InsertField(TDialog* d, TView* field, ushort hc, std::string_view labelText, const TRect& labelBounds);

template <class V>
V* AddField(TDialog* d, V* field, ushort hc, std::string_view labelText, const TRect& labelBounds)
{
    InsertField(d, field, hc, labelText, labelBounds);
    return field;
}

// A name field with its number field: the number field (TInputLong, 5
// digits, 0 to 65535, with the input flags given), then the 3-column name
// picker at PickerOrigin over Names, then the number's label.
TInputLong* AddNumberWithPicker(TDialog* d, TInputLine* nameField, const TRect& valueBounds, ushort hc,
                                TPoint pickerOrigin, TNameList* names, const TRect& valueLabelBounds,
                                ushort inputFlags = ilHex, std::string_view valueLabel = "Value");

// The first fields of the list-box and memo dialogs: "~L~abel" (a text line
// of 80 characters taking control characters after Ctrl-P), "Field ~W~idth"
// (0 to 80) and "Field ~H~eight" (0 to 50), blank counting as 0.
void AddLabelAndSize(TDialog* d);

// "Help ~C~ontext" at Row (26 columns from column 3) with its number, picker
// and "Value" label right of it, as the list-box and memo dialogs have them.
void AddHelpContextRow(TDialog* d, int row);

// The Options and Extra buttons (data: the options record, then the extras).
void AddOptionsAndExtra(TDialog* d, const TRect& optionsBounds, const TRect& extraBounds, ushort defOptions,
                        ushort defEventMask);

// "O~k~" (cmOK, default) and "Cancel" buttons, inserted in that order.
void AddOkCancel(TDialog* d, const TRect& okBounds, const TRect& cancelBounds);
