/*
 * Feeds terminal byte strings to TInputDecoder and checks the key code and modifier state of what
 * comes out. expectKey gives each case its own decoder: it feeds the bytes, checks whether the
 * decoder is holding them for a possible longer sequence, and flushes if so. It then drains the
 * decoder and expects exactly one key. Other tests cover input that yields nothing, streams of
 * several keys, input split across feed calls, and a sequence too long to hold. The decoder keeps
 * state between feed, get and flushPending, so the order of those calls matters.
 */
#include "tv/platform/inputdecoder.h"

#include "tv/base/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Names one case: the bytes to feed and the keyCode and controlKeyState expected back.
struct KeyCase {
    const char* name;
    std::string bytes;
    ushort keyCode;
    ushort state;
};

// Drains the decoder by calling get until it reports nothing more.
std::vector<TRawInput> decodeAll(TInputDecoder& d)
{
    std::vector<TRawInput> out;
    TRawInput in;
    while (d.get(in)) out.push_back(in);
    return out;
}

// Feeds the bytes; complete sequences must decode without waiting.
void expectKey(const KeyCase& c, bool waits)
{
    TInputDecoder d;
    d.feed(c.bytes.data(), c.bytes.size());
    // pending is true only while the decoder holds bytes that could still grow into a longer
    // sequence.
    EXPECT_EQ(d.pending(), waits) << c.name;
    // flushPending is what a caller does when the wait for more bytes runs out: the held bytes are
    // taken as they stand.
    if (waits) d.flushPending();
    std::vector<TRawInput> got = decodeAll(d);
    ASSERT_EQ(got.size(), 1u) << c.name;
    EXPECT_EQ(got[0].kind, TInputKind::key) << c.name;
    EXPECT_EQ(got[0].keyCode, c.keyCode) << c.name << std::hex << " got 0x" << got[0].keyCode;
    EXPECT_EQ(got[0].controlKeyState, c.state) << c.name << std::hex << " got 0x" << got[0].controlKeyState;
    // After the key is taken nothing may be left held.
    EXPECT_FALSE(d.pending()) << c.name;
}

// Short names keep the case tables on one line per key.
const ushort S = kbShift, C = kbCtrlShift, A = kbAltShift;

} // namespace

TEST(InputDecoderKeys, PlainBytes)
{
    // Control bytes come out as Ctrl keys with the Ctrl flag, except Enter, Tab and the two
    // Backspace bytes, which have no modifier. NUL counts as Ctrl-@. A multi-byte UTF-8 character
    // gives one key, never one per byte.
    const KeyCase cases[] = {
        {"a", "a", 0x1E61, 0},
        {"A", "A", 0x1E41, 0},
        {"digit", "1", 0x0231, 0},
        {"zero", "0", 0x0B30, 0},
        {"space", " ", kbSpace, 0},
        {"comma", ",", 0x332C, 0},
        {"tilde", "~", 0x297E, 0},
        {"Enter", "\r", kbEnter, 0},
        {"Tab", "\t", kbTab, 0},
        {"Backspace DEL", "\x7f", kbBack, 0},
        {"Backspace BS", "\x08", kbBack, 0},
        {"Ctrl-A", "\x01", kbCtrlA, C},
        {"Ctrl-C", "\x03", kbCtrlC, C},
        {"Ctrl-J", "\x0a", kbCtrlJ, C},
        {"Ctrl-Q", "\x11", kbCtrlQ, C},
        {"Ctrl-S", "\x13", kbCtrlS, C},
        {"Ctrl-Z", "\x1a", kbCtrlZ, C},
        {"Ctrl-backslash", "\x1c", 0x2B1C, C},
        {"Ctrl-]", "\x1d", 0x1B1D, C},
        {"Ctrl-@", std::string(1, '\0'), 0x0300, C},
        {"UTF-8 e acute", "\xc3\xa9", 0x0082, 0},
        {"UTF-8 light shade", "\xe2\x96\x91", 0x00B0, 0},
        {"UTF-8 sharp s", "\xc3\x9f", 0x00E1, 0},
        {"UTF-8 pound", "\xc2\xa3", 0x009C, 0},
    };
    for (const auto& c : cases) expectKey(c, false);
}

