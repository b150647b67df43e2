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
    CurrentFileName = name;

    const std::string found = searchDesign(name);
    if (!found.empty()) {
        TDesignDialog* loaded = ReadDesignFile(found, true);
        if (loaded) {
            CurrentFileName = found;
            FitScreenToDesign(loaded);
            SelectionList.SelectOnly(loaded->current);
        } else {
            // A file that could not be read (not a design, damaged, cut short,
            // not readable for this user) must never be saved over with the
            // empty design that takes its place: the design stays unnamed.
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
    CurrentFileName = full;
    if (messageBox("New file " + full, mfWarning | mfOKCancel) != cmOK) CurrentFileName.clear();
    return nullptr;
}
