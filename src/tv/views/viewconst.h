// State, option, grow-mode, drag-mode flags, standard commands and help contexts.
#pragma once
#include "tv/base/types.h"

// TView::state
const ushort sfVisible = 0x001, sfCursorVis = 0x002, sfCursorIns = 0x004, sfShadow = 0x008,
             sfActive = 0x010, sfSelected = 0x020, sfFocused = 0x040, sfDragging = 0x080,
             sfDisabled = 0x100, sfModal = 0x200, sfDefault = 0x400, sfExposed = 0x800;

// TView::options
const ushort ofSelectable = 0x001, ofTopSelect = 0x002, ofFirstClick = 0x004, ofFramed = 0x008,
             ofPreProcess = 0x010, ofPostProcess = 0x020, ofBuffered = 0x040, ofTileable = 0x080,
             ofCenterX = 0x100, ofCenterY = 0x200, ofCentered = 0x300, ofValidate = 0x400,
             ofVersion = 0x3000, ofVersion10 = 0x0000, ofVersion20 = 0x1000;

// TView::growMode
const uchar gfGrowLoX = 0x01, gfGrowLoY = 0x02, gfGrowHiX = 0x04, gfGrowHiY = 0x08, gfGrowAll = 0x0F,
            gfGrowRel = 0x10, gfFixed = 0x20;

// TView::dragMode
const uchar dmDragMove = 0x01, dmDragGrow = 0x02, dmLimitLoX = 0x10, dmLimitLoY = 0x20,
            dmLimitHiX = 0x40, dmLimitHiY = 0x80, dmLimitAll = 0xF0;

// Help contexts
const ushort hcNoContext = 0, hcDragging = 1;

// Scroll bar parts
const ushort sbLeftArrow = 0, sbRightArrow = 1, sbPageLeft = 2, sbPageRight = 3, sbUpArrow = 4,
             sbDownArrow = 5, sbPageUp = 6, sbPageDown = 7, sbIndicator = 8;
// Unlike the part numbers above, these are bits that can be combined: sbHorizontal is zero and
// means only that sbVertical is absent, and sbVertical | sbHandleKeyboard is 0x003.
const ushort sbHorizontal = 0x000, sbVertical = 0x001, sbHandleKeyboard = 0x002;

// Window flags and numbers
const uchar wfMove = 0x01, wfGrow = 0x02, wfClose = 0x04, wfZoom = 0x08;
// The window flags are single bits of a uchar, so any mix fits, e.g. wfMove | wfClose is 0x05;
// wnNoNumber is a short, like TWindow::number.
const short wnNoNumber = 0;
// Window palettes
const short wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2;

// Standard commands
const ushort cmValid = 0, cmQuit = 1, cmError = 2, cmMenu = 3, cmClose = 4, cmZoom = 5, cmResize = 6,
             cmNext = 7, cmPrev = 8, cmHelp = 9,
             cmOK = 10, cmCancel = 11, cmYes = 12, cmNo = 13, cmDefault = 14,
             cmCut = 20, cmCopy = 21, cmPaste = 22, cmUndo = 23, cmClear = 24, cmTile = 25, cmCascade = 26,
             cmReceivedFocus = 50, cmReleasedFocus = 51, cmCommandSetChanged = 52,
             cmScrollBarChanged = 53, cmScrollBarClicked = 54, cmSelectWindowNum = 55,
             cmListItemSelected = 56, cmScreenChanged = 57;
// Dialog-related commands
const ushort cmRecordHistory = 60, cmGrabDefault = 61, cmReleaseDefault = 62;

// Minimum window size
const int minWinSizeX = 16, minWinSizeY = 6;
