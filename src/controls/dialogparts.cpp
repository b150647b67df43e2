#include "controls/dialogparts.h"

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
    if (!labelText.empty()) d->insert(new TLabel(labelBounds, labelText, field));
    return field;
}

TInputLong* AddNumberWithPicker(TDialog* d, TInputLine* nameField, const TRect& valueBounds, ushort hc,
                                TPoint pickerOrigin, TNameList* names, const TRect& valueLabelBounds,
                                ushort inputFlags, std::string_view valueLabel)
{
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
