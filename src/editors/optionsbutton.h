// TOptionsButton: the "~O~ptions" button of the Add/Edit dialogs. Its data
// record is one TOptionsRecord; pressing it edits that record in the
// "Option and Eventmask Selections" dialog. It sends no command.
#pragma once
#include "common/optionsrecord.h"
#include "tv/controls/button.h"

class TCheckBoxes;

class TOptionsButton : public TButton {
public:
    TOptionsButton(const TRect& bounds, ushort defOptions, ushort defEventMask);

    ushort dataSize() override;
    void getData(void* rec) override;
    void setData(void* rec) override;
    void press() override;

    TOptionsRecord data;
    ushort defOptions;
    // The default event mask in the packed form the check boxes hold.
    ushort defMaskPacked;
    // The check boxes while the dialog is open, else nullptr.
    TCheckBoxes* optionBoxes = nullptr;
    TCheckBoxes* maskBoxes = nullptr;
};
