// The configuration at start-up and in the "Configuration Information" dialog.
#pragma once
#include "designstate/configrecord.h"

// Start-up: reads the configuration file into ConfigRecord, reporting a wrong
// signature or a read error; when no usable file was read runs the
// Configuration dialog on the record. Sets the target language from the record.
void LoadConfiguration();
// The Configuration command: the dialog on ConfigRecord. Unless cancelled, the
// settings apply at once (target language, the multi-state check boxes
// command, cmLanguageChanged to the desktop) and the user is asked whether to
// save them.
void RunConfigurationDialog();
// What accepting the dialog does with its record: sets the target language,
// asks whether to save (and saves), enables or disables the multi-state check
// boxes command and broadcasts cmLanguageChanged to the desktop.
void AcceptConfiguration(const TConfigRecord& rec);
