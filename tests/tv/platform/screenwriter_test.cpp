/*
 * Tests TScreenWriter, which turns a grid of character and attribute cells into terminal output.
 * It remembers what it last sent, so each later update writes only the cells, attribute changes
 * and cursor state that differ. Most tests compare exact bytes for cursor moves, SGR changes,
 * UTF-8 for code page characters, character repeats, the cursor and non-ANSI capability strings.
 * The parameterised suite plays each update into TermModel and checks that the modelled terminal
 * matches a fresh full repaint of the same screen.
 */
#include "tv/platform/screenwriter.h"

#include "termmodel.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// Cursor shape strings as short markers so the expected bytes stay readable.
TOutputCaps ansiCaps()
{
    // Only the cursor strings are set; the other capabilities keep their defaults.
    TOutputCaps caps;
    caps.cursorHidden = "<hide>";
    caps.cursorUnderline = "<under>";
    caps.cursorBlock = "<block>";
    return caps;
}

// Cells are stored row by row, w across and h down. put writes one cell per byte from (x, y) to
// the right.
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

// Returns the bytes of one update. The cursor defaults to (0, 0) and hidden.
std::string update(TScreenWriter& w, Screen& s, TPoint cursor = {0, 0}, TCursorShape shape = TCursorShape::hidden)
{
    std::string out;
    w.update(out, s.cells.data(), TPoint(s.w, s.h), cursor, shape);
    return out;
}

} // namespace

TEST(ScreenWriter, CgaColoursMapToAnsi)
{
    // The CGA colour order differs from the ANSI order, for example CGA 1 maps to ANSI 4 and CGA 4
    // to ANSI 1.
    const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(cgaToAnsi(c), ansi[c]) << c;
}

TEST(ScreenWriter, FirstUpdateWritesEverythingThenOnlyChanges)
{
    TScreenWriter w(ansiCaps());
    Screen s(3, 2, 'A', 0x1F); // white on blue
    // The first update homes the cursor, resets SGR and sets both colours. 0x1F gives background
    // 1, shown as 44, and bright white foreground, shown as 97. It then writes each row and hides
    // the cursor. An identical second update sends nothing.
    EXPECT_EQ(update(w, s), "\x1b[H\x1b[0;97;44mAAA\x1b[2HAAA<hide>");
    EXPECT_EQ(update(w, s), "");

    s.at(1, 0).ch = 'B';
    // The attribute is unchanged, so only a move to row 1, column 2 and the character are sent.
    EXPECT_EQ(update(w, s), "\x1b[1;2HB");

    s.at(1, 0) = TScreenCell{'C', 0x1E}; // yellow on blue
    // Only the foreground differs from the current attribute, so the SGR carries only 93.
    EXPECT_EQ(update(w, s), "\x1b[1;2H\x1b[93mC");

    // The cell between two changes has another attribute: move over it.
    s.at(0, 1) = TScreenCell{'x', 0x1E};
    s.at(2, 1) = TScreenCell{'y', 0x1E};
    // No SGR is needed because 0x1E is still the current attribute from the previous update.
    EXPECT_EQ(update(w, s), "\x1b[2Hx\x1b[Cy");
}

TEST(ScreenWriter, ShortUnchangedStretchIsRewrittenRatherThanSkipped)
{
    TScreenWriter w(ansiCaps());
    Screen s(9, 1, '.', 0x07);
    EXPECT_EQ(update(w, s), "\x1b[H\x1b[0;37;40m.........<hide>");
    s.at(0, 0).ch = 'X';
    // The writer stopped after the last column, so going back to column 0 takes only a carriage
    // return. The unchanged '.' between the two X cells is rewritten because that is shorter than
    // a move.
    s.at(2, 0).ch = 'X';
    // After the last column the row is known: carriage return goes back.
    EXPECT_EQ(update(w, s), "\rX.X");
    // Four cells between: as long as ESC [ 4 C, still rewritten.
    s.at(2, 0).ch = 'W';
    // The previous update left the writer at column 3 (0-based), past the new start at column 2,
    // so it moves absolutely.
    s.at(7, 0).ch = 'Y';
    EXPECT_EQ(update(w, s), "\x1b[1;3HW....Y");
    // Five cells between: skipped.
    s.at(0, 0).ch = 'A';
    // The previous update ended after column 7, so a carriage return is the shortest way back to
    // column 0.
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
    // Each code page byte is written as its UTF-8 glyph, and 0x00 is written as a space.
    EXPECT_EQ(update(w, s), "\x1b[H\x1b[0;30;47m\xe2\x95\x94\xe2\x95\x90 \xe2\x96\xa0<hide>");
}

