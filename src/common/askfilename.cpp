/*
 * Runs a file dialog for a name to write, adds the default extension, and in modes 2 and 3 asks
 * before replacing an existing file. Name is changed only when true is returned.
 */
#include "common/askfilename.h"

#include "common/files.h"
#include "tv/app/program.h"
#include "tv/dialogs/filedialog.h"
#include "tv/dialogs/msgbox.h"
#include "tv/views/desktop.h"

bool AskFileName(const std::string& ext, const std::string& title, int mode, uchar historyId, std::string& name)
{
    TProgram* app = TProgram::application;
    auto* dialog = new TFileDialog(name, title, "~N~ame", fdOKButton, historyId);
    // When validView rejects the dialog, it is never run and false is returned.
    if (!app->validView(dialog)) return false;
    ushort result = TProgram::deskTop->execView(dialog);
    // Any other result, such as Cancel, leaves name untouched.
    if (result != cmFileOpen && result != cmOK) {
        TObject::destroy(dialog);
        return false;
    }
    std::string entered;
    dialog->getFileName(entered);
    TObject::destroy(dialog);
    // Only the first four characters of ext are used as the default extension.
    DefaultExtension(ext.substr(0, 4), entered);
    if ((mode == 2 || mode == 3) && FileExists(entered) &&
        messageBox(entered + " exists--Overwrite?", mfWarning | mfYesButton | mfNoButton) != cmYes)
        return false;
    name = entered;
    return true;
}
