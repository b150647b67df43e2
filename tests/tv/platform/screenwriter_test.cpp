#include "tv/platform/screenwriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Cursor shape strings as short markers so the expected bytes stay readable.
TOutputCaps ansiCaps()
{
    TOutputCaps caps;
    caps.cursorHidden = "<hide>";
    caps.cursorUnderline = "<under>";
    caps.cursorBlock = "<block>";
    return caps;
}

struct Screen {
    int w, h;
    std::vector<TScreenCell> cells;
    Screen(int aw, int ah, uchar ch, uchar attr) : w(aw), h(ah), cells(static_cast<std::size_t>(aw) * ah, TScreenCell{ch, attr}) {}
    TScreenCell& at(int x, int y) { return cells[static_cast<std::size_t>(y) * w + x]; }
    void put(int x, int y, const char* text, uchar attr)
    {
        for (; *text; ++text, ++x) at(x, y) = TScreenCell{static_cast<uchar>(*text), attr};
    }
};

std::string update(TScreenWriter& w, Screen& s, TPoint cursor = {0, 0}, TCursorShape shape = TCursorShape::hidden)
{
    std::string out;
    w.update(out, s.cells.data(), TPoint(s.w, s.h), cursor, shape);
    return out;
}

} // namespace

TEST(ScreenWriter, CgaColoursMapToAnsi)
{
    const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(cgaToAnsi(c), ansi[c]) << c;
}

TEST(ScreenWriter, FirstUpdateWritesEverythingThenOnlyChanges)
{
    TScreenWriter w(ansiCaps());
    Screen s(3, 2, 'A', 0x1F); // white on blue
    EXPECT_EQ(update(w, s), "\x1b[H\x1b[0;97;44mAAA\x1b[2HAAA<hide>");
    EXPECT_EQ(update(w, s), "");

    s.at(1, 0).ch = 'B';
    EXPECT_EQ(update(w, s), "\x1b[1;2HB");

    s.at(1, 0) = TScreenCell{'C', 0x1E}; // yellow on blue
    EXPECT_EQ(update(w, s), "\x1b[1;2H\x1b[93mC");

    // The cell between two changes has another attribute: move over it.
    s.at(0, 1) = TScreenCell{'x', 0x1E};
    s.at(2, 1) = TScreenCell{'y', 0x1E};
    EXPECT_EQ(update(w, s), "\x1b[2Hx\x1b[Cy");
}

TEST(ScreenWriter, ShortUnchangedStretchIsRewrittenRatherThanSkipped)
{
    TScreenWriter w(ansiCaps());
    Screen s(9, 1, '.', 0x07);
    EXPECT_EQ(update(w, s), "\x1b[H\x1b[0;37;40m.........<hide>");
    s.at(0, 0).ch = 'X';
    s.at(2, 0).ch = 'X';
    // After the last column the row is known: carriage return goes back.
    EXPECT_EQ(update(w, s), "\rX.X");
    // Four cells between: as long as ESC [ 4 C, still rewritten.
    s.at(2, 0).ch = 'W';
    s.at(7, 0).ch = 'Y';
    EXPECT_EQ(update(w, s), "\x1b[1;3HW....Y");
    // Five cells between: skipped.
    s.at(0, 0).ch = 'A';
    s.at(6, 0).ch = 'B';
    EXPECT_EQ(update(w, s), "\rA\x1b[5CB");
}

TEST(ScreenWriter, CodePageCharactersAsUtf8)
{
    TScreenWriter w(ansiCaps());
    Screen s(4, 1, ' ', 0x70);
    s.at(0, 0).ch = 0xC9;
    s.at(1, 0).ch = 0xCD;
    s.at(2, 0).ch = 0x00;
    s.at(3, 0).ch = 0xFE;
    EXPECT_EQ(update(w, s), "\x1b[H\x1b[0;30;47m\xe2\x95\x94\xe2\x95\x90 \xe2\x96\xa0<hide>");
}

TEST(ScreenWriter, AttributeChanges)
{
    const struct {
        const char* name;
        bool bright;
        uchar first, second;
        const char* firstSgr;
        const char* secondSgr;
    } cases[] = {
        {"16 colours", true, 0x1F, 0x4E, "\x1b[0;97;44m", "\x1b[93;41m"},
        {"red and blue swap", true, 0x14, 0x41, "\x1b[0;31;44m", "\x1b[34;41m"},
        {"bright as bold", false, 0x0F, 0x07, "\x1b[0;1;37;40m", "\x1b[22m"},
        {"bold kept", false, 0x0F, 0x1E, "\x1b[0;1;37;40m", "\x1b[33;44m"},
        {"blink on and off", true, 0x9F, 0x1F, "\x1b[0;5;97;44m", "\x1b[25m"},
        {"dark gray", true, 0x08, 0x07, "\x1b[0;90;40m", "\x1b[37m"},
    };
    for (const auto& c : cases) {
        TOutputCaps caps = ansiCaps();
        caps.brightColors = c.bright;
        TScreenWriter w(caps);
        Screen s(2, 1, 'a', c.first);
        s.at(1, 0).attr = c.second;
        EXPECT_EQ(update(w, s), std::string("\x1b[H") + c.firstSgr + "a" + c.secondSgr + "a<hide>") << c.name;
    }
}

