// The designer's command numbers (Turbo Vision's own cmQuit, cmMenu, cmHelp,
// cmClose, cmZoom, cmResize, cmNext come from tv/views/viewconst.h).
#pragma once
#include "tv/base/types.h"

// File
const ushort cmLoad = 170, cmMerge = 194, cmSave = 171, cmSaveAs = 172, cmNew = 174, cmChangeDirectory = 35,
             cmDosShell = 184;
// Add
const ushort cmAddStaticText = 153, cmAddInputLine = 154, cmAddInputLong = 187, cmAddButton = 158,
             cmAddCheckBoxes = 157, cmAddMultiCheckBoxes = 195, cmAddRadioButtons = 156, cmAddListBox = 155,
             cmAddMemo = 188, cmAddHScrollBar = 190, cmAddVScrollBar = 191, cmAddLabel = 162;
// Edit
const ushort cmDialogParameters = 173, cmEditSelected = 159, cmSelectAll = 192, cmDeleteSelected = 160;
// Edit: undo, redo and the clipboard (numbers no other command uses; cut,
// copy, paste and duplicate follow each other)
const ushort cmUndoChange = 230, cmRedoChange = 231, cmCutControls = 232, cmCopyControls = 233,
             cmPasteControls = 234, cmDuplicateControls = 235;
// Operations
const ushort cmTry = 166, cmOrder = 167, cmWriteSource1 = 198, cmWriteSource2 = 199, cmWriteResource = 169,
             cmWriteScriptFile = 197, cmLoadPascalResource = 1009;
// Options
const ushort cmLoadHelpCtxFile = 150, cmLines25 = 182, cmLines43 = 183, cmConfiguration = 200;
// Help
const ushort cmGeneralHelp = 1004, cmAbout = 151;
// Status line only
const ushort cmToggleToolbox = 1010;

// The design protocol between the application, the design dialog and its controls.
const ushort cmFindDependent = 163, cmBeginTry = 176, cmEndTry = 177, cmScrollBarRemoved = 181, cmFindLabel = 186,
             cmGetVarName = 1002, cmPaletteChanged = 1005, cmResolveHelpCtx = 1007, cmFindHistory = 1008,
             cmToolDropped = 1011, cmWriteScript = 1012, cmWriteLinkedScript = 1013, cmLanguageChanged = 1014,
             cmGetExtras = 1015;
// Sent to one pasted control (InfoPtr = the control): it takes fresh field
// names from the field counter.
const ushort cmNewFieldNames = 1030;

// Help context that marks items without a help topic.
const ushort hcNoTopic = 174;
// Help contexts of the design dialog's modes.
const ushort hcOrderingMode = 186, hcTryMode = 200;
// Help context of the Tools window.
const ushort hcToolsWindow = 119;
// Help contexts of the Edit menu's undo, redo and clipboard items.
const ushort hcUndoChange = 120, hcRedoChange = 121, hcCutControls = 122, hcCopyControls = 123,
             hcPasteControls = 124, hcDuplicateControls = 125;
