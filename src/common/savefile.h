// Saving a file of the designer: as a whole or not at all, with the backup
// when one is wanted, and a message naming the file and the reason when it
// fails. Every writer of the designer (design files, scripts, sources,
// resource files) calls SaveFile with a function that writes the contents on
// the stream it is given; the configuration, which reports its own message,
// calls writeFileSafely (tv/stream/safefile.h) directly.
#pragma once
#include <functional>
#include <string>

class TStream;

// The backup of a file: the same directory and base name with ".BKP"; empty
// for a file that is itself a ".BKP" (it gets no backup).
std::string BackupFileName(const std::string& name);

// Writes Name through Contents (see writeFileSafely); with Backup an existing
// Name is kept as its ".BKP" first. On failure shows an error box such as
// "Cannot write plan.DLG: no space left on device" with the "Stream Error"
// codes, leaves every file as it was, and returns false.
bool SaveFile(const std::string& name, bool backup, const std::function<void(TStream&)>& contents);
