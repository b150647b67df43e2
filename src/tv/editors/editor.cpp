// TEditor as a view: construction, drawing, scrolling and the links to its
// scroll bars and indicator.
#include "tv/editors/editor.h"

#include "tv/controls/scrollbar.h"
#include "tv/editors/indicator.h"

#include <algorithm>

// Answers cmCancel to every editor message unless TEditor::editorDialog is set to another handler.
ushort defEditorDialog(int, void*) { return cmCancel; }

TEditorDialog TEditor::editorDialog = defEditorDialog;

TEditor::TEditor(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar, TIndicator* aIndicator,
                 uint aBufSize)
    : TView(bounds), hScrollBar(aHScrollBar), vScrollBar(aVScrollBar), indicator(aIndicator), bufSize(aBufSize)
{
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofSelectable;
    eventMask = evMouseDown | evMouseWheel | evKeyDown | evCommand | evBroadcast;
    showCursor();
    initBuffer();
    // Empties the text: the gap covers the whole buffer, and the first update is requested.
    setBufLen(0);
}

void TEditor::getLinks(std::vector<TView*>& links) const
{
    if (hScrollBar) links.push_back(hScrollBar);
    if (vScrollBar) links.push_back(vScrollBar);
    if (indicator) links.push_back(indicator);
}

// Clears a link to a view being removed; doUpdate skips null links.
void TEditor::unlink(TView* target)
{
    if (hScrollBar == target) hScrollBar = nullptr;
    if (vScrollBar == target) vScrollBar = nullptr;
    if (indicator == target) indicator = nullptr;
}

// Frees the buffer and drops the links before the base class shuts down.
void TEditor::shutDown()
{
    doneBuffer();
    hScrollBar = nullptr;
    vScrollBar = nullptr;
    indicator = nullptr;
    TView::shutDown();
}

TPalette& TEditor::getPalette() const
{
    static TPalette palette("\x06\x07", 2);
    return palette;
}

bool TEditor::valid(ushort) { return isValid; }

// Clamps delta to the new size: limit.y 10, size.y 4 and delta.y 8 give 6; a view taller than the
// text gives 0.
void TEditor::changeBounds(const TRect& bounds)
{
    setBounds(bounds);
    delta.x = std::max(0, std::min(delta.x, limit.x - size.x));
    delta.y = std::max(0, std::min(delta.y, limit.y - size.y));
    update(ufView);
}

// Paints one text line into b, mapping text columns to cells shifted left by delta.x; cells left
// of delta.x are skipped, and the walk stops at the view's right edge or the line end.
void TEditor::drawLine(TDrawBuffer& b, uint linePtr, ushort colors)
{
    uchar normal = static_cast<uchar>(colors & 0xFF), selected = static_cast<uchar>(colors >> 8);
    b.moveChar(0, ' ', normal, static_cast<ushort>(size.x));
    int right = delta.x + size.x;
    int col = 0;
    uint p = linePtr;
    for (; p < bufLen && col < right; ++p) {
        char c = bufChar(p);
        if (c == '\r' || c == '\n') break;
        uchar attr = (p >= selStart && p < selEnd) ? selected : normal;
        // A tab runs to the next multiple of 8: column 3 gives 8, column 8 gives 16.
        int next = c == '\t' ? (col | 7) + 1 : col + 1;
        for (int x = std::max(col, delta.x); x < next && x < right; ++x) {
            TScreenCell& cell = b.data[x - delta.x];
            // Control characters show as their code page 437 glyphs.
            cell.ch = c == '\t' ? ' ' : static_cast<uchar>(c);
            cell.attr = attr;
        }
        col = next;
    }
    // A selected line end colours the rest of the row.
    if (p < bufLen && p >= selStart && p < selEnd && (bufChar(p) == '\r' || bufChar(p) == '\n'))
        for (int x = std::max(col, delta.x); x < right; ++x) b.data[x - delta.x].attr = selected;
}

