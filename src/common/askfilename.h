// The file dialog for a file to be written: overwrite question and backup.
#pragma once
#include "tv/base/types.h"

#include <string>

// Modes: 0 no question and no backup; 1 backup of an existing file; 2 ask
// before overwriting; 3 ask, then back up.
bool AskFileName(const std::string& ext, const std::string& title, int mode, uchar historyId, std::string& name);

// Renames an existing file to the same directory and base name with ".BKP"
// (an older backup is replaced); a file that is itself a ".BKP" is left alone.
void MakeBackup(const std::string& name);