TEST(InputDecoderKeys, EscapeAndAltPrefixes)
{
    // Each of these is a possible start of a longer sequence, so the decoder
    // waits; when nothing follows it takes the bytes as they are.
    const KeyCase waiting[] = {
        {"lone Esc", "\x1b", kbEsc, 0},
        {"Alt-[", "\x1b[", 0x1A5B, A},
        {"Alt-O", "\x1bO", kbAltO, A},
    };
    // Without flushPending these would stay held. After it, a bare "\x1b[" or "\x1bO" is read as
    // Alt plus its second byte.
    for (const auto& c : waiting) expectKey(c, true);

    // An Esc followed by a byte that cannot start a sequence gives Alt plus that key at once.
    // Upper and lower case give the same Alt key. Alt adds to Ctrl for a control byte. An Esc
    // before a whole sequence adds Alt to the key that sequence names.
    const KeyCase complete[] = {
        {"Alt-x", "\x1bx", kbAltX, A},
        {"Alt-X", "\x1bX", kbAltX, A},
        {"Alt-1", "\x1b" "1", kbAlt1, A},
        {"Alt-0", "\x1b" "0", kbAlt0, A},
        {"Alt-=", "\x1b=", kbAltEqual, A},
        {"Alt--", "\x1b-", kbAltMinus, A},
        {"Alt-Space", "\x1b ", kbAltSpace, A},
        {"Alt-Backspace", "\x1b\x7f", 0x0E00, A},
        {"Alt-Enter", "\x1b\r", 0x1C00, A},
        {"Alt-Ctrl-C", "\x1b\x03", kbCtrlC, C | A},
        {"Alt-e acute", "\x1b\xc3\xa9", 0x0082, A},
        {"rxvt Alt-Up", "\x1b\x1b[A", 0x9800, A},
    };
    for (const auto& c : complete) expectKey(c, false);
}

TEST(InputDecoderKeys, CursorAndEditingKeys)
{
    // The modifier comes from the parameter after ";": 2 gives Shift, 3 Alt, 5 Ctrl and 6 Ctrl
    // with Shift. The CSI and SS3 forms of a key must agree. For the rxvt forms, the final byte
    // carries the modifier: "$" gives Shift, "^" gives Ctrl, and a lower-case letter gives Shift
    // or, after SS3, Ctrl.
    const KeyCase cases[] = {
        {"Up CSI", "\x1b[A", kbUp, 0},
        {"Down CSI", "\x1b[B", kbDown, 0},
        {"Right CSI", "\x1b[C", kbRight, 0},
        {"Left CSI", "\x1b[D", kbLeft, 0},
        {"Up SS3", "\x1bOA", kbUp, 0},
        {"Left SS3", "\x1bOD", kbLeft, 0},
        {"Shift-Up", "\x1b[1;2A", kbUp, S},
        {"Alt-Up", "\x1b[1;3A", 0x9800, A},
        {"Ctrl-Up", "\x1b[1;5A", kbCtrlUp, C},
        {"Ctrl-Down", "\x1b[1;5B", kbCtrlDown, C},
        {"Ctrl-Left", "\x1b[1;5D", kbCtrlLeft, C},
        {"Ctrl-Right", "\x1b[1;5C", kbCtrlRight, C},
        {"Ctrl-Shift-Left", "\x1b[1;6D", kbCtrlLeft, C | S},
        {"Home CSI H", "\x1b[H", kbHome, 0},
        {"End CSI F", "\x1b[F", kbEnd, 0},
        {"Home SS3", "\x1bOH", kbHome, 0},
        {"End SS3", "\x1bOF", kbEnd, 0},
        {"Home vt220", "\x1b[1~", kbHome, 0},
        {"End vt220", "\x1b[4~", kbEnd, 0},
        {"Home rxvt", "\x1b[7~", kbHome, 0},
        {"End rxvt", "\x1b[8~", kbEnd, 0},
        {"Ctrl-Home", "\x1b[1;5H", kbCtrlHome, C},
        {"Ctrl-End", "\x1b[1;5F", kbCtrlEnd, C},
        {"Shift-End", "\x1b[1;2F", kbEnd, S},
        {"PgUp", "\x1b[5~", kbPgUp, 0},
        {"PgDn", "\x1b[6~", kbPgDn, 0},
        {"Ctrl-PgUp", "\x1b[5;5~", kbCtrlPgUp, C},
        {"Ctrl-PgDn", "\x1b[6;5~", kbCtrlPgDn, C},
        {"Ins", "\x1b[2~", kbIns, 0},
        {"Del", "\x1b[3~", kbDel, 0},
        {"Shift-Ins", "\x1b[2;2~", kbShiftIns, S},
        {"Ctrl-Ins", "\x1b[2;5~", kbCtrlIns, C},
        {"Shift-Del", "\x1b[3;2~", kbShiftDel, S},
        {"Ctrl-Del", "\x1b[3;5~", kbCtrlDel, C},
        {"Shift-Tab", "\x1b[Z", kbShiftTab, S},
        {"rxvt Shift-Ins", "\x1b[2$", kbShiftIns, S},
        {"rxvt Ctrl-Del", "\x1b[3^", kbCtrlDel, C},
        {"rxvt Shift-Left", "\x1b[d", kbLeft, S},
        {"rxvt Ctrl-Right", "\x1bOc", kbCtrlRight, C},
        {"keypad Enter", "\x1bOM", kbEnter, 0},
        {"keypad minus", "\x1bOm", kbGrayMinus, 0},
        {"keypad 7", "\x1bOw", 0x0837, 0},
    };
    for (const auto& c : cases) expectKey(c, false);
}

