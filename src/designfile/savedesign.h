// Saving the design: Save and Save As.
#pragma once
#include "tv/base/types.h"

#include <string>

// Writes the current design dialog and the field counter to Name as a
// version 3 design file. False, after the "Stream Error" box, when the
// stream failed.
bool WriteDesignFile(const std::string& name);

// cmSave or cmSaveAs. Save As, and Save of an unnamed design, ask for the
// name (overwrite question and backup included) and make it the current file
// name; Save of a named design backs up the existing file first. True when
// the file was written; the modified flag is then cleared.
bool SaveDesign(ushort command);
