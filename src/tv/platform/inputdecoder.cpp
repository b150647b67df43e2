/*
 * Bytes from feed collect in held and are decoded front to back. Each parse method returns how
 * many bytes it used, or 0 when the sequence may still be incomplete, which leaves those bytes
 * held for the next feed. The atEnd flag passed by flushPending makes every parser decide with
 * what it has. Decoded keys and mouse reports queue in ready for get. Two pieces of state outlive
 * a call: skipping, for a sequence dropped at maxSequence, and buttons, the mouse buttons held as
 * the reports tell.
 */
#include "tv/platform/inputdecoder.h"

#include "tv/base/event.h"
#include "tv/platform/termkeys.h"

namespace {

const uchar ESC = 0x1B;
// A sequence longer than this without its final byte is garbage: it is dropped
// and the rest of it skipped.
const std::size_t maxSequence = 256;
// The kitty protocol's private-use codes for the keypad keys.
const int kittyKeypadFirst = 57399, kittyKeypadLast = 57426;

// ECMA-48 control sequence byte classes: parameter bytes, intermediate bytes and the final byte.
bool isParamByte(uchar c) { return c >= 0x30 && c <= 0x3F; }
bool isIntermediate(uchar c) { return c >= 0x20 && c <= 0x2F; }
bool isFinal(uchar c) { return c >= 0x40 && c <= 0x7E; }

// Parses "1;5" or "27;5;105" or "97:65;6:1" into numbers; -1 marks an empty
// field. False when something other than digits and separators appears.
bool parseParams(const uchar* p, std::size_t n, std::vector<std::vector<int>>& out)
{
    // Starts with one empty field so digits and ':' always have a field to add to; ';' starts a
    // new field and ':' a new subfield, so "97:65;6:1" gives {{97, 65}, {6, 1}} and ";5" gives
    // {{-1}, {5}}.
    out.assign(1, std::vector<int>(1, -1));
    for (std::size_t i = 0; i < n; ++i) {
        uchar c = p[i];
        if (c >= '0' && c <= '9') {
            int& v = out.back().back();
            if (v < 0) v = 0;
            // Digits past this size are ignored so the value cannot overflow an int.
            if (v < 10000000) v = v * 10 + (c - '0');
        } else if (c == ';') {
            out.emplace_back(1, -1);
        } else if (c == ':') {
            out.back().push_back(-1);
        } else {
            return false;
        }
    }
    // No parameters at all gives an empty list, not a list with one empty field.
    if (out.size() == 1 && out[0].size() == 1 && out[0][0] < 0) out.clear();
    return true;
}

int paramAt(const std::vector<std::vector<int>>& params, std::size_t k, std::size_t sub, int def)
{
    // A missing field and an empty one (-1) both give def.
    if (k < params.size() && sub < params[k].size() && params[k][sub] >= 0) return params[k][sub];
    return def;
}

// Modifier bits from a modifier parameter (1 = none).
int modifierBits(int param)
{
    // Parameter 5 gives bits 4; 0 and an absent -1 give no modifier bits.
    return param >= 1 ? ((param - 1) & 0xFF) : 0;
}

// A keypad character with the gray plus and minus codes when unmodified.
bool keypadChar(char ch, int mods, TRawInput& out)
{
    // Shift alone still yields the gray keys; with Ctrl, Alt or Meta the plain character goes
    // through charKey.
    if (!(mods & (tmCtrl | tmAlt | tmMeta)) && (ch == '+' || ch == '-')) {
        out = TRawInput{};
        out.kind = TInputKind::key;
        out.keyCode = ch == '+' ? kbGrayPlus : kbGrayMinus;
        out.controlKeyState = modifierState(mods);
        return true;
    }
    return charKey(static_cast<uchar>(ch), mods, out);
}

} // namespace

void TInputDecoder::feed(const char* data, std::size_t length)
{
    held.append(data, length);
    // Decoding at once makes a complete sequence available from get as soon as its last byte is
    // fed.
    decode(false);
}

bool TInputDecoder::get(TRawInput& out)
{
    if (ready.empty()) return false;
    out = ready.front();
    ready.pop_front();
    return true;
}

void TInputDecoder::flushPending()
{
    decode(true);
    // Whatever the parsers leave is dropped, so pending() turns false.
    held.clear();
}

void TInputDecoder::decode(bool atEnd)
{
    std::size_t pos = 0;
    const uchar* data = reinterpret_cast<const uchar*>(held.data());
    while (pos < held.size()) {
        std::size_t used = parseOne(data + pos, held.size() - pos, atEnd);
        // 0 means the rest may be the start of an unfinished sequence: it stays in held.
        if (used == 0) break;
        pos += used;
    }
    held.erase(0, pos);
}