TEST(InputDecoderKeys, FunctionKeys)
{
    // F1 to F4 come as SS3 P to S, and as CSI numbers from 11. The higher keys use numbers with
    // gaps (15, 17, 21, 23, 24). The numbers 25 and 34 are read as shifted F keys. The doubled
    // bracket form covers F1 to F5.
    const KeyCase cases[] = {
        {"F1 SS3", "\x1bOP", kbF1, 0},
        {"F4 SS3", "\x1bOS", kbF4, 0},
        {"F1 vt220", "\x1b[11~", kbF1, 0},
        {"F3 kitty", "\x1b[13~", kbF3, 0},
        {"F1 linux", "\x1b[[A", kbF1, 0},
        {"F5 linux", "\x1b[[E", kbF5, 0},
        {"F5", "\x1b[15~", kbF5, 0},
        {"F6", "\x1b[17~", kbF6, 0},
        {"F10", "\x1b[21~", kbF10, 0},
        {"F11", "\x1b[23~", kbF11, 0},
        {"F12", "\x1b[24~", kbF12, 0},
        {"Shift-F1", "\x1b[1;2P", kbShiftF1, S},
        {"Ctrl-F1", "\x1b[1;5P", kbCtrlF1, C},
        {"Alt-F1", "\x1b[1;3P", kbAltF1, A},
        {"Alt-F3", "\x1b[1;3R", kbAltF3, A},
        {"Ctrl-F3 old xterm", "\x1bO5R", kbCtrlF3, C},
        {"Ctrl-F5", "\x1b[15;5~", kbCtrlF5, C},
        {"Ctrl-F6", "\x1b[17;5~", kbCtrlF6, C},
        {"Shift-F10", "\x1b[21;2~", kbShiftF10, S},
        {"Alt-F10", "\x1b[21;3~", kbAltF10, A},
        {"Shift-F12", "\x1b[24;2~", 0x8800, S},
        {"linux Shift-F3", "\x1b[25~", kbShiftF3, S},
        {"linux Shift-F10", "\x1b[34~", kbShiftF10, S},
        {"rxvt Ctrl-F3", "\x1b[13^", kbCtrlF3, C},
    };
    for (const auto& c : cases) expectKey(c, false);
}

