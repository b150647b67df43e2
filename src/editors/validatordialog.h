// Running a validator's dialog on its record.
#pragma once
#include "tv/base/point.h"
#include "tv/base/types.h"

#include <cstddef>

class TDialog;

// Executes Dialog on the desktop with Rec as its data (taken back unless the
// dialog ends with cmCancel) and disposes it. A dialog whose data does not
// match the record is not run. Returns the command it ended with.
ushort RunValidatorDialog(TDialog* dialog, void* rec, std::size_t recSize);

template <class Record>
ushort RunValidatorDialog(TDialog* dialog, Record& rec)
{
    return RunValidatorDialog(dialog, &rec, sizeof rec);
}

// Inserts the type-name field ("~P~ointer Name" or "C~l~ass Name", 24
// characters) at Bounds with its label at LabelBounds.
void AddValidatorTypeName(TDialog* d, const TRect& bounds, const TRect& labelBounds);
