// Help on request: F1 (cmHelp) and "General Help" show a page of the help
// file in a help window.
#pragma once
#include "tv/base/types.h"

#include <string>

// The help file's name.
inline constexpr const char* HelpFileName = "TALHLP.HLP";

// Where the help file is: the current directory, then the program's
// directory; empty when it is in neither.
std::string FindHelpFile();

struct TStreamFault;

// "Could not open help file NAME: why" and the stream codes.
std::string HelpFileErrorText(const std::string& name, const TStreamFault& fault);

// Shows help for the given context (the focused view's, or 1 for general
// help) unless the context is 0 or 174. Tells the user when the help file
// cannot be opened.
void ShowHelp(ushort context, bool general);
