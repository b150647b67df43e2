/*
 * Turns decoded terminal keys into the key layer's 16-bit key codes and shift-state words. Named
 * keys are looked up in namedCodes by TTermKey and modifier, and control bytes and characters go
 * through controlByteKey and charKey. A plain character becomes a code with its code page 437 byte
 * in the low half and, for ASCII, a scan code from printableScan in the high half. modifierState
 * builds the shift-state word that makeKey attaches to each key.
 */
#include "tv/platform/termkeys.h"

#include "tv/base/keys.h"
#include "tv/platform/cp437.h"

namespace {

// Codes of a named key alone, with Shift, with Ctrl and with Alt.
struct NamedCodes {
    // Where a key has no separate code for a modifier, the row repeats the plain code.
    ushort plain, shift, ctrl, alt;
};

// namedKey indexes this table by the TTermKey value, so its rows must stay in enumerator order.
const NamedCodes namedCodes[] = {
    {kbUp, kbUp, kbCtrlUp, 0x9800},
    {kbDown, kbDown, kbCtrlDown, 0xA000},
    {kbLeft, kbLeft, kbCtrlLeft, 0x9B00},
    {kbRight, kbRight, kbCtrlRight, 0x9D00},
    {kbHome, kbHome, kbCtrlHome, 0x9700},
    {kbEnd, kbEnd, kbCtrlEnd, 0x9F00},
    {kbPgUp, kbPgUp, kbCtrlPgUp, 0x9900},
    {kbPgDn, kbPgDn, kbCtrlPgDn, 0xA100},
    {kbIns, kbShiftIns, kbCtrlIns, 0xA200},
    {kbDel, kbShiftDel, kbCtrlDel, 0xA300},
    {kbF1, kbShiftF1, kbCtrlF1, kbAltF1},
    {kbF2, kbShiftF2, kbCtrlF2, kbAltF2},
    {kbF3, kbShiftF3, kbCtrlF3, kbAltF3},
    {kbF4, kbShiftF4, kbCtrlF4, kbAltF4},
    {kbF5, kbShiftF5, kbCtrlF5, kbAltF5},
    {kbF6, kbShiftF6, kbCtrlF6, kbAltF6},
    {kbF7, kbShiftF7, kbCtrlF7, kbAltF7},
    {kbF8, kbShiftF8, kbCtrlF8, kbAltF8},
    {kbF9, kbShiftF9, kbCtrlF9, kbAltF9},
    {kbF10, kbShiftF10, kbCtrlF10, kbAltF10},
    {kbF11, 0x8700, 0x8900, 0x8B00},
    {kbF12, 0x8800, 0x8A00, 0x8C00},
    {kbTab, kbShiftTab, 0x9400, 0xA500},
    {kbEnter, kbEnter, kbCtrlEnter, 0x1C00},
    {kbBack, kbBack, kbCtrlBack, kbAltBack},
    {kbEsc, kbEsc, kbEsc, 0x0100},
};

// US keyboard scan codes of the printable ASCII characters 0x20-0x7E.
const uchar printableScan[95] = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35, // space - /
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,                                     // 0 - 9
    0x27, 0x27, 0x33, 0x0D, 0x34, 0x35, 0x03,                                                       // : - @
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,                   // A - M
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,                   // N - Z
    0x1A, 0x2B, 0x1B, 0x07, 0x0C, 0x29,                                                             // [ - `
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,                   // a - m
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,                   // n - z
    0x1A, 0x2B, 0x1B, 0x29,                                                                         // { - ~
};

TRawInput makeKey(ushort code, int mods)
{
    TRawInput in;
    in.kind = TInputKind::key;
    in.keyCode = code;
    in.controlKeyState = modifierState(mods);
    return in;
}

bool isLetter(char32_t cp)
{
    return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
}

} // namespace

// Alt and Meta both map to kbAltShift. Shift plus Ctrl gives kbShift | kbCtrlShift.
ushort modifierState(int mods)
{
    ushort s = 0;
    if (mods & tmShift) s |= kbShift;
    if (mods & (tmAlt | tmMeta)) s |= kbAltShift;
    if (mods & tmCtrl) s |= kbCtrlShift;
    if (mods & tmCapsLock) s |= kbCapsState;
    if (mods & tmNumLock) s |= kbNumState;
    return s;
}

TRawInput namedKey(TTermKey key, int mods)
{
    // key is used as an index without a range check.
    const NamedCodes& c = namedCodes[static_cast<int>(key)];
    ushort code = c.plain;
    // Ctrl wins over Alt, and Alt over Shift. Ctrl+Shift+F1 gives kbCtrlF1, while the shift state
    // still carries both modifiers.
    if (mods & tmCtrl) code = c.ctrl;
    else if (mods & (tmAlt | tmMeta)) code = c.alt;
    else if (mods & tmShift) code = c.shift;
    return makeKey(code, mods);
}

