// The file dialog for a file to be written, with the overwrite question.
#pragma once
#include "tv/base/types.h"

#include <string>

// Modes: 0 no question and no backup; 1 backup of an existing file; 2 ask
// before overwriting; 3 ask, then back up. Nothing is changed on disk here:
// the writer makes the backup when it writes the file (SaveFile with
// KeepsBackup(mode)), so that a failed write leaves the old file in place.
bool AskFileName(const std::string& ext, const std::string& title, int mode, uchar historyId, std::string& name);

// Whether a file asked for in this mode gets a backup when it is written.
inline bool KeepsBackup(int mode) { return mode == 1 || mode == 3; }
