// Works out the bytes that bring a terminal from the screen it shows to a new
// one: only changed cells, few cursor moves and attribute changes. Knows the
// terminal only through TOutputCaps, so it runs without one in tests.
#pragma once
#include "tv/platform/backend.h"

#include <functional>
#include <string>
#include <vector>

struct TOutputCaps {
    // Cursor addressing and attributes in the usual ECMA-48 form (ESC [ row ; col H,
    // ESC [ ... m); when false, moveTo and attrString are used instead.
    bool ansi = true;
    bool colors = true;         // false: black-and-white attributes only
    bool brightColors = true;   // foregrounds 8-15 as colours 90-97, else as bold
    bool repeat = false;        // ESC [ n b repeats the last character (used for ASCII only)
    bool shiftChars = false;    // ESC [ n @ inserts and ESC [ n P deletes characters
    bool lastCellScrolls = false; // writing the bottom-right cell would scroll the screen
    std::function<std::string(int row, int col)> moveTo;
    std::function<std::string(uchar attr)> attrString; // sets an attribute from any state
    // Strings that make the cursor hidden, an underline or a block, from any state.
    std::string cursorHidden, cursorUnderline, cursorBlock;
};

class TScreenWriter {
public:
    explicit TScreenWriter(TOutputCaps caps);

    // Appends to `out` what shows `cells` (size.x * size.y, row by row) and the cursor.
    void update(std::string& out, const TScreenCell* cells, TPoint size, TPoint cursor, TCursorShape shape);
    // The terminal's contents, attributes and cursor are unknown now (start,
    // resume, resize): the next update writes everything.
    void invalidate();

    const TOutputCaps& caps() const { return outCaps; }

private:
    TOutputCaps outCaps;
    std::vector<TScreenCell> shown; // what the terminal shows
    TPoint shownSize;
    bool valid = false;
    int curX = -1, curY = -1; // cursor position, -1 when unknown
    int curAttr = -1;         // attribute in effect, -1 when unknown
    int curShape = -1;
    std::string cellText[256];

    struct TCursorState {
        int x, y, attr;
    };
    TCursorState cursorState() const { return {curX, curY, curAttr}; }
    void setCursorState(const TCursorState& s)
    {
        curX = s.x;
        curY = s.y;
        curAttr = s.attr;
    }

    void moveTo(std::string& out, int x, int y);
    void setAttr(std::string& out, uchar attr);
    // Writes the cells of row y that differ from what the terminal shows
    // (all of them when nothing is known), up to column rowEnd.
    void writeRow(std::string& out, int y, const TScreenCell* row, TScreenCell* shownRow, int w, int rowEnd);
    void writeRowShifting(std::string& out, int y, const TScreenCell* row, TScreenCell* shownRow, int w);
};

// The ANSI colour number (0-7) of a CGA colour (0-7): blue and red swap places.
int cgaToAnsi(int cga);