std::size_t TInputDecoder::parseOne(const uchar* p, std::size_t n, bool atEnd)
{
    uchar c = p[0];
    // Inside an over-long sequence, parameter and intermediate bytes are dropped; its final byte
    // is dropped too and ends the skip, while any other byte ends it and is decoded as usual.
    if (skipping) {
        if (isParamByte(c) || isIntermediate(c)) return 1;
        skipping = false;
        if (isFinal(c)) return 1;
    }
    if (c == ESC) return parseEscape(p, n, atEnd, 0);
    // Control bytes and DEL become keys; bytes from 0x80 on start a UTF-8 character.
    if (c < 0x20 || c == 0x7F) {
        push(controlByteKey(c, 0));
        return 1;
    }
    if (c < 0x80) {
        TRawInput in;
        if (charKey(c, 0, in)) push(in);
        return 1;
    }
    return parseUtf8(p, n, atEnd, 0);
}

std::size_t TInputDecoder::parseEscape(const uchar* p, std::size_t n, bool atEnd, int mods)
{
    // A lone ESC may be the start of a sequence, so it waits; only once the wait ran out is it the
    // Esc key.
    if (n == 1) {
        if (!atEnd) return 0;
        push(namedKey(TTermKey::esc, mods));
        return 1;
    }
    uchar c = p[1];
    if (c == '[') return parseCsi(p, n, atEnd, mods);
    if (c == 'O') return parseSs3(p, n, atEnd, mods);
    if (c == ESC) {
        // ESC ESC [ ... is Alt with a key sequence (rxvt); otherwise the
        // first ESC is a key of its own.
        if (n == 2 && !atEnd) return 0;
        if (n > 2 && (p[2] == '[' || p[2] == 'O')) {
            // The inner sequence is parsed with Alt added; its byte count plus the first ESC is
            // returned, and 0 still means wait.
            std::size_t used = parseEscape(p + 1, n - 1, atEnd, mods | tmAlt);
            return used ? used + 1 : 0;
        }
        push(namedKey(TTermKey::esc, mods));
        return 1;
    }
    // ESC before any other byte is Alt with the key that byte makes.
    if (c < 0x20 || c == 0x7F) {
        push(controlByteKey(c, mods | tmAlt));
        return 2;
    }
    if (c < 0x80) {
        TRawInput in;
        if (charKey(c, mods | tmAlt, in)) push(in);
        return 2;
    }
    std::size_t used = parseUtf8(p + 1, n - 1, atEnd, mods | tmAlt);
    return used ? used + 1 : 0;
}

std::size_t TInputDecoder::parseUtf8(const uchar* p, std::size_t n, bool atEnd, int mods)
{
    uchar lead = p[0];
    std::size_t len;
    char32_t cp;
    // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        cp = lead & 0x07;
    } else {
        return 1; // stray continuation byte or invalid lead: dropped
    }
    // Example: C3 A9 gives cp = (0x03 << 6) | 0x29 = 0xE9.
    for (std::size_t i = 1; i < len; ++i) {
        // An incomplete character waits for more bytes, or is dropped whole once the wait ran out.
        if (i >= n) return atEnd ? n : 0;
        uchar c = p[i];
        bool ok = (c & 0xC0) == 0x80;
        if (i == 1) {
            // Overlong forms, surrogates and code points past U+10FFFF.
            if (lead == 0xE0 && c < 0xA0) ok = false;
            if (lead == 0xED && c > 0x9F) ok = false;
            if (lead == 0xF0 && c < 0x90) ok = false;
            if (lead == 0xF4 && c > 0x8F) ok = false;
        }
        if (!ok) return i; // the broken character is dropped; the byte is decoded anew
        cp = (cp << 6) | (c & 0x3F);
    }
    TRawInput in;
    if (charKey(cp, mods, in)) push(in);
    return len;
}

