/*
 * Builds the shared parts of the Add/Edit dialogs by inserting views into a given dialog at fixed
 * bounds, each helper in a set order. InsertField and AddNumberWithPicker are the base steps;
 * AddLabelAndSize and AddHelpContextRow combine them into the groups that several dialogs repeat.
 */
#include "controls/dialogparts.h"

#include "common/literalinput.h"
#include "common/namelist.h"
#include "controls/namepicker.h"
#include "editors/extrabutton.h"
#include "editors/optionsbutton.h"
#include "runtime/inputlong.h"
#include "tv/controls/button.h"
#include "tv/controls/label.h"
#include "tv/views/dialog.h"

TView* InsertField(TDialog* d, TView* field, ushort hc, std::string_view labelText, const TRect& labelBounds)
{
    field->helpCtx = hc;
    d->insert(field);
    // The label goes in after its field and is bound to it, so it never comes before the field it
    // names.
    if (!labelText.empty()) d->insert(new TLabel(labelBounds, labelText, field));
    return field;
}

TInputLong* AddNumberWithPicker(TDialog* d, TInputLine* nameField, const TRect& valueBounds, ushort hc,
                                TPoint pickerOrigin, TNameList* names, const TRect& valueLabelBounds,
                                ushort inputFlags, std::string_view valueLabel)
{
    // 0 to 65535 covers every ushort value, and five digits are enough to hold 65535.
    auto* value = new TInputLong(valueBounds, 5, 0, 65535, inputFlags);
    value->helpCtx = hc;
    d->insert(value);
    d->insert(new TNamePicker(TRect(pickerOrigin.x, pickerOrigin.y, pickerOrigin.x + 3, pickerOrigin.y + 1),
                              nameField, value, names));
    d->insert(new TLabel(valueLabelBounds, valueLabel, value));
    return value;
}

void AddOptionsAndExtra(TDialog* d, const TRect& optionsBounds, const TRect& extraBounds, ushort defOptions,
                        ushort defEventMask)
{
    auto* options = new TOptionsButton(optionsBounds, defOptions, defEventMask);
    options->helpCtx = hcOptionsButton;
    d->insert(options);
    auto* extra = new TExtraButton(extraBounds);
    extra->helpCtx = hcExtraButton;
    d->insert(extra);
}

void AddOkCancel(TDialog* d, const TRect& okBounds, const TRect& cancelBounds)
{
    d->insert(new TButton(okBounds, "O~k~", cmOK, bfDefault));
    d->insert(new TButton(cancelBounds, "Cancel", cmCancel, bfNormal));
}

void AddLabelAndSize(TDialog* d)
{
    AddField(d, new TLiteralInputLine(TRect(3, 2, 45, 3), 80), hcLabelField, "~L~abel", TRect(3, 1, 9, 2));
    // With ilBlankEqZero, an empty Width or Height field reads as 0 instead of failing.
    AddField(d, new TInputLong(TRect(17, 4, 25, 5), 6, 0, 80, ilBlankEqZero), hcNoContext, "Field ~W~idth",
             TRect(3, 4, 15, 5));
    AddField(d, new TInputLong(TRect(17, 5, 25, 6), 6, 0, 50, ilBlankEqZero), hcNoContext, "Field ~H~eight",
             TRect(3, 5, 16, 6));
}

void AddHelpContextRow(TDialog* d, int row)
{
    auto* helpName = AddField(d, new TInputLine(TRect(3, row, 29, row + 1), 24), hcHelpCtxField, "Help ~C~ontext",
                              TRect(3, row - 1, 16, row));
    // The number field continues the same row at columns 30 to 36, with its picker at column 37.
    // ilBlankEqZero takes the place of the default ilHex, so the help context is entered in
    // decimal and an empty field means 0.
    AddNumberWithPicker(d, helpName, TRect(30, row, 37, row + 1), hcHelpCtxField, TPoint{37, row}, HelpCtxNames,
                        TRect(29, row - 1, 35, row), ilBlankEqZero);
}
