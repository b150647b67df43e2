// The machinery every Add/Edit dialog of a control shares: running the
// dialog on the control's record, placing a new control, and the last steps
// of adding or editing one.
#pragma once
#include "controls/recordfields.h"
#include "tv/base/point.h"
#include "tv/base/types.h"
#include "tv/views/viewconst.h"

#include <cstddef>
#include <string_view>
#include <vector>

class TDialog;
class TGroup;
class TView;

// Runs an Add/Edit dialog on Rec: checks memory (the low-memory message),
// checks that the dialog exchanges exactly RecSize bytes, puts Rec in, asks
// the dialog's valid(cmValid) (where it may set itself up by its data), executes the dialog on the desktop and, on OK, takes Rec back. The dialog
// is disposed. Returns the command it ended with (cmCancel when it did not run).
ushort RunControlDialog(TDialog* dialog, void* rec, std::size_t recSize);

template <class Data>
ushort RunControlDialog(TDialog* dialog, Data& data)
{
    return RunControlDialog(dialog, &data, sizeof data);
}

// Runs the dialog on a control's record and extra strings (a
// TDialogData<Record>); true, and the record the dialog's, on OK.
template <class Record>
bool RunRecordDialog(TDialog* dialog, Record& rec, TExtras& extras)
{
    TDialogData<Record> data{rec, &extras};
    if (RunControlDialog(dialog, data) != cmOK) return false;
    rec = data.Rec;
    return true;
}

// Puts a new control into the bottom right corner of the design dialog:
// origin (max(1, width - size.x - 1), max(1, height - size.y - 1)).
void PlaceNewControl(TGroup* design, TView* v);

// After an edit was applied: centres the control anew where its options
// ask for it, shows and focuses it, makes it the only selection, redraws
// the design and marks it modified.
void FinishEdit(TView* v);

// After a new control's dialog ended with OK: places it (then moves it by
// Shift), inserts it in front of all controls, focuses it, makes it the only
// selection, redraws the design and marks it modified.
void FinishAdd(TGroup* design, TView* v, TPoint shift = {});

// The same for a control already placed, with the views made for it (its
// label, its history), which are inserted in front of it and join the
// selection.
void FinishAddWith(TGroup* design, TView* v, const std::vector<TView*>& companions);

// After a new control was added: when Text is not empty, a label with it is
// made for the control, inserted into its owner and added to the selection;
// the design is redrawn.
void AddNewLabel(TView* control, std::string_view text);
