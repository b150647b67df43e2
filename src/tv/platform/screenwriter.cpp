#include "tv/platform/screenwriter.h"

#include "tv/platform/cp437.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

void appendNumber(std::string& out, int n)
{
    char buf[12];
    int len = 0;
    do {
        buf[len++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (len > 0) out += buf[--len];
}

int digits(int n)
{
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

// The ECMA-48 attribute state an attribute byte stands for.
struct SgrState {
    int fg = -1, bg = -1; // SGR colour parameters; -1 none (black and white)
    bool bold = false, blink = false, reverse = false, underline = false;
};

SgrState sgrStateOf(uchar attr, const TOutputCaps& caps)
{
    SgrState s;
    int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
    s.blink = (attr & 0x80) != 0;
    if (caps.colors) {
        int fgAnsi = cgaToAnsi(fg & 7);
        if (fg & 8) {
            if (caps.brightColors) fgAnsi += 60;
            else s.bold = true;
        }
        s.fg = 30 + fgAnsi;
        s.bg = 40 + cgaToAnsi(bg);
    } else {
        // Light background shows as reverse, bright foreground as bold,
        // blue on black (the monochrome underline attribute) as underline.
        s.reverse = bg != 0;
        s.bold = (fg & 8) != 0 && fg != 8;
        s.underline = bg == 0 && (fg & 7) == 1;
    }
    return s;
}

// True when a blank cell (space, 0x00, non-breaking space) in `want` looks
// exactly like one in `have`: same background and blink, the foreground
// does not show. Lets blanks be written without an attribute change.
bool blankLooksSame(uchar ch, uchar want, int have, const TOutputCaps& caps)
{
    if (have < 0 || !caps.colors || !caps.ansi) return want == have;
    if (ch != ' ' && ch != 0x00 && ch != 0xFF) return want == have;
    return (want & 0xF0) == (have & 0xF0);
}

} // namespace

int cgaToAnsi(int cga)
{
    return (cga & 2) | ((cga & 1) << 2) | ((cga & 4) >> 2);
}

TScreenWriter::TScreenWriter(TOutputCaps caps) : outCaps(std::move(caps))
{
    for (int i = 0; i < 256; ++i) {
        uchar ch = static_cast<uchar>(i);
        appendCp437Utf8(cellText[i], ch);
    }
}

void TScreenWriter::invalidate()
{
    valid = false;
    curX = curY = -1;
    curAttr = -1;
    curShape = -1;
}

void TScreenWriter::moveTo(std::string& out, int x, int y)
{
    if (x == curX && y == curY) return;
    if (!outCaps.ansi) {
        out += outCaps.moveTo(y, x);
    } else if (y == curY && curX >= 0 && x > curX) {
        // Forward on the same row: ESC [ n C.
        out += "\x1b[";
        if (x - curX > 1) appendNumber(out, x - curX);
        out += 'C';
    } else if (y == curY && x == 0) {
        out += '\r';
    } else {
        out += "\x1b[";
        if (y > 0 || x > 0) appendNumber(out, y + 1);
        if (x > 0) {
            out += ';';
            appendNumber(out, x + 1);
        }
        out += 'H';
    }
    curX = x;
    curY = y;
}

void TScreenWriter::setAttr(std::string& out, uchar attr)
{
    if (curAttr == attr) return;
    if (!outCaps.ansi) {
        out += outCaps.attrString(attr);
        curAttr = attr;
        return;
    }
    SgrState to = sgrStateOf(attr, outCaps);
    std::string params;
    auto add = [&](int p) {
        if (!params.empty()) params += ';';
        appendNumber(params, p);
    };
    if (curAttr < 0) {
        add(0);
        if (to.bold) add(1);
        if (to.underline) add(4);
        if (to.blink) add(5);
        if (to.reverse) add(7);
        if (to.fg >= 0) add(to.fg);
        if (to.bg >= 0) add(to.bg);
    } else {
        SgrState from = sgrStateOf(static_cast<uchar>(curAttr), outCaps);
        if (from.bold != to.bold) add(to.bold ? 1 : 22);
        if (from.underline != to.underline) add(to.underline ? 4 : 24);
        if (from.blink != to.blink) add(to.blink ? 5 : 25);
        if (from.reverse != to.reverse) add(to.reverse ? 7 : 27);
        if (from.fg != to.fg) add(to.fg);
        if (from.bg != to.bg) add(to.bg);
    }
    curAttr = attr;
    if (params.empty()) return;
    out += "\x1b[";
    out += params;
    out += 'm';
}

void TScreenWriter::writeRow(std::string& out, int y, const TScreenCell* row, TScreenCell* shownRow, int w,
                            int rowEnd)
{
    int x = 0;
    while (x < rowEnd) {
        if (valid && row[x] == shownRow[x]) {
            ++x;
            continue;
        }
        if (curY == y && curX >= 0 && curX < x && outCaps.ansi) {
            // Rewriting a short unchanged stretch in the current attribute
            // is cheaper than moving over it.
            int bytes = 0;
            bool same = true;
            for (int g = curX; g < x && same; ++g) {
                same = blankLooksSame(shownRow[g].ch, shownRow[g].attr, curAttr, outCaps);
                bytes += static_cast<int>(cellText[shownRow[g].ch].size());
            }
            int moveCost = x - curX > 1 ? 3 + digits(x - curX) : 3;
            if (same && bytes <= moveCost) {
                for (int g = curX; g < x; ++g) out += cellText[shownRow[g].ch];
                curX = x;
            }
        }
        moveTo(out, x, y);
        if (!blankLooksSame(row[x].ch, row[x].attr, curAttr, outCaps)) setAttr(out, row[x].attr);
        const std::string& text = cellText[row[x].ch];
        out += text;
        int run = 1;
        // Terminals (tmux among them) repeat only an ASCII character.
        if (outCaps.repeat && text.size() == 1 && static_cast<uchar>(text[0]) < 0x80) {
            while (x + run < rowEnd && row[x + run] == row[x]) ++run;
            // Cells at the end of the run that the terminal already shows
            // need no repeating.
            while (run > 1 && valid && shownRow[x + run - 1] == row[x + run - 1]) --run;
            int repCost = 3 + digits(run - 1);
            if (run > 1 && static_cast<int>(text.size()) * (run - 1) > repCost) {
                out += "\x1b[";
                appendNumber(out, run - 1);
                out += 'b';
            } else {
                run = 1;
            }
        }
        for (int k = 0; k < run; ++k) shownRow[x + k] = row[x];
        x += run;
        // At the right margin the terminal waits to wrap (or, without the
        // newline glitch, has wrapped already): the position is unknown.
        curX = x < w ? x : -1;
        if (x >= w && outCaps.lastCellScrolls) curY = -1;
    }
}

// When the row's changes are mostly its cells moved sideways (a window moved
// left or right), inserting or deleting characters at the first change and
// writing what is still different may be shorter: both ways are worked out
// and the shorter one is sent.
void TScreenWriter::writeRowShifting(std::string& out, int y, const TScreenCell* row, TScreenCell* shownRow, int w)
{
    const int minChanged = 8, maxShift = 4;
    int first = 0;
    while (first < w && row[first] == shownRow[first]) ++first;
    int changed = 0;
    for (int x = first; x < w; ++x) changed += row[x] != shownRow[x];
    // The shift that leaves the fewest cells to write: shifted by k > 0, the
    // terminal shows shownRow[x - k] at x from first + k on (blanks before);
    // by k < 0, shownRow[x - k] up to w + k (blanks after).
    int bestShift = 0, bestLeft = changed;
    if (changed >= minChanged) {
        for (int k = -maxShift; k <= maxShift; ++k) {
            if (k == 0 || first + std::abs(k) >= w) continue;
            int left = 0;
            for (int x = first; x < w && left < bestLeft; ++x) {
                const int from = x - k;
                const bool known = k > 0 ? from >= first : from < w;
                left += !(known && shownRow[from] == row[x]);
            }
            if (left < bestLeft) {
                bestLeft = left;
                bestShift = k;
            }
        }
    }
    if (bestShift == 0 || bestLeft * 2 > changed) {
        writeRow(out, y, row, shownRow, w, w);
        return;
    }
    const TCursorState before = cursorState();
    std::vector<TScreenCell> plainShown(shownRow, shownRow + w);
    std::string plain;
    writeRow(plain, y, row, plainShown.data(), w, w);
    const TCursorState afterPlain = cursorState();

    setCursorState(before);
    std::vector<TScreenCell> shiftedShown(w);
    for (int x = 0; x < w; ++x) {
        const int from = x < first ? x : x - bestShift;
        const bool known = x < first || (bestShift > 0 ? from >= first : from < w);
        // A cell the terminal has blanked is unknown: never equal to the wanted one.
        shiftedShown[x] = known ? shownRow[from] : TScreenCell{static_cast<uchar>(row[x].ch ^ 1), row[x].attr};
    }
    std::string shifted;
    moveTo(shifted, first, y);
    shifted += "\x1b[";
    if (std::abs(bestShift) > 1) appendNumber(shifted, std::abs(bestShift));
    shifted += bestShift > 0 ? '@' : 'P';
    writeRow(shifted, y, row, shiftedShown.data(), w, w);

    if (shifted.size() < plain.size()) {
        out += shifted;
        std::copy(shiftedShown.begin(), shiftedShown.end(), shownRow);
    } else {
        setCursorState(afterPlain);
        out += plain;
        std::copy(plainShown.begin(), plainShown.end(), shownRow);
    }
}

void TScreenWriter::update(std::string& out, const TScreenCell* cells, TPoint size, TPoint cursor,
                           TCursorShape shape)
{
    if (size.x < 0 || size.y < 0) size = TPoint(0, 0);
    if (size != shownSize) {
        shownSize = size;
        shown.assign(static_cast<std::size_t>(size.x) * size.y, TScreenCell{});
        valid = false;
        curX = curY = -1;
    }
    const int w = size.x, h = size.y;
    for (int y = 0; y < h; ++y) {
        const TScreenCell* row = cells + static_cast<std::size_t>(y) * w;
        TScreenCell* shownRow = shown.data() + static_cast<std::size_t>(y) * w;
        // The last column a write may reach on this row.
        const int rowEnd = (outCaps.lastCellScrolls && y == h - 1) ? w - 1 : w;
        if (valid && outCaps.ansi && outCaps.shiftChars && rowEnd == w)
            writeRowShifting(out, y, row, shownRow, w);
        else
            writeRow(out, y, row, shownRow, w, rowEnd);
        if (rowEnd < w) shownRow[w - 1] = row[w - 1];
    }
    valid = true;

    bool visible = shape != TCursorShape::hidden && cursor.x >= 0 && cursor.y >= 0 && cursor.x < w && cursor.y < h;
    if (visible) moveTo(out, cursor.x, cursor.y);
    int wanted = visible ? static_cast<int>(shape) : static_cast<int>(TCursorShape::hidden);
    if (wanted != curShape) {
        switch (static_cast<TCursorShape>(wanted)) {
        case TCursorShape::hidden: out += outCaps.cursorHidden; break;
        case TCursorShape::underline: out += outCaps.cursorUnderline; break;
        case TCursorShape::block: out += outCaps.cursorBlock; break;
        }
        curShape = wanted;
    }
}
