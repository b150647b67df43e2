/*
 * Writes the current design's script either to a file the user names or, for the Screen
 * destination, to a private temporary file that is shown and then removed. It also gives the
 * default name offered for any output file made from a design.
 */
#include "output/scriptcommand.h"

#include "common/askfilename.h"
#include "common/messages.h"
#include "common/streamerror.h"
#include "design/designdialog.h"
#include "designstate/designstate.h"
#include "designstate/indicators.h"
#include "output/scriptfile.h"
#include "output/sourcedestination.h"
#include "output/sourcewindow.h"
#include "tv/controls/histlist.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

std::string DefaultOutputName(const std::string& designName, const std::string& ext)
{
    // An unnamed design gets a wildcard, so "SCP" gives "*.SCP".
    if (designName.empty()) return "*." + ext;
    // "forms/entry.des" with "CPP" becomes "forms/entry.CPP"; the directory is kept.
    return fs::path(designName).replace_extension("." + ext).string();
}

void ShowScriptOnScreen()
{
    std::error_code ec;
    fs::path dir = fs::temp_directory_path(ec);
    if (ec) dir = "/tmp";
    std::string name = (dir / "talvex-XXXXXX.SCP").string();
    // mkstemps replaces XXXXXX with unique characters, keeps the 4-character ".SCP" suffix and
    // creates the file exclusively; on failure errno holds the reason.
    const int fd = ::mkstemps(name.data(), 4);
    if (fd < 0) {
        ShowError("Error writing " + name + ": " + SystemErrorText(errno));
        return;
    }
    ::close(fd);
    if (WriteScriptFile(name, *CurrentDesign)) ShowSourceWindow(name);
    ::unlink(name.c_str());
}

void WriteScriptCommand()
{
    TDesignDialog* design = CurrentDesign;
    if (!design || design->Controls().empty()) return;
    switch (AskSourceDestination()) {
    case TSourceDestination::cancel:
        return;
    case TSourceDestination::file: {
        std::string name = DefaultScriptName(CurrentFileName);
        if (!AskFileName("SCP", "Save script file as", 2, ScriptFileHistory, name)) return;
        historyAdd(ScriptFileHistory, name);
        FlashMessage("Writing " + name);
        WriteScriptFile(name, *design);
        return;
    }
    case TSourceDestination::screen:
        ShowScriptOnScreen();
        return;
    }
}