TEST(ScreenWriter, AttributeChanges)
{
    // Each case has two adjacent cells, and the second SGR names only what changed. With
    // brightColors, bright foregrounds use 90 to 97; without it they become bold, which 22 turns
    // off. Bit 0x80 gives blink, 5, and 25 turns it off. In 0x14, CGA foreground 4 becomes ANSI 1
    // (31) and background 1 becomes 44.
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
    // Without colours, 0x70 is shown as reverse, 0x0F as bold, 0x01 as underline and 0x07 as
    // plain. Each change turns off only the previous effect (27, 22, 24).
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
    // With repeat, a run is sent as one character followed by "ESC [ n b" for the rest.
    caps.repeat = true;
    TScreenWriter w(caps);
    Screen s(12, 1, ' ', 0x71);
    for (int x = 0; x < 10; ++x) s.at(x, 0).ch = '-';
    s.at(10, 0).ch = 'x';
    s.at(11, 0).ch = 'x';
    // Ten dashes: one and a repeat of nine; two x: too short to repeat.
    EXPECT_EQ(update(w, s), "\x1b[H\x1b[0;34;47m-\x1b[9bxx<hide>");
    for (int x = 0; x < 12; ++x) s.at(x, 0).ch = 'y';
    // Twelve equal cells give one 'y' and a repeat of 11.
    EXPECT_EQ(update(w, s), "\ry\x1b[11b");
}

TEST(ScreenWriter, NeverRepeatsACharacterBeyondAscii)
{
    // Terminals such as tmux repeat only ASCII: frames and shades are
    // written out, cell by cell.
    TOutputCaps caps = ansiCaps();
    caps.repeat = true;
    // The cp437 tables give 0x7F and 0x01 glyphs outside ASCII as well, so none of these bytes may
    // be repeated. The output must also match a writer without the repeat capability.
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
    // With lastCellScrolls set, the bottom-right cell is never written, so the first update sends
    // three cells and a change to that cell sends nothing.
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
    // Cursor moves use 1-based row and column and then the shape string. After that, only what
    // changed is sent: a relative move within the row, a carriage return to column 0, or just the
    // shape. The off-screen cursor sends nothing because the previous update already hid it.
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
    // invalidate forgets what was sent, so the next update redraws everything, including SGR and
    // the cursor state.
    w.invalidate();
    EXPECT_EQ(update(w, s), "\x1b[H\x1b[0;37;40maa<hide>");
    Screen t(3, 1, 'a', 0x07);
    // After a resize every cell is rewritten, but the attribute and the hidden cursor are
    // unchanged, so neither is sent again.
    EXPECT_EQ(update(w, t), "\x1b[Haaa");
}