std::size_t TInputDecoder::parseCsi(const uchar* p, std::size_t n, bool atEnd, int mods)
{
    // ESC [ alone when the wait ran out is Alt-[.
    if (n == 2) {
        if (!atEnd) return 0;
        TRawInput in;
        if (charKey('[', mods | tmAlt, in)) push(in);
        return 2;
    }
    if (p[2] == '[') {
        // Linux console F1-F5: ESC [ [ A ... ESC [ [ E.
        if (n < 4) return atEnd ? n : 0;
        uchar c = p[3];
        if (c >= 'A' && c <= 'E') push(namedKey(static_cast<TTermKey>(static_cast<int>(TTermKey::f1) + (c - 'A')), mods));
        // A byte after ESC [ [ that is not a final byte is not consumed, so it is decoded anew.
        return isFinal(c) ? 4 : 3;
    }
    if (p[2] == 'M') {
        // X10 mouse report: three bytes follow.
        if (n < 6) return atEnd ? n : 0;
        // X10 bytes carry value + 32 and 1-based coordinates + 32, so ' ' '!' '!' is button 0 at
        // cell (0, 0); a byte below 32 gives b < 0 and the report is dropped.
        int b = p[3] - 32, x = p[4] - 33, y = p[5] - 33;
        // Button 3 without motion says only that the buttons went up.
        if (b >= 0) mouseReport(b, x, y, (b & 3) == 3 && !(b & (32 | 64)));
        return 6;
    }

    std::size_t i = 2;
    char prefix = 0;
    // One private prefix byte is taken out before the parameters; in dispatchCsi every prefix but
    // '<' makes the sequence ignored.
    if (p[i] == '<' || p[i] == '=' || p[i] == '>' || p[i] == '?') prefix = static_cast<char>(p[i++]);
    std::size_t paramStart = i;
    while (i < n && isParamByte(p[i])) ++i;
    std::size_t paramEnd = i;
    bool rxvtDollar = false;
    // '$' is an intermediate byte, so without this check ESC [ 2 $ would wait for a final byte;
    // with all-digit parameters and no prefix it is taken as the final byte itself.
    if (i < n && p[i] == '$' && prefix == 0 && paramEnd > paramStart) {
        // rxvt ends Shift+key sequences with '$' (ESC [ 2 $ is Shift-Ins).
        rxvtDollar = true;
        for (std::size_t k = paramStart; k < paramEnd; ++k)
            if (p[k] < '0' || p[k] > '9') rxvtDollar = false;
    }
    if (!rxvtDollar)
        while (i < n && isIntermediate(p[i])) ++i;
    if (i >= n) {
        // Once more than maxSequence bytes are held without a final byte, all of them are dropped
        // and skipping drops the rest of the sequence in later feeds.
        if (n > maxSequence) {
            skipping = true;
            return n;
        }
        return atEnd ? n : 0;
    }
    uchar final = p[i];
    if (!rxvtDollar && !isFinal(final)) return i; // cut short by a control byte: drop what came so far
    std::vector<std::vector<int>> params;
    // Parameter bytes other than digits and separators (a '<' in the middle, say) make the whole
    // sequence vanish without a key.
    if (parseParams(p + paramStart, paramEnd - paramStart, params)) {
        std::string inter(reinterpret_cast<const char*>(p + paramEnd), i - paramEnd);
        dispatchCsi(prefix, params, inter, final, mods);
    }
    return i + 1;
}

