// Commands and options of the file and change-directory dialogs.
#pragma once
#include "tv/base/types.h"

// Results and internal messages of the file dialog.
const ushort cmFileOpen = 800, cmFileReplace = 801, cmFileClear = 802, cmFileInit = 803,
             cmChangeDir = 804, cmRevert = 805, cmFileFocused = 806, cmFileDoubleClicked = 807;

// TFileDialog options.
const ushort fdOKButton = 0x0001, fdOpenButton = 0x0002, fdReplaceButton = 0x0004, fdClearButton = 0x0008,
             fdHelpButton = 0x0010, fdNoLoadDir = 0x0100;

// TChDirDialog options.
const ushort cdNormal = 0x0000, cdNoLoadDir = 0x0001, cdHelpButton = 0x0002;
