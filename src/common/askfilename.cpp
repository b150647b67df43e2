#include "common/askfilename.h"

#include "common/files.h"
#include "common/strings.h"
#include "tv/app/program.h"
#include "tv/dialogs/filedialog.h"
#include "tv/dialogs/msgbox.h"
#include "tv/views/desktop.h"

#include <cstdio>
#include <filesystem>

void MakeBackup(const std::string& name)
{
    std::filesystem::path p(name);
    if (SameText(p.extension().string(), ".BKP")) return;
    std::filesystem::path backup = p.parent_path() / (p.stem().string() + ".BKP");
    std::remove(backup.c_str());
    std::rename(p.c_str(), backup.c_str());
}

bool AskFileName(const std::string& ext, const std::string& title, int mode, uchar historyId, std::string& name)
{
    TProgram* app = TProgram::application;
    auto* dialog = new TFileDialog(name, title, "~N~ame", fdOKButton, historyId);
    if (!app->validView(dialog)) return false;
    ushort result = TProgram::deskTop->execView(dialog);
    if (result != cmFileOpen && result != cmOK) {
        TObject::destroy(dialog);
        return false;
    }
    dialog->getFileName(name);
    TObject::destroy(dialog);
    DefaultExtension(ext.substr(0, 4), name);
    if (FileExists(name)) {
        if (mode == 2 || mode == 3) {
            if (messageBox(name + " exists--Overwrite?", mfWarning | mfYesButton | mfNoButton) != cmYes) return false;
        }
        if (mode == 1 || mode == 3) MakeBackup(name);
    }
    return true;
}
