// The clusters of the options dialog.
//
// TFlagCheckBoxes: check boxes with one help context for the whole cluster.
// TModeRadioButtons: "Default" / "Select" governing a TFlagCheckBoxes:
// Default disables the boxes and shows the default value in them, Select
// enables them. Arrow keys change the choice exactly as a click does.
#pragma once
#include "tv/controls/checkboxes.h"
#include "tv/controls/radiobuttons.h"

class TFlagCheckBoxes : public TCheckBoxes {
public:
    using TCheckBoxes::TCheckBoxes;
    ushort getHelpCtx() override;
};

// Index of the "ofValidate" box of the Options boxes: in C++ mode it is never
// enabled (generated C++ dialogs take ofValidate as designed).
const int validateBoxItem = 10;

// Enables (sparing ofValidate in C++ mode) or disables all items of boxes.
void EnableFlagBoxes(TCluster& boxes, bool enable);

class TModeRadioButtons : public TRadioButtons {
public:
    TModeRadioButtons(const TRect& bounds, TSItem* aStrings, TCluster* aBoxes, ushort aDefValue);
    void press(int item) override;
    void movedTo(int item) override;

    TCluster* boxes;
    ushort defValue;

private:
    void applyMode(int item);
};
