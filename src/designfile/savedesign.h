// Saving the design: Save and Save As.
#pragma once
#include "tv/base/types.h"

#include <string>

// Writes the current design dialog and the field counter to Name as a
// version 3 design file, as a whole or not at all (SaveFile); with Backup an
// existing Name is kept as its ".BKP". False, after an error box naming the
// file and the reason, when it failed; every file is then as it was.
bool WriteDesignFile(const std::string& name, bool backup = false);

// cmSave or cmSaveAs. Save As, and Save of an unnamed design, ask for the
// name (with the overwrite question); the file is then written with its
// backup and, only when that worked, the name becomes the current file name
// and the modified flag is cleared. A failed save keeps the previous name.
bool SaveDesign(ushort command);
