// Commands, update flags and dialog codes of the text editor.
#pragma once
#include "tv/base/types.h"

// Commands an editor answers besides cmCut, cmCopy, cmPaste, cmUndo and cmClear.
const ushort cmFind = 82, cmReplace = 83, cmSearchAgain = 84;
const ushort cmCharLeft = 500, cmCharRight = 501, cmWordLeft = 502, cmWordRight = 503,
             cmLineStart = 504, cmLineEnd = 505, cmLineUp = 506, cmLineDown = 507,
             cmPageUp = 508, cmPageDown = 509, cmTextStart = 510, cmTextEnd = 511,
             cmNewLine = 512, cmBackSpace = 513, cmDelChar = 514, cmDelWord = 515,
             cmDelStart = 516, cmDelEnd = 517, cmDelLine = 518, cmInsMode = 519,
             cmStartSelect = 520, cmHideSelect = 521, cmIndentMode = 522, cmUpdateTitle = 523,
             cmDelWordLeft = 524;

// What changed and must be shown by the next update.
const uchar ufUpdate = 0x01, ufLine = 0x02, ufView = 0x04;

// Selection modes of setCurPtr.
const uchar smExtend = 0x01, smDouble = 0x02;

// Codes passed to TEditor::editorDialog.
const int edOutOfMemory = 0, edReadError = 1, edWriteError = 2, edCreateError = 3,
          edSaveModify = 4, edSaveUntitled = 5, edSaveAs = 6, edFind = 7, edSearchFailed = 8,
          edReplace = 9, edReplacePrompt = 10;

// Longest line the editor scrolls to (columns).
const int maxLineLength = 256;