TEST(ScreenWriter, BlackAndWhite)
{
    TOutputCaps caps = ansiCaps();
    caps.colors = false;
    TScreenWriter w(caps);
    Screen s(4, 1, 'a', 0x70);
    s.at(1, 0).attr = 0x0F;
    s.at(2, 0).attr = 0x01;
    s.at(3, 0).attr = 0x07;
    EXPECT_EQ(update(w, s), "\x1b[H\x1b[0;7ma\x1b[1;27ma\x1b[22;4ma\x1b[24ma<hide>");
}

TEST(ScreenWriter, RepeatsRunsOfAnAsciiCharacterWhenTheTerminalCan)
{
    TOutputCaps caps = ansiCaps();
    caps.repeat = true;
    TScreenWriter w(caps);
    Screen s(12, 1, ' ', 0x71);
    for (int x = 0; x < 10; ++x) s.at(x, 0).ch = '-';
    s.at(10, 0).ch = 'x';
    s.at(11, 0).ch = 'x';
    // Ten dashes: one and a repeat of nine; two x: too short to repeat.
    EXPECT_EQ(update(w, s), "\x1b[H\x1b[0;34;47m-\x1b[9bxx<hide>");
    for (int x = 0; x < 12; ++x) s.at(x, 0).ch = 'y';
    EXPECT_EQ(update(w, s), "\ry\x1b[11b");
}

TEST(ScreenWriter, NeverRepeatsACharacterBeyondAscii)
{
    // Terminals such as tmux repeat only ASCII: frames and shades are
    // written out, cell by cell.
    TOutputCaps caps = ansiCaps();
    caps.repeat = true;
    for (uchar ch : {uchar(0xB0), uchar(0xCD), uchar(0x7F), uchar(0x01)}) {
        TScreenWriter w(caps);
        Screen s(10, 1, ch, 0x71);
        const std::string out = update(w, s);
        EXPECT_EQ(out.find('b'), std::string::npos) << int(ch) << ": " << out;
        TScreenWriter plain(ansiCaps());
        EXPECT_EQ(out, update(plain, s)) << int(ch);
    }
}

TEST(ScreenWriter, BottomRightCellLeftAloneWhenItWouldScroll)
{
    TOutputCaps caps = ansiCaps();
    caps.lastCellScrolls = true;
    TScreenWriter w(caps);
    Screen s(2, 2, 'a', 0x07);
    EXPECT_EQ(update(w, s), "\x1b[H\x1b[0;37;40maa\x1b[2Ha<hide>");
    s.at(1, 1).ch = 'b';
    EXPECT_EQ(update(w, s), "");
}

TEST(ScreenWriter, CursorPositionAndShape)
{
    TScreenWriter w(ansiCaps());
    Screen s(5, 3, ' ', 0x07);
    update(w, s);
    EXPECT_EQ(update(w, s, {2, 1}, TCursorShape::underline), "\x1b[2;3H<under>");
    EXPECT_EQ(update(w, s, {2, 1}, TCursorShape::underline), "");
    EXPECT_EQ(update(w, s, {4, 1}, TCursorShape::block), "\x1b[2C<block>");
    EXPECT_EQ(update(w, s, {0, 1}, TCursorShape::block), "\r");
    EXPECT_EQ(update(w, s, {0, 1}, TCursorShape::hidden), "<hide>");
    // A cursor outside the screen is hidden.
    EXPECT_EQ(update(w, s, {9, 1}, TCursorShape::block), "");
}

TEST(ScreenWriter, ResizeAndInvalidateRedrawEverything)
{
    TScreenWriter w(ansiCaps());
    Screen s(2, 1, 'a', 0x07);
    update(w, s);
    w.invalidate();
    EXPECT_EQ(update(w, s), "\x1b[H\x1b[0;37;40maa<hide>");
    Screen t(3, 1, 'a', 0x07);
    EXPECT_EQ(update(w, t), "\x1b[Haaa");
}

TEST(ScreenWriter, TerminfoStringsForOtherTerminals)
{
    TOutputCaps caps = ansiCaps();
    caps.ansi = false;
    caps.moveTo = [](int row, int col) { return "<" + std::to_string(row) + "," + std::to_string(col) + ">"; };
    caps.attrString = [](uchar a) { return "{" + std::to_string(a) + "}"; };
    TScreenWriter w(caps);
    Screen s(3, 1, 'a', 0x07);
    s.at(2, 0).attr = 0x70;
    EXPECT_EQ(update(w, s), "<0,0>{7}aa{112}a<hide>");
    s.at(0, 0).ch = 'b';
    s.at(2, 0).ch = 'c';
    EXPECT_EQ(update(w, s, {1, 0}, TCursorShape::block), "<0,0>{7}b<0,2>{112}c<0,1><block>");
}
