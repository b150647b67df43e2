// Writing a file as a whole or not at all.
//
// writeFileSafely writes the new contents to a temporary file in the target's
// directory, flushes and syncs it, keeps the existing file as the backup when
// one is asked for, and only then renames the temporary file over the target.
// Whatever fails, the temporary file is removed and the target and the backup
// are left as they were (one exception: when the very last rename fails after
// a backup was made, the backup already holds the target's contents). Every
// file the designer writes goes through it: design files, the configuration,
// scripts, sources and resource files.
#pragma once
#include "tv/stream/status.h"

#include <functional>
#include <string>

class TStream;

// The step a safe write stopped at.
enum class TSafeWriteStep {
    none,    // nothing failed
    create,  // the target cannot be written, or the temporary file not made
    write,   // writing, flushing or syncing the temporary file
    backup,  // keeping the existing file as the backup
    replace  // renaming the temporary file over the target
};

struct TSafeWriteResult {
    TSafeWriteStep step = TSafeWriteStep::none;
    int status = stOk; // the stream status of the failure (stInitError, stWriteError, stPutError ...)
    int errorInfo = 0; // the system error number, when there is one
    std::string fileName; // the file the failure is about: the target, or the backup
    bool ok() const { return step == TSafeWriteStep::none; }
    explicit operator bool() const { return ok(); }
};

// Writes Name through Contents, which writes the whole file on the stream it
// is given (the stream's status tells whether that worked). A symbolic link is
// followed: the file it points to is replaced. An existing target keeps its
// permission bits and, where the system allows, its owner; a target the user
// may not write is refused (stInitError, EACCES) rather than replaced. With a
// non-empty BackupName, an existing target is kept under that name first (a
// hard link, or a copy where links are not possible); an older backup is
// replaced.
TSafeWriteResult writeFileSafely(const std::string& name, const std::string& backupName,
                                 const std::function<void(TStream&)>& contents);
