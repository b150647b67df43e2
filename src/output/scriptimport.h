// A design built from a script: the shared script reader's model becomes the
// dialog's Turbo Vision objects (as the resource programs build them), those
// become design controls (as resource import converts them), and the names
// only a script holds (types, variables, fields, help contexts, commands,
// extra strings, the dialog's class, function, data record and key) are put
// back into the controls' records.
#pragma once
#include "script/scriptmodel.h"

class TDesignDialog;

// A new design (the caller owns it) for Script.
TDesignDialog* DesignFromScript(const script::TScript& script);
