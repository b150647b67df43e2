// The dialog of a script as Turbo Vision objects, the way the generated code
// builds it: the dialog with its settings, then every control in tab order
// with its scroll bars before it and its history and labels after it.
// Settings are those of the script; a Pascal dialog keeps the ofVersion bits
// its classes' constructors give, a C++ one has none. Static text lines end
// with CR in Pascal and LF in C++, as each language's TStaticText expects.
#pragma once
#include "script/scriptmodel.h"

class TDialog;

namespace resource {

enum class TLanguage { pascal, cpp };

// A new dialog (the caller owns it).
TDialog* BuildDialog(const script::TScript& script, TLanguage language);

} // namespace resource
