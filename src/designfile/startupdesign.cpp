#include "designfile/startupdesign.h"

#include "designstate/designstate.h"
#include "common/messages.h"
#include "design/designdialog.h"
#include "designstate/selection.h"
#include "designfile/loaddesign.h"
#include "designfile/readdesign.h"
#include "tv/dialogs/msgbox.h"
#include "tv/views/viewconst.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The name as given when it is a file, else in the program's directory; empty
// when neither.
std::string searchDesign(const std::string& name)
{
    std::error_code ec;
    if (fs::is_regular_file(name, ec)) return name;
    if (ProgramDir.empty() || fs::path(name).is_absolute()) return {};
    const std::string inProgramDir = (fs::path(ProgramDir) / name).string();
    if (fs::is_regular_file(inProgramDir, ec)) return inProgramDir;
    return {};
}

// Creates the file and erases it again: tells whether the name can be written.
bool canCreate(const std::string& name)
{
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(name.c_str());
    return true;
}
} // namespace

TDesignDialog* OpenStartupDesign(const std::string& param)
{
    std::string name = param;
    if (fs::path(name).extension().empty()) name += ".DLG";
    CurrentFileName = name.substr(0, maxFileNameLength);

    const std::string found = searchDesign(name);
    if (!found.empty()) {
        TDesignReadResult result;
        TDesignDialog* loaded = ReadDesignFile(found, true, &result);
        if (loaded) {
            CurrentFileName = found.substr(0, maxFileNameLength);
            FitScreenToDesign(loaded);
            SelectionList.SelectOnly(loaded->current);
        } else if (result == TDesignReadResult::notReadable) {
            // Not a design: the name is dropped (after a stream error it stays).
            CurrentFileName.clear();
        }
        return loaded;
    }

    std::error_code ec;
    std::string full = fs::absolute(name, ec).lexically_normal().string();
    if (ec) full = name;
    if (!canCreate(full)) {
        ShowError("Invalid filename, drive, or other disk problem--" + full);
        CurrentFileName.clear();
        return nullptr;
    }
    CurrentFileName = full.substr(0, maxFileNameLength);
    if (messageBox("New file " + full, mfWarning | mfOKCancel) != cmOK) CurrentFileName.clear();
    return nullptr;
}