void TEditor::draw()
{
    // Low byte is the normal colour, high byte the selected one.
    ushort colors = getColor(0x0201);
    // Find the first visible line, starting from the cursor's line.
    uint p = lineStart(curPtr);
    int line = curPos.y;
    // Walks back from the cursor's known line number; the forward loop below covers a delta.y past
    // the cursor.
    while (line > delta.y && p > 0) {
        p = prevLine(p);
        --line;
    }
    bool more = true;
    // When the text ends before delta.y, more turns false and every row is drawn blank.
    while (line < delta.y && more) {
        uint e = lineEnd(p);
        if (e >= bufLen)
            more = false;
        else {
            p = nextChar(e);
            ++line;
        }
    }
    TDrawBuffer b;
    for (int y = 0; y < size.y; ++y) {
        if (more) {
            drawLine(b, p, colors);
            uint e = lineEnd(p);
            if (e >= bufLen)
                more = false;
            else
                p = nextChar(e);
        } else
            b.moveChar(0, ' ', static_cast<uchar>(colors & 0xFF), static_cast<ushort>(size.x));
        writeLine(0, y, size.x, 1, b);
    }
}

void TEditor::update(uchar aFlags)
{
    // While locked, flags only pile up; the unlock that brings lockCount to 0 draws once for all
    // of them.
    updateFlags |= aFlags;
    if (lockCount == 0) doUpdate();
}

void TEditor::unlock()
{
    if (lockCount > 0 && --lockCount == 0) doUpdate();
}

void TEditor::doUpdate()
{
    if (updateFlags == 0) return;
    uchar flags = updateFlags;
    // Flags are cleared before drawing, so updates requested meanwhile start a new round.
    updateFlags = 0;
    setCursor(curPos.x - delta.x, curPos.y - delta.y);
    // ufUpdate alone moves the cursor, bars and indicator without redrawing.
    if (flags & (ufView | ufLine)) drawView();
    // The bars answer with cmScrollBarChanged; their values equal delta then,
    // so the answer changes nothing.
    if (hScrollBar) hScrollBar->setParams(delta.x, 0, std::max(0, limit.x - size.x), std::max(1, size.x / 2), 1);
    // Page steps are half the width sideways and one row less than the height here, never under 1.
    if (vScrollBar) vScrollBar->setParams(delta.y, 0, std::max(0, limit.y - size.y), std::max(1, size.y - 1), 1);
    if (indicator) indicator->setValue(curPos, modified);
    if (state & sfActive) updateCommands();
}

void TEditor::scrollTo(int x, int y)
{
    // Clamps each axis to 0..limit-size and redraws only when delta changes.
    x = std::max(0, std::min(x, limit.x - size.x));
    y = std::max(0, std::min(y, limit.y - size.y));
    if (x != delta.x || y != delta.y) {
        delta = TPoint(x, y);
        update(ufView);
    }
}

void TEditor::trackCursor(bool center)
{
    // Centring puts the cursor row mid-view; otherwise the view moves the least that shows the
    // cursor: delta.y 10, size.y 20 and curPos.y 35 give max(16, 10) = 16.
    if (center)
        scrollTo(curPos.x - size.x + 1, curPos.y - size.y / 2);
    else
        scrollTo(std::max(curPos.x - size.x + 1, std::min(delta.x, curPos.x)),
                 std::max(curPos.y - size.y + 1, std::min(delta.y, curPos.y)));
}

// Checks rows only.
bool TEditor::cursorVisible() { return curPos.y >= delta.y && curPos.y < delta.y + size.y; }

void TEditor::scrollBarChanged(TScrollBar* bar)
{
    int x = delta.x, y = delta.y;
    if (bar == hScrollBar) x = bar->value;
    if (bar == vScrollBar) y = bar->value;
    scrollTo(x, y);
}

void TEditor::setCmdState(ushort command, bool enable)
{
    // An inactive editor always disables the command.
    if (enable && (state & sfActive))
        enableCommand(command);
    else
        disableCommand(command);
}

void TEditor::updateCommands()
{
    // Undo is offered while the record holds removed bytes or an insert count.
    setCmdState(cmUndo, !delText.empty() || insCount != 0);
    setCmdState(cmCut, hasSelection());
    setCmdState(cmCopy, hasSelection());
    setCmdState(cmPaste, !clipboard.empty());
    setCmdState(cmClear, hasSelection());
}

void TEditor::setState(ushort aState, bool enable)
{
    TView::setState(aState, enable);
    if (aState == sfActive) {
        // The bars and the indicator belong to the editor that is active.
        if (hScrollBar) hScrollBar->setState(sfVisible, enable);
        if (vScrollBar) vScrollBar->setState(sfVisible, enable);
        if (indicator) indicator->setState(sfVisible, enable);
        updateCommands();
    }
}
