/*
 * Feeds mouse reports to TInputDecoder and checks position, buttons, wheel and modifiers. Both the
 * SGR form "\x1b[<b;x;yM" (with "m" for release) and the X10 form "\x1b[M" plus three bytes are
 * tested. One decoder runs through the whole sequence of steps because it remembers which buttons
 * are held, and mouseButtons must match each report's buttons. Malformed or unsupported reports
 * must yield nothing and leave the held buttons untouched.
 */
#include "tv/platform/inputdecoder.h"

#include "tv/base/event.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The bytes of one report and the item expected from them.
struct MouseStep {
    std::string bytes;
    TPoint where;
    uchar buttons;
    uchar wheel;
    ushort state;
};

} // namespace

TEST(InputDecoderMouse, ButtonStateAcrossReports)
{
    // Reported columns and rows start at 1, so "10;5" gives (9, 4). A press adds its button to the
    // held set and "m" removes only that one. Motion with code 35 clears the set, and a drag (32)
    // sets the left button even when the press was missed. Codes 64 and 65 give the wheel without
    // changing held buttons. Adding 4, 8 or 16 gives Shift, Alt or Ctrl. X10 bytes carry 32 extra,
    // so "\x25\x23" is column 5 and row 3, which gives (4, 2).
    const MouseStep steps[] = {
        {"\x1b[<0;10;5M", {9, 4}, mbLeftButton, 0, 0},                   // left press
        {"\x1b[<32;11;5M", {10, 4}, mbLeftButton, 0, 0},                 // drag
        {"\x1b[<0;11;5m", {10, 4}, 0, 0, 0},                             // release
        {"\x1b[<35;12;6M", {11, 5}, 0, 0, 0},                            // plain motion
        {"\x1b[<2;1;1M", {0, 0}, mbRightButton, 0, 0},                   // right press
        {"\x1b[<1;1;1M", {0, 0}, mbRightButton | mbMiddleButton, 0, 0},  // middle press too
        {"\x1b[<2;1;1m", {0, 0}, mbMiddleButton, 0, 0},                  // right up
        {"\x1b[<64;3;4M", {2, 3}, mbMiddleButton, mwUp, 0},              // wheel while middle held
        {"\x1b[<1;3;4m", {2, 3}, 0, 0, 0},                               // middle up
        {"\x1b[<65;3;4M", {2, 3}, 0, mwDown, 0},
        {"\x1b[<32;7;7M", {6, 6}, mbLeftButton, 0, 0},                   // drag whose press was missed
        {"\x1b[<35;7;8M", {6, 7}, 0, 0, 0},                              // motion says nothing is held
        {"\x1b[<4;2;2M", {1, 1}, mbLeftButton, 0, kbShift},
        {"\x1b[<8;2;2m", {1, 1}, 0, 0, kbAltShift},
        {"\x1b[<16;2;2M", {1, 1}, mbLeftButton, 0, kbCtrlShift},
        {"\x1b[<28;2;2m", {1, 1}, 0, 0, kbShift | kbAltShift | kbCtrlShift},
        {"\x1b[<80;300;200M", {299, 199}, 0, mwUp, kbCtrlShift},          // Ctrl-wheel
        {"\x1b[M\x20\x25\x23", {4, 2}, mbLeftButton, 0, 0},              // X10 press
        {"\x1b[M\x23\x25\x23", {4, 2}, 0, 0, 0},                         // X10 release
    };
    // A single decoder is used so the held-button state carries from step to step.
    TInputDecoder d;
    for (const auto& s : steps) {
        d.feed(s.bytes.data(), s.bytes.size());
        TRawInput in;
        ASSERT_TRUE(d.get(in)) << testing::PrintToString(s.bytes);
        EXPECT_EQ(in.kind, TInputKind::mouse) << testing::PrintToString(s.bytes);
        EXPECT_EQ(in.where, s.where) << testing::PrintToString(s.bytes) << " at " << in.where.x << "," << in.where.y;
        EXPECT_EQ(in.buttons, s.buttons) << testing::PrintToString(s.bytes);
        EXPECT_EQ(in.wheel, s.wheel) << testing::PrintToString(s.bytes);
        EXPECT_EQ(in.controlKeyState, s.state) << testing::PrintToString(s.bytes);
        EXPECT_EQ(d.mouseButtons(), s.buttons);
        // One report must give exactly one item.
        EXPECT_FALSE(d.get(in)) << "one report gives one item";
    }
}

TEST(InputDecoderMouse, ReportsThatGiveNothing)
{
    // Wheel codes other than 64 and 65, extra buttons, column 0, a wrong field count, a wrong
    // final byte and a wheel release are all rejected.
    const std::string cases[] = {
        "\x1b[<66;1;1M",   // sideways scrolling
        "\x1b[<128;1;1M",  // extra buttons
        "\x1b[<0;0;1M",    // column 0 does not exist
        "\x1b[<0;1M",      // field missing
        "\x1b[<0;1;1;1M",  // field too many
        "\x1b[<0;1;1X",    // wrong final
        "\x1b[<64;1;1m",   // wheel "release"
    };
    for (const auto& bytes : cases) {
        TInputDecoder d;
        d.feed(bytes.data(), bytes.size());
        TRawInput in;
        EXPECT_FALSE(d.get(in)) << testing::PrintToString(bytes);
        EXPECT_FALSE(d.pending()) << testing::PrintToString(bytes);
        // A rejected press must not leave a button marked as held.
        EXPECT_EQ(d.mouseButtons(), 0);
    }
}

TEST(InputDecoderMouse, ReportSplitAcrossReads)
{
    TInputDecoder d;
    // The split falls inside the column digits. "1" and "2" join to 12, so with row 3 the position
    // is (11, 2).
    d.feed("\x1b[<0;1", 6);
    EXPECT_TRUE(d.pending());
    d.feed("2;3M", 4);
    TRawInput in;
    ASSERT_TRUE(d.get(in));
    EXPECT_EQ(in.where, TPoint(11, 2));
    EXPECT_EQ(in.buttons, mbLeftButton);
}
