#include "common/helpctxfile.h"

#include "common/files.h"
#include "common/language.h"
#include "common/messages.h"
#include "common/namelist.h"
#include "common/strings.h"
#include "common/valword.h"
#include "tv/app/program.h"
#include "tv/dialogs/filedialog.h"
#include "tv/views/desktop.h"

#include <fstream>
#include <string_view>

namespace {

// Lines are read as the run time reads them into a 255-character string.
constexpr std::size_t maxLineLength = 255;
constexpr uchar helpCtxFileHistory = 101;

// Asks for the file; false when the user cancels.
bool askHelpCtxFileName(std::string& name)
{
    auto* dialog = new TFileDialog(TargetLanguagePascal ? "*.PAS" : "*.H", "Open a file", "~N~ame", fdOpenButton,
                                   helpCtxFileHistory);
    if (!TProgram::application->validView(dialog)) return false;
    const ushort result = TProgram::deskTop->execView(dialog);
    dialog->getFileName(name);
    TObject::destroy(dialog);
    if (result != cmFileOpen && result != cmOK) return false;
    DefaultExtension(TargetLanguagePascal ? "PAS" : "H", name);
    return true;
}

// Adds the name and value of one line when it has the form described in the
// header; positions are 1-based as in the rules.
void readLine(std::string_view line, bool cpp, TNameList& names)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq + 1 <= 2) return;
    const std::string name = TrimBlanks(line.substr(0, eq));
    const std::string_view rest = line.substr(eq + 1);
    std::size_t end = rest.find(';');
    if (cpp && end == std::string_view::npos) end = rest.find(',');
    if (end == std::string_view::npos || end + 1 <= 2) return;
    ushort value;
    if (!ValWord(TrimBlanks(rest.substr(0, end)), value)) return;
    names.Add(name, value);
}

} // namespace

bool LoadHelpCtxFile(std::string name)
{
    if (name.empty() && !askHelpCtxFileName(name)) return false;
    if (!FileExists(name)) {
        ShowError("Can't find " + name);
        return false;
    }
    std::ifstream file(name, std::ios::binary);
    TObject::destroy(HelpCtxNames);
    HelpCtxNames = NewHelpCtxNameList();
    bool failed = !file.is_open();
    const bool cpp = !TargetLanguagePascal;
    std::string line;
    while (!failed && std::getline(file, line)) {
        // A text line ends at LF or CR LF; a longer line keeps 255 characters.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > maxLineLength) line.resize(maxLineLength);
        readLine(line, cpp, *HelpCtxNames);
    }
    if (file.bad()) failed = true;
    if (failed) {
        ShowError("Problem reading " + name);
        return false;
    }
    return true;
}
