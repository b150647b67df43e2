/*
 * Lets a radio cluster decide whether a cluster of flag boxes can be used. Item 0 greys all the
 * boxes and resets their value, and item 1 enables them; a click and a cursor move both apply
 * this.
 */
#include "editors/flagclusters.h"

#include "common/language.h"

ushort TFlagCheckBoxes::getHelpCtx() { return helpCtx; }

void EnableFlagBoxes(TCluster& boxes, bool enable)
{
    // All boxes are switched first; with a non-Pascal target, the validate box is then disabled
    // again if the cluster has that many items.
    boxes.setButtonState(0xFFFFFFFFu, enable);
    if (enable && !TargetLanguagePascal && boxes.itemCount() > validateBoxItem)
        boxes.setButtonState(1u << validateBoxItem, false);
}

TModeRadioButtons::TModeRadioButtons(const TRect& bounds, TSItem* aStrings, TCluster* aBoxes, ushort aDefValue)
    : TRadioButtons(bounds, aStrings), boxes(aBoxes), defValue(aDefValue)
{
}

void TModeRadioButtons::press(int item)
{
    TRadioButtons::press(item);
    applyMode(item);
}

void TModeRadioButtons::movedTo(int item)
{
    TRadioButtons::movedTo(item);
    applyMode(item);
}

void TModeRadioButtons::applyMode(int item)
{
    if (!boxes) return;
    if (item == 0) {
        EnableFlagBoxes(*boxes, false);
        // Item 0 also resets the flags to defValue; item 1 keeps the current value; other items
        // only redraw.
        boxes->value = defValue;
    } else if (item == 1) {
        EnableFlagBoxes(*boxes, true);
    }
    boxes->drawView();
}
