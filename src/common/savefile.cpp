/*
 * Derives the .BKP name and hands the write to writeFileSafely, showing its failure text.
 */
#include "common/savefile.h"

#include "common/messages.h"
#include "common/streamerror.h"
#include "common/strings.h"
#include "tv/stream/safefile.h"

#include <filesystem>

std::string BackupFileName(const std::string& name)
{
    const std::filesystem::path p(name);
    // The comparison ignores case, so "plan.bkp" gets no backup either; the empty result means no
    // backup.
    if (SameText(p.extension().string(), ".BKP")) return {};
    // stem drops only the last extension: "dir/plan.DLG" gives "dir/plan.BKP".
    return (p.parent_path() / (p.stem().string() + ".BKP")).string();
}

bool SaveFile(const std::string& name, bool backup, const std::function<void(TStream&)>& contents)
{
    const TSafeWriteResult result = writeFileSafely(name, backup ? BackupFileName(name) : std::string(), contents);
    if (result.ok()) return true;
    ShowError(SaveErrorText(name, result));
    return false;
}
