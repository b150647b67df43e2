// The dialog of a script as Turbo Vision objects, the way the generated code
// builds it: the dialog with its settings, then every control in tab order
// with its scroll bars before it and its history and labels after it.
// Settings are those of the script; a Pascal dialog keeps the ofVersion bits
// its classes' constructors give, a C++ one has none. Static text lines end
// with CR in Pascal and LF in C++, as each language's TStaticText expects.
#pragma once
#include "script/scriptmodel.h"

#include <vector>

class TDialog;
class TView;

namespace resource {

enum class TLanguage { pascal, cpp };

// A new dialog (the caller owns it). With Views, Views[i] is the view made
// for the script's control i (its history and scroll bars are not listed).
TDialog* BuildDialog(const script::TScript& script, TLanguage language, std::vector<TView*>* views = nullptr);

} // namespace resource
