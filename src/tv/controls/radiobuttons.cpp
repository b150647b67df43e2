/*
 * Radio buttons keep the chosen item's index in value; pressing or moving to an item chooses it.
 */
#include "tv/controls/radiobuttons.h"

void TRadioButtons::draw() { drawBox(" ( ) ", '\x07'); }

bool TRadioButtons::mark(int item) { return static_cast<uint32>(item) == value; }

void TRadioButtons::movedTo(int item) { value = static_cast<uint32>(item); }

void TRadioButtons::press(int item) { value = static_cast<uint32>(item); }

void TRadioButtons::setData(void* rec)
{
    TCluster::setData(rec);
    // The selection follows value only when it is a valid index.
    if (value < static_cast<uint32>(itemCount())) sel = static_cast<int>(value);
    drawView();
}