void TInputDecoder::dispatchCsi(char prefix, const std::vector<std::vector<int>>& params, const std::string& inter,
                                uchar final, int mods)
{
    if (prefix == '<') {
        // SGR mouse needs exactly three plain parameters; the coordinates are 1-based and final
        // 'm' marks a release.
        if ((final == 'M' || final == 'm') && inter.empty() && params.size() == 3) {
            int b = paramAt(params, 0, 0, -1), x = paramAt(params, 1, 0, -1), y = paramAt(params, 2, 0, -1);
            if (b >= 0 && x >= 1 && y >= 1) mouseReport(b, x - 1, y - 1, final == 'm');
        }
        return;
    }
    if (prefix != 0 || !inter.empty()) return; // replies to queries and anything unknown

    int first = paramAt(params, 0, 0, -1);
    // The second parameter is the modifier one, 1 when absent: ESC [ 1 ; 5 A gives first = 1 and
    // up with modifierBits(5) = 4.
    int keyMods = mods | modifierBits(paramAt(params, 1, 0, 1));
    TRawInput in;
    switch (final) {
    case '~':
        if (first == 27) {
            // xterm modifyOtherKeys: CSI 27 ; modifiers ; code ~
            int code = paramAt(params, 2, 0, -1);
            if (code >= 0 && charKey(static_cast<char32_t>(code), keyMods, in)) push(in);
        } else {
            tildeKey(first, keyMods);
        }
        return;
    // rxvt marks Shift, Ctrl and Ctrl+Shift by the final byte instead of a parameter: ESC [ 3 ^ is
    // Del with Ctrl.
    case '$': tildeKey(first, keyMods | tmShift); return;
    case '^': tildeKey(first, keyMods | tmCtrl); return;
    case '@':
        if (first >= 0) tildeKey(first, keyMods | tmCtrl | tmShift);
        return;
    case 'A': push(namedKey(TTermKey::up, keyMods)); return;
    case 'B': push(namedKey(TTermKey::down, keyMods)); return;
    case 'C': push(namedKey(TTermKey::right, keyMods)); return;
    case 'D': push(namedKey(TTermKey::left, keyMods)); return;
    case 'H': push(namedKey(TTermKey::home, keyMods)); return;
    case 'F': push(namedKey(TTermKey::end, keyMods)); return;
    case 'P': push(namedKey(TTermKey::f1, keyMods)); return;
    case 'Q': push(namedKey(TTermKey::f2, keyMods)); return;
    case 'R': push(namedKey(TTermKey::f3, keyMods)); return;
    case 'S': push(namedKey(TTermKey::f4, keyMods)); return;
    case 'Z': push(namedKey(TTermKey::tab, keyMods | tmShift)); return;
    case 'a': push(namedKey(TTermKey::up, keyMods | tmShift)); return;
    case 'b': push(namedKey(TTermKey::down, keyMods | tmShift)); return;
    case 'c': push(namedKey(TTermKey::right, keyMods | tmShift)); return;
    case 'd': push(namedKey(TTermKey::left, keyMods | tmShift)); return;
    case 'u': {
        // kitty keyboard protocol: CSI code[:shifted] ; modifiers[:event] u
        if (first < 0) return;
        if (paramAt(params, 1, 1, 1) == 3) return; // key release
        int code = first;
        // With Shift among the modifiers, a shifted code given as subfield of the first parameter
        // wins (97:65 gives 65); without one, a lowercase ASCII letter is made uppercase.
        if ((keyMods & tmShift) && paramAt(params, 0, 1, -1) > 0) code = paramAt(params, 0, 1, -1);
        else if ((keyMods & tmShift) && code >= 'a' && code <= 'z') code -= 'a' - 'A';
        // The keypad codes lie inside the private-use range dropped below, so they must be tested
        // first.
        if (code >= kittyKeypadFirst && code <= kittyKeypadLast) {
            static const char keypadChars[] = "0123456789./*-+\r=,";
            static const TTermKey keypadKeys[] = {TTermKey::left, TTermKey::right, TTermKey::up, TTermKey::down,
                                                  TTermKey::pgUp, TTermKey::pgDn, TTermKey::home, TTermKey::end,
                                                  TTermKey::ins, TTermKey::del};
            // k runs from 0 to 27: the first 18 map to characters (k = 14 is '+', a gray plus when
            // unmodified), the last 10 to named keys.
            int k = code - kittyKeypadFirst;
            if (k < 18) {
                if (keypadChar(keypadChars[k], keyMods, in)) push(in);
            } else {
                push(namedKey(keypadKeys[k - 18], keyMods));
            }
            return;
        }
        if (code >= 0xE000 && code <= 0xF8FF) return; // other kitty functional keys (modifier keys, media ...)
        if (charKey(static_cast<char32_t>(code), keyMods, in)) push(in);
        return;
    }
    default: return;
    }
}

void TInputDecoder::tildeKey(int number, int mods)
{
    switch (number) {
    // Both numberings of Home and End are taken: 1 or 7, and 4 or 8.
    case 1: case 7: push(namedKey(TTermKey::home, mods)); return;
    case 2: push(namedKey(TTermKey::ins, mods)); return;
    case 3: push(namedKey(TTermKey::del, mods)); return;
    case 4: case 8: push(namedKey(TTermKey::end, mods)); return;
    case 5: push(namedKey(TTermKey::pgUp, mods)); return;
    case 6: push(namedKey(TTermKey::pgDn, mods)); return;
    default: break;
    }
    // Function keys: 11-15, 17-21, 23, 24; the Linux console and rxvt send
    // Shift-F3 ... Shift-F10 as 25, 26, 28, 29, 31-34.
    static const struct { int number; TTermKey key; int mods; } fkeys[] = {
        {11, TTermKey::f1, 0}, {12, TTermKey::f2, 0}, {13, TTermKey::f3, 0}, {14, TTermKey::f4, 0},
        {15, TTermKey::f5, 0}, {17, TTermKey::f6, 0}, {18, TTermKey::f7, 0}, {19, TTermKey::f8, 0},
        {20, TTermKey::f9, 0}, {21, TTermKey::f10, 0}, {23, TTermKey::f11, 0}, {24, TTermKey::f12, 0},
        {25, TTermKey::f3, tmShift}, {26, TTermKey::f4, tmShift}, {28, TTermKey::f5, tmShift},
        {29, TTermKey::f6, tmShift}, {31, TTermKey::f7, tmShift}, {32, TTermKey::f8, tmShift},
        {33, TTermKey::f9, tmShift}, {34, TTermKey::f10, tmShift},
    };
    // A number in neither the switch nor this table sends nothing.
    for (const auto& f : fkeys)
        if (f.number == number) {
            push(namedKey(f.key, mods | f.mods));
            return;
        }
}

