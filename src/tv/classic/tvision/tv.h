// The entry header of the classic C++ Turbo Vision API. A program defines
// the Uses_ macros of the classes it needs (Uses_TDialog, Uses_TButton ...)
// and includes <tvision/tv.h>; ours gives the whole of our Turbo Vision
// whatever the macros say. In code that includes it, TInputLine is the input
// line of the classic API (tv/controls/classicinputline.h), whose limit and
// data record count a terminating zero.
#pragma once
#include "tv/tv.h"
#include "tv/controls/classicinputline.h"

#define TInputLine TClassicInputLine
