/*
 * Runs the file dialog modally and returns the typed name, with the DLG default extension applied.
 */
#include "designfile/designfiledialog.h"

#include "common/files.h"
#include "tv/app/program.h"
#include "tv/controls/histlist.h"
#include "tv/dialogs/filedialog.h"
#include "tv/views/desktop.h"

bool AskDesignFile(std::string_view title, bool remember, std::string& name)
{
    auto* dialog = new TFileDialog("*.DLG", title, "~N~ame", fdOpenButton, DesignFileHistory);
    if (!TProgram::application->validView(dialog)) return false;
    // The name is read after the dialog ends, whatever ended it.
    const ushort result = TProgram::deskTop->execView(dialog);
    dialog->getFileName(name);
    if (remember) historyAdd(DesignFileHistory, name);
    TObject::destroy(dialog);
    DefaultExtension("DLG", name);
    // Both endings count as a choice; any other ending gives false.
    return result == cmFileOpen || result == cmOK;
}
