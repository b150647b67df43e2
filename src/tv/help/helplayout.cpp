// Laying a topic out at a width: wrapped paragraphs break at spaces (a word
// longer than the width is cut), other lines stay as they are.
#include "tv/help/helptopic.h"

#include <algorithm>

// The width is clamped to 1, and the cached layout is dropped only when the width really changes.
void THelpTopic::setWidth(int aWidth)
{
    aWidth = std::max(aWidth, 1);
    if (aWidth != width) {
        width = aWidth;
        laidOut = false;
    }
}

void THelpTopic::layout()
{
    if (laidOut) return;
    lines.clear();
    // width is 0 until setWidth is first called.
    if (width < 1) width = 1;
    int base = 0;
    for (const TParagraph& p : paras) {
        const int n = static_cast<int>(p.text.size());
        int pos = 0;
        while (pos < n) {
            // Each helpLineEnd ends a line and belongs to none: "ab\rcd\r" at base 0 gives lines
            // (0, 2) and (3, 2), with no empty line after the last byte.
            size_t found = p.text.find(helpLineEnd, static_cast<size_t>(pos));
            const int end = found == std::string::npos ? n : static_cast<int>(found);
            if (p.wrap)
                wrapSegment(base + pos, base + end);
            else
                lines.push_back({base + pos, end - pos});
            pos = end + 1;
        }
        base += n;
    }
    laidOut = true;
}

// Splits joined[start, end) (one line of a wrapped paragraph) into lines of at most `width`.
void THelpTopic::wrapSegment(int start, int end)
{
    // An empty segment still gives a line, so blank lines stay.
    if (start == end) {
        lines.push_back({start, 0});
        return;
    }
    int s = start;
    // With width 10 and "hello world again", the search stops at the space at 5, giving "hello";
    // the next pass starts at 6 and breaks at 11 for "world", and "again" then fits.
    while (s < end) {
        if (end - s <= width) {
            lines.push_back({s, end - s});
            return;
        }
        // The last space that leaves at most `width` bytes before it.
        int b = s + width;
        while (b > s && joined[static_cast<size_t>(b)] != ' ') --b;
        // e drops the spaces before the break, and the spaces after it are skipped, so no line
        // starts or ends with a space.
        int e = b;
        while (e > s && joined[static_cast<size_t>(e - 1)] == ' ') --e;
        if (e > s) {
            lines.push_back({s, e - s});
            s = b;
            while (s < end && joined[static_cast<size_t>(s)] == ' ') ++s;
        } else {
            // With no space in reach, the word is cut at width bytes.
            lines.push_back({s, width});
            s += width;
        }
    }
}

int THelpTopic::numLines(int aWidth)
{
    setWidth(aWidth);
    return numLines();
}

int THelpTopic::numLines()
{
    layout();
    return static_cast<int>(lines.size());
}

std::string THelpTopic::getLine(int line, int aWidth)
{
    setWidth(aWidth);
    return getLine(line);
}

std::string THelpTopic::getLine(int line)
{
    THelpLine l = lineAt(line);
    return joined.substr(static_cast<size_t>(l.offset), static_cast<size_t>(l.length));
}

THelpLine THelpTopic::lineAt(int line)
{
    layout();
    if (line < 0 || line >= static_cast<int>(lines.size())) return {static_cast<int>(joined.size()), 0};
    return lines[static_cast<size_t>(line)];
}

int THelpTopic::longestLine()
{
    layout();
    int longest = 0;
    for (const THelpLine& l : lines) longest = std::max(longest, l.length);
    return longest;
}

void THelpTopic::getCrossRef(int i, TPoint& loc, uchar& length, int& ref)
{
    loc = {0, 0};
    length = 0;
    ref = 0;
    if (i < 0 || i >= getNumCrossRefs()) return;
    const TCrossRef& r = refs[static_cast<size_t>(i)];
    length = r.length;
    ref = r.ref;
    layout();
    if (lines.empty()) return;
    // The last line starting at or before the offset.
    auto it = std::upper_bound(lines.begin(), lines.end(), r.offset,
                               [](int off, const THelpLine& l) { return off < l.offset; });
    // lines are in offset order, so upper_bound finds the line; a reference before the first line
    // keeps loc at (0, 0).
    if (it == lines.begin()) return;
    --it;
    const int y = static_cast<int>(it - lines.begin());
    const int column = r.offset - it->offset;
    // A column at or past the line's length means the reference starts in the spaces or line end
    // dropped between two lines, so it shows at the next line's start; on the last line it is
    // clamped to the line's end.
    if (column < it->length || y + 1 == static_cast<int>(lines.size()))
        loc = {std::min(column, it->length), y};
    else
        loc = {0, y + 1}; // in the break between two lines
}

int THelpTopic::crossRefAt(TPoint pos)
{
    layout();
    if (pos.y < 0 || pos.y >= static_cast<int>(lines.size()) || pos.x < 0) return -1;
    const THelpLine& l = lines[static_cast<size_t>(pos.y)];
    if (pos.x >= l.length) return -1;
    const int offset = l.offset + pos.x;
    // The first reference that covers the byte wins.
    for (int i = 0; i < getNumCrossRefs(); ++i) {
        const TCrossRef& r = refs[static_cast<size_t>(i)];
        if (offset >= r.offset && offset < r.offset + r.length) return i;
    }
    return -1;
}