TEST(InputDecoderKeys, ExtendedKeyboardReports)
{
    // Both report forms carry the key and its modifiers: "27;mod;code~" for modifyOtherKeys and
    // "code;mod u" for kitty. They give kbCtrlI, kbCtrlM and kbCtrlH where the plain bytes give
    // Tab, Enter and Backspace. In kitty reports, a value after ":" in the key field is the
    // shifted key, and one after the modifier is the event type, where 1 is a press. The 57xxx
    // codes are keypad keys.
    const KeyCase cases[] = {
        // xterm modifyOtherKeys
        {"mok Ctrl-I", "\x1b[27;5;105~", kbCtrlI, C},
        {"mok Ctrl-M", "\x1b[27;5;109~", kbCtrlM, C},
        {"mok Ctrl-H", "\x1b[27;5;104~", kbCtrlH, C},
        {"mok Ctrl-C", "\x1b[27;5;99~", kbCtrlC, C},
        {"mok Ctrl-Enter", "\x1b[27;5;13~", kbCtrlEnter, C},
        {"mok Shift-Tab", "\x1b[27;2;9~", kbShiftTab, S},
        {"mok Alt-x", "\x1b[27;3;120~", kbAltX, A},
        {"mok Ctrl-Backspace", "\x1b[27;5;127~", kbCtrlBack, C},
        {"mok Shift-!", "\x1b[27;2;33~", 0x0221, S},
        // kitty keyboard protocol
        {"kitty Ctrl-I", "\x1b[105;5u", kbCtrlI, C},
        {"kitty Ctrl-M", "\x1b[109;5u", kbCtrlM, C},
        {"kitty Ctrl-H", "\x1b[104;5u", kbCtrlH, C},
        {"kitty Esc", "\x1b[27u", kbEsc, 0},
        {"kitty Alt-x", "\x1b[120;3u", kbAltX, A},
        {"kitty Ctrl-Shift-a", "\x1b[97;6u", kbCtrlA, C | S},
        {"kitty Shift-a with shifted key", "\x1b[97:65;2u", 0x1E41, S},
        {"kitty Ctrl-Enter", "\x1b[13;5u", kbCtrlEnter, C},
        {"kitty Shift-Tab", "\x1b[9;2u", kbShiftTab, S},
        {"kitty Ctrl-a press event", "\x1b[97;5:1u", kbCtrlA, C},
        {"kitty Ctrl-Space", "\x1b[32;5u", 0x0300, C},
        {"kitty keypad Enter", "\x1b[57414u", kbEnter, 0},
        {"kitty keypad plus", "\x1b[57413u", kbGrayPlus, 0},
        {"kitty keypad Home", "\x1b[57423u", kbHome, 0},
        {"kitty Alt-e acute", "\x1b[233;3u", 0x0082, A},
    };
    for (const auto& c : cases) expectKey(c, false);
}

TEST(InputDecoderKeys, SequencesThatGiveNothing)
{
    // Each sequence is complete but names no key. The decoder must consume all of it, leave
    // nothing held and produce no item. A kitty release (event type 3) and a lone modifier key are
    // dropped, as is any character outside code page 437.
    const std::string cases[] = {
        "\x1b[999~",          // unknown key number
        "\x1b[?1;2c",         // device attributes reply
        "\x1b[?1u",           // kitty flags reply
        "\x1b[?2026;2$y",     // mode report
        "\x1b[1;2;3;4X",      // unknown final
        "\x1b[200~",          // paste start marker
        "\x1b[97;5:3u",       // kitty key release
        "\x1b[57441u",        // kitty: left Shift alone
        "\x1b[8364u",         // euro sign: not in code page 437
        "\xe2\x82\xac",       // the same as UTF-8
        "\xff",               // invalid byte
        "\xc0\xaf",           // overlong slash
        "\xed\xa0\x80",       // UTF-8 surrogate
        "\x1b[<0;5M",         // mouse report with a field missing
        "\x1b[1;2'z",         // unknown intermediate
    };
    for (const auto& bytes : cases) {
        TInputDecoder d;
        d.feed(bytes.data(), bytes.size());
        // PrintToString shows the escaped bytes in the failure message.
        EXPECT_FALSE(d.pending()) << testing::PrintToString(bytes);
        EXPECT_TRUE(decodeAll(d).empty()) << testing::PrintToString(bytes);
    }
}

