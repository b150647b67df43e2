// Help-context names of the design: loading them from a file of the user's
// program and resolving the design's names to their numbers.
#pragma once
#include <string>

// Sends cmResolveHelpCtx to the current design: every control and the dialog
// take the number of their help-context name when the name list has it.
void ResolveDesignHelpCtx();
// Reads the help-context names of a file (asking for it when name is empty)
// and, when that worked, resolves the design's names with them and tells in a
// flash message how many names were read.
void LoadHelpCtxNames(const std::string& name);
