/*
 * Ties the configuration record to the program at start-up, in the Configuration dialog and when
 * that dialog is accepted. Each path sets TargetLanguagePascal from the record, with Language 0
 * meaning Pascal.
 */
#include "app/config.h"

#include "app/configdialog.h"
#include "common/commands.h"
#include "common/language.h"
#include "designstate/availability.h"
#include "tv/app/program.h"
#include "tv/dialogs/msgbox.h"
#include "tv/views/desktop.h"

// ---------------------------------------------------------------- start-up and dialog

void LoadConfiguration()
{
    std::string name = FindConfigurationFile();
    // When there is no file, or it cannot be read, the user fills the record in the dialog.
    if (name.empty() || !ReadConfigurationFile(name)) RunConfigurationDialog();
    TargetLanguagePascal = ConfigRecord.Language == 0;
}

void RunConfigurationDialog() { TProgram::application->executeDialog(new TConfigDialog, &ConfigRecord); }

void AcceptConfiguration(const TConfigRecord& rec)
{
    TargetLanguagePascal = rec.Language == 0;
    if (messageBox(std::string("Save configuration to startup file (") + ConfigFileName + ")?",
                   mfConfirmation | mfYesButton | mfNoButton) == cmYes)
        WriteConfiguration(rec);
    // The multi-state check boxes command is only enabled with Pascal as the target.
    if (TargetLanguagePascal)
        EnableBuiltCommand(cmAddMultiCheckBoxes);
    else
        TView::disableCommand(cmAddMultiCheckBoxes);
    message(TProgram::deskTop, evBroadcast, cmLanguageChanged, nullptr);
}
