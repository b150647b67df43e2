// Text navigation of TEditor: characters, lines, words and columns. A line
// ends at CR, at LF, or at a CR LF pair, which counts as one character step.
#include "tv/editors/editor.h"

#include <algorithm>

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

bool isWordChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Returns the next multiple of 8 above pos, so a tab always moves at least one column: pos 3 gives
// 8, and pos 8 gives 16.
int nextTabStop(int pos) { return (pos | 7) + 1; }

} // namespace

// The buffer holds curPtr bytes of text, then gapLen bytes of gap, then the rest; the two text
// parts are copied without the gap.
std::string TEditor::getText() const
{
    std::string s;
    s.reserve(bufLen);
    s.append(buffer.data(), curPtr);
    s.append(buffer.data() + curPtr + gapLen, bufLen - curPtr);
    return s;
}

// Returns the screen column of target when p is column 0, with tabs expanded; for "a\tb" the
// column after the tab is 8.
int TEditor::charPos(uint p, uint target) const
{
    int pos = 0;
    for (; p < target && p < bufLen; ++p) pos = bufChar(p) == '\t' ? nextTabStop(pos) : pos + 1;
    return pos;
}

// Works as the inverse of charPos within one line: in "a\tb" a target of 4 stops before the tab at
// position 1, since the tab would reach column 8.
uint TEditor::charPtr(uint p, int target) const
{
    int pos = 0;
    while (pos < target && p < bufLen && !isLineEnd(bufChar(p))) {
        int next = bufChar(p) == '\t' ? nextTabStop(pos) : pos + 1;
        // A column inside a tab belongs to the tab itself.
        if (next > target) break;
        pos = next;
        ++p;
    }
    return p;
}

uint TEditor::lineEnd(uint p) const
{
    while (p < bufLen && !isLineEnd(bufChar(p))) ++p;
    return p;
}

uint TEditor::lineStart(uint p) const
{
    if (p > bufLen) p = bufLen;
    while (p > 0 && !isLineEnd(bufChar(p - 1))) --p;
    return p;
}

uint TEditor::nextChar(uint p) const
{
    if (p >= bufLen) return bufLen;
    if (bufChar(p) == '\r' && p + 1 < bufLen && bufChar(p + 1) == '\n') return p + 2;
    return p + 1;
}

uint TEditor::prevChar(uint p) const
{
    if (p == 0) return 0;
    if (p > bufLen) return bufLen;
    if (p >= 2 && bufChar(p - 2) == '\r' && bufChar(p - 1) == '\n') return p - 2;
    return p - 1;
}

// On the last line this returns bufLen.
uint TEditor::nextLine(uint p) const { return nextChar(lineEnd(p)); }

// On the first line this returns 0.
uint TEditor::prevLine(uint p) const { return lineStart(prevChar(lineStart(p))); }

uint TEditor::nextWord(uint p) const
{
    while (p < bufLen && isWordChar(bufChar(p))) p = nextChar(p);
    while (p < bufLen && !isWordChar(bufChar(p))) p = nextChar(p);
    return p;
}

uint TEditor::prevWord(uint p) const
{
    while (p > 0 && !isWordChar(bufChar(prevChar(p)))) p = prevChar(p);
    while (p > 0 && isWordChar(bufChar(prevChar(p)))) p = prevChar(p);
    return p;
}

uint TEditor::wordStart(uint p) const
{
    while (p > 0 && isWordChar(bufChar(p - 1))) --p;
    return p;
}

uint TEditor::wordEnd(uint p) const
{
    while (p < bufLen && isWordChar(bufChar(p))) ++p;
    return p;
}

// Keeps the cursor's column: the target line is entered with charPtr at the same column, and p is
// returned unchanged when no line could be passed.
uint TEditor::lineMove(uint p, int count) const
{
    uint start = lineStart(p);
    int pos = charPos(start, p);
    uint line = start;
    for (; count < 0 && line > 0; ++count) line = prevLine(line);
    for (; count > 0; --count) {
        uint e = lineEnd(line);
        if (e >= bufLen) break; // the last line has no successor
        line = nextChar(e);
    }
    return line == start ? p : charPtr(line, pos);
}

// Counts the line ends in [start, end), with end clamped to bufLen.
int TEditor::countLines(uint start, uint end) const
{
    int n = 0;
    if (end > bufLen) end = bufLen;
    for (uint i = start; i < end; ++i) {
        char c = bufChar(i);
        // The LF of a CR LF pair belongs to the CR's line end.
        if (c == '\r' || (c == '\n' && (i == 0 || bufChar(i - 1) != '\r'))) ++n;
    }
    return n;
}

// Walks line by line from the cursor's line, curPos.y, to the clicked line, delta.y plus the mouse
// row, stopping at the last line.
uint TEditor::getMousePtr(TPoint m)
{
    TPoint mouse = makeLocal(m);
    // Clamped so that a click outside the view maps to its nearest edge cell.
    mouse.x = std::max(0, std::min(mouse.x, size.x - 1));
    mouse.y = std::max(0, std::min(mouse.y, size.y - 1));
    int target = delta.y + mouse.y;
    uint p = lineStart(curPtr);
    int line = curPos.y;
    while (line > target && p > 0) {
        p = prevLine(p);
        --line;
    }
    while (line < target) {
        uint e = lineEnd(p);
        if (e >= bufLen) break;
        p = nextChar(e);
        ++line;
    }
    return charPtr(p, delta.x + mouse.x);
}