TEST(ScreenWriter, TerminfoStringsForOtherTerminals)
{
    TOutputCaps caps = ansiCaps();
    // Without ansi, moves go through moveTo with a 0-based row and column, and attributes go
    // through attrString with the raw byte (0x70 is 112). The second update moves absolutely
    // before each change and sets the attribute before each write.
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

// ---------------------------------------------------------------- the bytes on a terminal

namespace {

// A desktop of light shades with a framed window of text and a shadow at
// (wx, wy), and a second, still window on the right.
Screen desktopWithWindow(int w, int h, int wx, int wy)
{
    // The desktop is all 0xB0 in 0x71. box clips each cell to the screen, draws double-line edges
    // and corners, and fills the inside from text indexed by (x + y * 3) % 26, so text must hold
    // at least 26 characters; both strings here have exactly 26. The shadow sets attribute 0x08 on
    // the row below the box and on the two columns to its right, offset two cells right and one
    // down.
    Screen s(w, h, 0xB0, 0x71);
    auto box = [&](int bx, int by, int bw, int bh, uchar attr, const char* text) {
        for (int y = by; y < by + bh; ++y)
            for (int x = bx; x < bx + bw; ++x) {
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                const bool top = y == by, bottom = y == by + bh - 1, left = x == bx, right = x == bx + bw - 1;
                uchar ch = (top || bottom) ? 0xCD : (left || right) ? 0xBA : static_cast<uchar>(text[(x + y * 3) % 26]);
                if ((top || bottom) && (left || right)) ch = top ? (left ? 0xC9 : 0xBB) : (left ? 0xC8 : 0xBC);
                s.at(x, y) = TScreenCell{ch, attr};
            }
        for (int y = by + 1; y <= by + bh; ++y)
            for (int x = bx + 2; x < bx + bw + 2; ++x)
                if (x >= 0 && y >= 0 && x < w && y < h && (y == by + bh || x >= bx + bw)) s.at(x, y).attr = 0x08;
    };
    // The right-hand window stays at w - 12 in every step, so part of each screen is unchanged.
    box(w - 12, 1, 10, 6, 0x30, "the other window stays put");
    box(wx, wy, 24, 8, 0x1E, "abcdefghijklmnopqrstuvwxyz");
    return s;
}

struct TerminalCase {
    const char* name;
    bool repeat, shiftChars, lastCellScrolls;
};

// Lets gtest print a case by its name.
void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.name; }

class ScreenWriterOnATerminal : public ::testing::TestWithParam<TerminalCase> {};

// Whatever the writer leaves out, repeats or shifts, the terminal ends up
// showing what a full repaint of the same screen shows.
TEST_P(ScreenWriterOnATerminal, IncrementalUpdatesShowWhatAFullRepaintShows)
{
    const int w = 60, h = 20;
    TOutputCaps caps;
    caps.repeat = GetParam().repeat;
    caps.shiftChars = GetParam().shiftChars;
    caps.lastCellScrolls = GetParam().lastCellScrolls;
    // One writer and one terminal model persist through all steps, so each update is applied on
    // top of the last.
    TScreenWriter writer(caps);
    TermModel terminal(w, h);
    // The window wanders: sideways by up to four cells, up and down by one,
    // now and then off the edges.
    const int steps[][2] = {{1, 0},  {1, 0},  {2, 0},  {4, 0},  {0, 1},  {-1, 0}, {-3, 0}, {0, -1}, {-4, 1},
                            {3, 1},  {-2, -1}, {1, 1}, {-4, 0}, {-4, 0}, {-4, 0}, {-4, 0}, {-4, 0}, {4, 0},
                            {4, 0},  {4, 0},  {4, 0}, {4, 0},  {4, 0},  {4, 0},  {4, 0},  {4, 0},  {4, 0},
                            {4, 0},  {4, 0},  {4, 0}, {0, 5},  {0, 5},  {-1, 0}, {1, 0},  {0, -9}};
    // The loop draws one screen more than there are steps: the start and then each step's result.
    // The window starts at (5, 3). Five moves of -4 take wx to -13, cutting off its left side.
    // Thirteen moves of +4 take it to 39, past the right edge of the 60-column screen. Two moves
    // of +5 take wy to 15, past the bottom row, 19.
    int wx = 5, wy = 3, shifts = 0;
    for (std::size_t i = 0; i <= std::size(steps); ++i) {
        Screen s = desktopWithWindow(w, h, wx, wy);
        std::string out;
        writer.update(out, s.cells.data(), TPoint(w, h), TPoint(0, 0), TCursorShape::hidden);
        // apply fails, filling error, on output the model cannot interpret.
        ASSERT_TRUE(terminal.apply(out)) << "step " << i << ": " << terminal.error;
        // Counts updates whose bytes include the final of an insert-character or delete-character
        // sequence.
        shifts += out.find('@') != std::string::npos || out.find('P') != std::string::npos;

        // The reference writer has no repeat or shift and starts fresh, so its single update is a
        // full repaint. It shares lastCellScrolls so that both writers leave the same cell alone.
        TOutputCaps plainCaps;
        plainCaps.lastCellScrolls = GetParam().lastCellScrolls;
        TScreenWriter fresh(plainCaps);
        TermModel expected(w, h);
        std::string full;
        fresh.update(full, s.cells.data(), TPoint(w, h), TPoint(0, 0), TCursorShape::hidden);
        ASSERT_TRUE(expected.apply(full)) << expected.error;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // That cell is never written when lastCellScrolls is set, so it is not compared.
                if (GetParam().lastCellScrolls && x == w - 1 && y == h - 1) continue;
                ASSERT_TRUE(terminal.at(x, y) == expected.at(x, y))
                    << "step " << i << " cell " << x << "," << y << ": '" << terminal.at(x, y).ch << "' "
                    << terminal.at(x, y).sgr << " instead of '" << expected.at(x, y).ch << "' " << expected.at(x, y).sgr;
            }
        // The position moves after drawing, so the last pass draws the final position.
        if (i < std::size(steps)) {
            wx += steps[i][0];
            wy += steps[i][1];
        }
    }
    if (GetParam().shiftChars) {
        // More than 10 of the 36 updates must use shifting when it is allowed.
        EXPECT_GT(shifts, 10);
    }
}

