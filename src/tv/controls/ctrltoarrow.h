// The WordStar control keys that cursor-moving views accept as arrows.
#pragma once
#include "tv/base/types.h"

// Maps Ctrl-S/D/E/X/A/F/G/V/R/C/H to Left, Right, Up, Down, Home, End, Del,
// Ins, PgUp, PgDn and Backspace; every other key code is returned unchanged.
ushort ctrlToArrow(ushort keyCode);