// 0x08 and 0x7F are both Backspace. 0x01-0x1A become Ctrl+letter, so 0x03 gives getCtrlCode('C').
// Any other byte returns a default TRawInput.
TRawInput controlByteKey(uchar b, int mods)
{
    switch (b) {
    case 0x09: return namedKey(TTermKey::tab, mods);
    case 0x0D: return namedKey(TTermKey::enter, mods);
    case 0x08:
    case 0x7F: return namedKey(TTermKey::back, mods);
    case 0x1B: return namedKey(TTermKey::esc, mods);
    // These cases add tmCtrl to the modifiers, since the byte itself implies Ctrl.
    case 0x00: return makeKey(0x0300, mods | tmCtrl);  // Ctrl-@ (Ctrl-2, Ctrl-Space)
    case 0x1C: return makeKey(0x2B1C, mods | tmCtrl);  // Ctrl-backslash
    case 0x1D: return makeKey(0x1B1D, mods | tmCtrl);  // Ctrl-]
    case 0x1E: return makeKey(0x071E, mods | tmCtrl);  // Ctrl-^ (Ctrl-6)
    case 0x1F: return makeKey(0x0C1F, mods | tmCtrl);  // Ctrl-_ (Ctrl-minus)
    default: break;
    }
    if (b >= 0x01 && b <= 0x1A) return makeKey(getCtrlCode(static_cast<char>('A' + b - 1)), mods | tmCtrl);
    return TRawInput{};
}

// Returns false only when the character has no code page 437 equivalent. Cases are tried in order:
// named control characters, other control bytes, Ctrl combinations, Alt combinations and finally
// the plain character.
bool charKey(char32_t cp, int mods, TRawInput& out)
{
    switch (cp) {
    case 0x09: out = namedKey(TTermKey::tab, mods); return true;
    case 0x0D: out = namedKey(TTermKey::enter, mods); return true;
    case 0x08:
    case 0x7F: out = namedKey(TTermKey::back, mods); return true;
    case 0x1B: out = namedKey(TTermKey::esc, mods); return true;
    default: break;
    }
    if (cp < 0x20) {
        out = controlByteKey(static_cast<uchar>(cp), mods);
        return true;
    }
    if (mods & tmCtrl) {
        // Only ASCII letters, in either case, become Ctrl+letter.
        if (isLetter(cp)) {
            out = makeKey(getCtrlCode(static_cast<char>(cp)), mods);
            return true;
        }
        uchar ctrlByte = 0xFF;
        switch (cp) {
        case '@': case '2': case ' ': ctrlByte = 0x00; break;
        case '[': ctrlByte = 0x1B; break;
        case '\\': ctrlByte = 0x1C; break;
        case ']': ctrlByte = 0x1D; break;
        case '^': case '6': ctrlByte = 0x1E; break;
        case '_': case '-': ctrlByte = 0x1F; break;
        default: break;
        }
        if (ctrlByte == 0x1B) {
            // Gets its own code so Ctrl-[ is not taken for Esc.
            out = makeKey(0x1A1B, mods);  // Ctrl-[ apart from Esc
            return true;
        }
        if (ctrlByte != 0xFF) {
            out = controlByteKey(ctrlByte, mods);
            return true;
        }
    } else if (mods & (tmAlt | tmMeta)) {
        ushort code = 0;
        if (cp < 0x80) code = getAltCode(static_cast<char>(cp));
        // These overrides replace whatever getAltCode gave for the three characters.
        if (cp == '-') code = kbAltMinus;
        if (cp == '=') code = kbAltEqual;
        if (cp == ' ') code = kbAltSpace;
        if (code != 0) {
            out = makeKey(code, mods);
            return true;
        }
    }
    // Ctrl or Alt combinations with no code of their own reach this point and become the plain
    // character with those modifiers. For 'a' the code is (asciiScanCode(0x61) << 8) | 0x61.
    uchar ch = unicodeToCp437(cp);
    if (ch == 0) return false;
    out = makeKey(static_cast<ushort>((asciiScanCode(ch) << 8) | ch), mods);
    return true;
}

uchar asciiScanCode(uchar ch)
{
    // Only printable ASCII has a scan code; every other byte, including non-ASCII code page 437
    // characters, gets 0.
    if (ch >= 0x20 && ch <= 0x7E) return printableScan[ch - 0x20];
    return 0;
}
