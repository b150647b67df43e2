// The "Source Destination" question: where a script or generated source goes.
#pragma once
#include "tv/base/types.h"

class TDialog;

enum class TSourceDestination { file, screen, cancel };

// Help context of the "Source Destination" dialog.
const ushort hcSourceDestination = 118;

// The dialog: "~F~ile" (cmOK, default), "~S~creen" (cmYes), "Cancel".
TDialog* NewSourceDestinationDialog();

// Runs the dialog: cmCancel (also Esc) is Cancel, cmOK File, anything else Screen.
TSourceDestination AskSourceDestination();
