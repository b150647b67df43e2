// Message boxes: a dialog with a text and up to four buttons, centred.
#pragma once
#include "tv/base/point.h"

#include <string_view>

const ushort mfWarning = 0x0000, mfError = 0x0001, mfInformation = 0x0002, mfConfirmation = 0x0003,
             mfInsertInApp = 0x0080, mfYesButton = 0x0100, mfNoButton = 0x0200, mfOKButton = 0x0400,
             mfCancelButton = 0x0800, mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
             mfOKCancel = mfOKButton | mfCancelButton;

// Shows msg (lines break at CR LF) in a 40x9 box centred on the desktop, or on
// the whole screen with mfInsertInApp; returns the command of the button used.
// A text that does not fit (a long file name) gets a wider box, and a taller
// one when even the widest box is not enough.
ushort messageBox(std::string_view msg, ushort aOptions);
// The size of messageBox's box for msg, in a host of the given size.
TPoint messageBoxSize(std::string_view msg, TPoint room);
ushort messageBoxRect(const TRect& r, std::string_view msg, ushort aOptions);