std::size_t TInputDecoder::parseSs3(const uchar* p, std::size_t n, bool atEnd, int mods)
{
    if (n == 2) {
        if (!atEnd) return 0;
        TRawInput in;
        if (charKey('O', mods | tmAlt, in)) push(in);
        return 2;
    }
    std::size_t i = 2;
    int lastNumber = -1;
    // Only the last number counts, as the modifier: ESC O 1 ; 5 P ends with 5; values are capped
    // at 1000.
    while (i < n && ((p[i] >= '0' && p[i] <= '9') || p[i] == ';')) {
        if (p[i] == ';') lastNumber = -1;
        else lastNumber = (lastNumber < 0 ? 0 : lastNumber) * 10 + (p[i] - '0');
        if (lastNumber > 1000) lastNumber = 1000;
        ++i;
    }
    // Running out of bytes waits for more, or drops the sequence once the wait ran out; a
    // non-final byte ends it early and is decoded anew.
    if (i >= n) return atEnd ? n : 0;
    uchar c = p[i];
    if (!isFinal(c)) return i;
    int m = mods | modifierBits(lastNumber);
    TRawInput in;
    switch (c) {
    case 'A': push(namedKey(TTermKey::up, m)); break;
    case 'B': push(namedKey(TTermKey::down, m)); break;
    case 'C': push(namedKey(TTermKey::right, m)); break;
    case 'D': push(namedKey(TTermKey::left, m)); break;
    case 'H': push(namedKey(TTermKey::home, m)); break;
    case 'F': push(namedKey(TTermKey::end, m)); break;
    case 'P': push(namedKey(TTermKey::f1, m)); break;
    case 'Q': push(namedKey(TTermKey::f2, m)); break;
    case 'R': push(namedKey(TTermKey::f3, m)); break;
    case 'S': push(namedKey(TTermKey::f4, m)); break;
    case 'M': push(namedKey(TTermKey::enter, m)); break;
    // rxvt: Ctrl with the arrows.
    case 'a': push(namedKey(TTermKey::up, m | tmCtrl)); break;
    case 'b': push(namedKey(TTermKey::down, m | tmCtrl)); break;
    case 'c': push(namedKey(TTermKey::right, m | tmCtrl)); break;
    case 'd': push(namedKey(TTermKey::left, m | tmCtrl)); break;
    case 'X':
        if (keypadChar('=', m, in)) push(in);
        break;
    default:
        // Example: 'q' gives index 7, the character '1'.
        if (c >= 'j' && c <= 'y') {
            // Application keypad: j * k + l , m - n . o / p-y 0-9.
            static const char keypad[] = "*+,-./0123456789";
            if (keypadChar(keypad[c - 'j'], m, in)) push(in);
        }
        break;
    }
    return i + 1;
}

void TInputDecoder::mouseReport(int b, int x, int y, bool release)
{
    int mods = 0;
    // In b, bits 4, 8 and 16 are Shift, Alt and Ctrl, the low two bits the button, 32 motion and
    // 64 the wheel.
    if (b & 4) mods |= tmShift;
    if (b & 8) mods |= tmAlt;
    if (b & 16) mods |= tmCtrl;
    if (b & 128) return; // buttons 8-11
    TRawInput in;
    in.kind = TInputKind::mouse;
    // Coordinates below zero are clamped to the first row and column.
    in.where = TPoint(x < 0 ? 0 : x, y < 0 ? 0 : y);
    in.controlKeyState = modifierState(mods);
    int button = b & 3;
    if (b & 64) {
        // A wheel has no release; buttons 0 and 1 are up and down, and the report carries the
        // buttons still held.
        if (release) return;
        if (button == 0) in.wheel = mwUp;
        else if (button == 1) in.wheel = mwDown;
        else return; // sideways scrolling
        in.buttons = buttons;
        push(in);
        return;
    }
    // Button 3 has no mask: it stands for all buttons going up.
    static const uchar masks[4] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
    uchar mask = masks[button];
    if (release) {
        if (button == 3) buttons = 0;
        else buttons &= ~mask;
    } else if (b & 32) {
        // Motion: button 3 means nothing is held now.
        if (button == 3) buttons = 0;
        else buttons |= mask;
    } else {
        buttons |= mask;
    }
    // Each report carries the whole held set, not just the button that changed.
    in.buttons = buttons;
    push(in);
}