// The five capability sets. Each name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(Capabilities, ScreenWriterOnATerminal,
                         ::testing::Values(TerminalCase{"Plain", false, false, false},
                                           TerminalCase{"Repeat", true, false, false},
                                           TerminalCase{"ShiftChars", false, true, false},
                                           TerminalCase{"RepeatAndShift", true, true, false},
                                           TerminalCase{"LastCellScrolls", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenWriter, AWindowMovedSidewaysIsShiftedByInsertingOrDeletingCharacters)
{
    TOutputCaps caps;
    caps.shiftChars = true;
    TScreenWriter w(caps);
    Screen s(30, 1, '.', 0x07);
    // The window occupies columns 5 to 21 of the row.
    s.put(5, 0, "[window contents]", 0x1E);
    std::string out;
    w.update(out, s.cells.data(), TPoint(30, 1), TPoint(0, 0), TCursorShape::hidden);
    // One cell to the right: a character inserted at the old left edge.
    Screen right(30, 1, '.', 0x07);
    right.put(6, 0, "[window contents]", 0x1E);
    out.clear();
    w.update(out, right.cells.data(), TPoint(30, 1), TPoint(0, 0), TCursorShape::hidden);
    // Column 6 (1-based) is the old left edge, index 5. One inserted character shifts the rest of
    // the row right, and '.' fills the gap.
    EXPECT_EQ(out, "\x1b[1;6H\x1b[@.");
    // Two cells to the left: two characters deleted at the new left edge,
    // the two at the end of the row written again.
    Screen left(30, 1, '.', 0x07);
    left.put(4, 0, "[window contents]", 0x1E);
    out.clear();
    w.update(out, left.cells.data(), TPoint(30, 1), TPoint(0, 0), TCursorShape::hidden);
    // Deleting two characters at index 4 pulls the row left. The writer then moves 24 cells to
    // index 28 and rewrites the last two cells, 28 and 29.
    EXPECT_EQ(out, "\x1b[1;5H\x1b[2P\x1b[24C..");
}

} // namespace
