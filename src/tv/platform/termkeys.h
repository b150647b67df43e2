// Building BIOS-style key codes from what a terminal reports: a character, a
// control byte or a named key, each with the terminal's modifier bits.
#pragma once
#include "tv/platform/backend.h"

// Modifier bits as terminals report them (the modifier parameter minus one).
const int tmShift = 1, tmAlt = 2, tmCtrl = 4, tmMeta = 8, tmCapsLock = 64, tmNumLock = 128;

// Keys that have their own scan code rather than a character.
enum class TTermKey : uchar {
    up, down, left, right, home, end, pgUp, pgDn, ins, del,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    tab, enter, back, esc
};

// kbShift, kbCtrlShift, kbAltShift (and lock states) for terminal modifier bits.
ushort modifierState(int mods);

// A named key with modifiers: Ctrl wins over Alt, Alt over Shift, as a PC keyboard does.
TRawInput namedKey(TTermKey key, int mods);

// A key from a control byte (0x00-0x1F, 0x7F) as a legacy terminal sends it:
// 0x09 Tab, 0x0D Enter, 0x08 and 0x7F Backspace, 0x1B Esc, others Ctrl-letter.
TRawInput controlByteKey(uchar b, int mods);

// A key from a Unicode character with modifiers (extended keyboard reports, Alt
// prefixes, plain typing). Returns false when code page 437 has no such character.
bool charKey(char32_t cp, int mods, TRawInput& out);

// The PC scan code of a printable ASCII character on a US keyboard; 0 when none.
uchar asciiScanCode(uchar ch);
