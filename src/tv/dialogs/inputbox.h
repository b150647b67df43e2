// inputBox: asks for one line of text in a small dialog with a labelled input
// line, OK (default) and Cancel. s gives the starting text and receives the
// entered one unless the dialog is cancelled; limit is the most characters.
#pragma once
#include "tv/base/point.h"

#include <string>
#include <string_view>

// A 60x8 dialog centred on the desktop. Returns the command that ended it.
ushort inputBox(std::string_view title, std::string_view aLabel, std::string& s, uchar limit);
ushort inputBoxRect(const TRect& bounds, std::string_view title, std::string_view aLabel, std::string& s, uchar limit);