TEST(InputDecoderKeys, StreamsOfSeveralItems)
{
    // Each case lists the key codes expected in order. An unfinished sequence cut by a control
    // byte or a new Esc is dropped, and the cutting input is decoded as usual. Paste markers
    // vanish but the pasted text comes through. A broken UTF-8 lead byte is dropped and the byte
    // after it is kept.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<ushort> keys;
    } cases[] = {
        {"paste markers dropped", "\x1b[200~hi\r\x1b[201~", {0x2368, 0x1769, kbEnter}},
        {"sequence cut by a control byte", "\x1b[1;5\x03", {kbCtrlC}},
        {"sequence cut by a new sequence", "\x1b[12;\x1b[A", {kbUp}},
        {"Alt prefix then plain", "\x1bxy", {kbAltX, 0x1579}},
        {"broken UTF-8 lead then ASCII", "\xc3(", {0x0A28}},
        {"stray continuation byte", "\x80z", {0x2C7A}},
        {"keys back to back", "\x1b[A\x1b[B\x1bOP\x1b[3~q", {kbUp, kbDown, kbF1, kbDel, 0x1071}},
        {"Alt prefix on a key sequence", "\x1b\x1b[27u", {0x0100}},
        {"three Escs", "\x1b\x1b\x1b", {kbEsc}}, // the last two may start Alt + a sequence: they wait
    };
    for (const auto& c : cases) {
        TInputDecoder d;
        d.feed(c.bytes.data(), c.bytes.size());
        std::vector<TRawInput> got = decodeAll(d);
        // ASSERT stops the case before the loop below indexes past the end of got.
        ASSERT_EQ(got.size(), c.keys.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i].keyCode, c.keys[i]) << c.name << " item " << i;
    }
}

TEST(InputDecoderKeys, BytesArrivingInPieces)
{
    // One decoder handles all the pieces, so held bytes carry from one feed call to the next.
    TInputDecoder d;
    d.feed("\x1b[1;", 4);
    EXPECT_TRUE(d.pending());
    // While only part of a sequence is held, there is nothing to get.
    EXPECT_FALSE(d.hasInput());
    d.feed("5A", 2);
    EXPECT_FALSE(d.pending());
    TRawInput in;
    ASSERT_TRUE(d.get(in));
    EXPECT_EQ(in.keyCode, kbCtrlUp);

    // A UTF-8 character split across feeds is held the same way as an escape sequence.
    d.feed("\xe2\x96", 2);
    EXPECT_TRUE(d.pending());
    d.feed("\x91", 1);
    ASSERT_TRUE(d.get(in));
    EXPECT_EQ(in.keyCode, 0x00B0);

    // A cut-off sequence is dropped when the wait runs out.
    d.feed("\x1b[15;", 5);
    // An unfinished CSI sequence is discarded on flush. A lone Esc, by contrast, becomes a key.
    d.flushPending();
    EXPECT_FALSE(d.get(in));
    EXPECT_FALSE(d.pending());

    // Two Escs with nothing after them are two Esc keys.
    d.feed("\x1b\x1b", 2);
    EXPECT_TRUE(d.pending());
    d.flushPending();
    ASSERT_TRUE(d.get(in));
    EXPECT_EQ(in.keyCode, kbEsc);
    ASSERT_TRUE(d.get(in));
    EXPECT_EQ(in.keyCode, kbEsc);
    EXPECT_FALSE(d.get(in));
}

TEST(InputDecoderKeys, OverlongSequenceIsSkippedToItsEnd)
{
    TInputDecoder d;
    // 300 parameter digits are more than the decoder holds. It must keep skipping across the later
    // feeds until the final "~", and then decode the 'a' normally.
    std::string junk = "\x1b[" + std::string(300, '1');
    d.feed(junk.data(), junk.size());
    d.feed("2;3", 3);
    d.feed("~a", 2);
    TRawInput in;
    ASSERT_TRUE(d.get(in));
    EXPECT_EQ(in.keyCode, 0x1E61);
    // Nothing from the long sequence may come out as a key.
    EXPECT_FALSE(d.get(in));
    EXPECT_FALSE(d.pending());
}
