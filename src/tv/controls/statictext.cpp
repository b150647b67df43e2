/*
 * Draws a view's text broken into lines at word boundaries, and stores and loads that text on a
 * TStream. draw asks the virtual getText for the string, so a subclass can supply other text, and
 * drawText then lays it out. nextLine does all the line breaking, and both drawText and
 * staticTextLines call it, so the two always agree on how many lines a text takes. The stream
 * constructor reads fields in the same order that store writes them: the TView part first, then
 * the string.
 */
#include "tv/controls/statictext.h"

#include "tv/stream/stream.h"

TStaticText::TStaticText(const TRect& bounds, std::string_view aText) : TView(bounds), text(aText)
{
    growMode |= gfFixed;
}

TPalette& TStaticText::getPalette() const
{
    static TPalette palette("\x06", 1);
    return palette;
}

void TStaticText::getText(std::string& s) { s = text; }

void TStaticText::draw()
{
    std::string s;
    getText(s);
    // Colour 1 of the palette is looked up through getColor and passed to drawText as a single
    // attribute byte.
    drawText(s, static_cast<uchar>(getColor(1)));
}

namespace {
inline bool isBreak(char c) { return c == '\r' || c == '\n'; }

// One line of text broken for a width: where it starts in s, how many
// characters it shows and whether it is centred.
struct TTextLine {
    int start, length;
    bool center;
};

// Takes the next line from s at p (p moves past it and its line break).
TTextLine nextLine(std::string_view s, int& p, int width, bool& center)
{
    const int l = static_cast<int>(s.size());
    // Character 3 counts only where a line starts, and it is not shown. The centre flag it sets
    // stays on for every wrapped line until the next CR or LF clears it.
    if (s[p] == 3) {
        center = true;
        ++p;
    }
    int i = p, j;
    // Each pass skips spaces and then one word, with j recording where that word began. For "ab cd
    // ef" at width 5, the first pass ends at p=2 and the second at p=5, where p < i + width fails
    // and the loop stops. The line is then "ab cd".
    do {
        j = p;
        while (p < l && s[p] == ' ') ++p;
        while (p < l && s[p] != ' ' && !isBreak(s[p])) ++p;
    } while (p < l && p < i + width && !isBreak(s[p]));
    // If the last word ran past the width, the line goes back to the start of that word. With
    // width 4, "ab cd" gives p=5 > 4, so p becomes 2. A single word longer than the width is
    // instead cut hard at i + width.
    if (p > i + width) {
        if (j > i)
            p = j;
        else
            p = i + width;
    }
    const TTextLine line{i, p - i, center};
    while (p < l && s[p] == ' ') ++p;
    // CR LF counts as one break, and so does a lone CR or a lone LF.
    if (p < l && isBreak(s[p])) {
        center = false;
        bool cr = s[p] == '\r';
        ++p;
        if (cr && p < l && s[p] == '\n') ++p;
    }
    return line;
}
} // namespace

int staticTextLines(std::string_view s, int width)
{
    // With a width of zero, nextLine would cut each line to zero characters without moving p, so
    // the while loop below would never end.
    if (width <= 0) return 0;
    int p = 0, lines = 0;
    bool center = false;
    while (p < static_cast<int>(s.size())) {
        nextLine(s, p, width, center);
        ++lines;
    }
    return lines;
}

void TStaticText::drawText(const std::string& s, uchar color)
{
    int l = static_cast<int>(s.size());
    int p = 0;
    bool center = false;
    TDrawBuffer b;
    for (int y = 0; y < size.y; ++y) {
        b.moveChar(0, ' ', color, static_cast<ushort>(size.x));
        if (p < l) {
            const TTextLine line = nextLine(s, p, size.x, center);
            // Centring splits the free columns evenly. For example, a width of 10 with a line of 4
            // starts at column 3.
            int start = line.center ? (size.x - line.length) / 2 : 0;
            if (start < 0) start = 0;
            b.moveBuf(static_cast<ushort>(start), s.data() + line.start, color, static_cast<ushort>(line.length));
        }
        writeLine(0, y, size.x, 1, b);
    }
}

// The fields are read in the order store writes them: the view part first, then the text.
TStaticText::TStaticText(TStream& s) : TView(s), text(s.readStr()) {}

void TStaticText::store(TStream& s) const
{
    TView::store(s);
    s.writeStr(text);
}

TStreamable* TStaticText::load(TStream& s) { return new TStaticText(s); }
