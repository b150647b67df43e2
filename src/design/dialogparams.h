// The "Edit Dialog" dialog, which edits the design dialog's own attributes,
// and the small "Resource key string" dialog used by the resource writer.
#pragma once
#include "design/dialogattributes.h"

#include <string>

class TDesignDialog;
class TDialog;

// The Edit Dialog's data record: the attribute block as it is, then a
// pointer to the extra strings the Extra button edits in place.
#pragma pack(push, 1)
struct TEditDialogRecord {
    TDialogAttrBlock Block;
    TExtras* Extras;
};
#pragma pack(pop)
static_assert(offsetof(TEditDialogRecord, Block) == 0);
static_assert(offsetof(TEditDialogRecord, Extras) == sizeof(TDialogAttrBlock));

// A new "Edit Dialog" dialog; its data record is a TEditDialogRecord.
TDialog* NewEditDialogDialog();

// Runs "Edit Dialog" for Design. On OK the design takes the new title,
// colour and Options, is re-inserted into the desktop (so centring options
// act on it) and redrawn, and the design counts as modified.
void EditDialogParameters(TDesignDialog* design);

// A new "Resource key string" dialog; its data record is one short string
// of 25 characters.
TDialog* NewResourceKeyDialog();

// Lets the user edit Key; true (and Key changed) when the dialog ended with OK.
bool EditResourceKey(std::string& key);
