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
    drawText(s, static_cast<uchar>(getColor(1)));
}

namespace {
inline bool isBreak(char c) { return c == '\r' || c == '\n'; }
} // namespace

void TStaticText::drawText(const std::string& s, uchar color)
{
    int l = static_cast<int>(s.size());
    int p = 0;
    bool center = false;
    TDrawBuffer b;
    for (int y = 0; y < size.y; ++y) {
        b.moveChar(0, ' ', color, static_cast<ushort>(size.x));
        if (p < l) {
            if (s[p] == 3) {
                center = true;
                ++p;
            }
            int i = p, j;
            do {
                j = p;
                while (p < l && s[p] == ' ') ++p;
                while (p < l && s[p] != ' ' && !isBreak(s[p])) ++p;
            } while (p < l && p < i + size.x && !isBreak(s[p]));
            if (p > i + size.x) {
                if (j > i)
                    p = j;
                else
                    p = i + size.x;
            }
            int start = center ? (size.x - p + i) / 2 : 0;
            if (start < 0) start = 0;
            b.moveBuf(static_cast<ushort>(start), s.data() + i, color, static_cast<ushort>(p - i));
            while (p < l && s[p] == ' ') ++p;
            if (p < l && isBreak(s[p])) {
                center = false;
                bool cr = s[p] == '\r';
                ++p;
                if (cr && p < l && s[p] == '\n') ++p;
            }
        }
        writeLine(0, y, size.x, 1, b);
    }
}

TStaticText::TStaticText(TStream& s) : TView(s), text(s.readStr()) {}

void TStaticText::store(TStream& s) const
{
    TView::store(s);
    s.writeStr(text);
}

TStreamable* TStaticText::load(TStream& s) { return new TStaticText(s); }
