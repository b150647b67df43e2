/*
 * Implements a one-line text editor view. handleEvent routes mouse presses to scrolling or
 * selection, and keys to handleKey. handleKey edits data, curPos and the selection, then moves
 * firstPos so the cursor stays in view, and redraws. With a validator, saveState takes a snapshot
 * before each key, and checkValid either accepts the text (possibly changed by the validator) or
 * restores that snapshot. getData and setData move a length-prefixed record of maxLen + 1 bytes,
 * unless the validator transfers it.
 */
#include "tv/controls/inputline.h"

#include "tv/controls/ctrltoarrow.h"
#include "tv/validators/validator.h"

#include <algorithm>
#include <cstring>

namespace {
// Keys that extend the selection when Shift is held: Home, Left, Right, End,
// Ctrl-Left, Ctrl-Right (by scan code).
bool isPadKey(ushort keyCode)
{
    // The high byte of a key code is the scan code, so the character byte plays no part in the
    // test.
    switch (keyCode >> 8) {
    case 0x47: case 0x4B: case 0x4D: case 0x4F: case 0x73: case 0x74: return true;
    default: return false;
    }
}

// Only space and tab separate words for Ctrl-Left and Ctrl-Right; punctuation counts as part of a
// word.
bool isWordChar(char c) { return c != ' ' && c != '\t'; }
} // namespace

TInputLine::TInputLine(const TRect& bounds, int aMaxLen, TValidator* aValid)
    : TView(bounds), maxLen(std::clamp(aMaxLen, 0, 255)), validator(aValid)
{
    state |= sfCursorVis;
    options |= ofSelectable | ofFirstClick | ofVersion20;
}

TInputLine::~TInputLine() { delete validator; }

void TInputLine::setValidator(TValidator* aValid)
{
    // Passing the current validator again keeps it rather than deleting the object that stays
    // installed.
    if (aValid != validator) delete validator;
    validator = aValid;
}

TPalette& TInputLine::getPalette() const
{
    static TPalette palette("\x13\x13\x14\x15", 4);
    return palette;
}

bool TInputLine::canScroll(int delta)
{
    // Scrolling left is possible while the first visible character is not the first character of
    // the text.
    if (delta < 0) return firstPos > 0;
    // Scrolling right is possible while the text from firstPos plus the two margin cells is wider
    // than the view; e.g. width 10, 12 characters, firstPos 3: 12 - 3 + 2 = 11 > 10.
    if (delta > 0) return static_cast<int>(data.size()) - firstPos + 2 > size.x;
    return false;
}

void TInputLine::draw()
{
    uchar color = static_cast<uchar>(getColor((state & sfFocused) ? 2 : 1));
    TDrawBuffer b;
    b.moveChar(0, ' ', color, static_cast<ushort>(size.x));
    // Text starts at column 1 and gets size.x - 2 cells, leaving column 0 and the last column for
    // the scroll markers.
    if (firstPos < static_cast<int>(data.size()) && size.x > 2)
        b.moveStr(1, data, color, static_cast<ushort>(size.x - 2), static_cast<ushort>(firstPos));
    if (canScroll(1)) b.moveChar(static_cast<ushort>(size.x - 1), '\x10', static_cast<uchar>(getColor(4)), 1);
    if (state & sfSelected) {
        if (canScroll(-1)) b.moveChar(0, '\x11', static_cast<uchar>(getColor(4)), 1);
        // The selection is turned into screen columns relative to firstPos and clipped to the text
        // area before it is coloured with palette entry 3.
        int l = std::max(selStart - firstPos, 0);
        int r = std::min(selEnd - firstPos, size.x - 2);
        if (l < r) b.moveChar(static_cast<ushort>(l + 1), 0, static_cast<uchar>(getColor(3)), static_cast<ushort>(r - l));
    }
    writeLine(0, 0, size.x, size.y, b);
    // The cursor column is offset by one for the left margin.
    setCursor(curPos - firstPos + 1, 0);
}

ushort TInputLine::dataSize()
{
    ushort dsize = 0;
    // A vtDataSize answer of 0 means the validator does not size the record, so the default of
    // maxLen + 1 applies.
    if (validator) dsize = validator->transfer(data, nullptr, vtDataSize);
    return dsize != 0 ? dsize : static_cast<ushort>(maxLen + 1);
}

void TInputLine::getData(void* rec)
{
    // A nonzero transfer result means the validator filled rec itself.
    if (validator && validator->transfer(data, rec, vtGetData) != 0) return;
    auto* p = static_cast<uchar*>(rec);
    size_t n = std::min(data.size(), static_cast<size_t>(maxLen));
    p[0] = static_cast<uchar>(n);
    std::memcpy(p + 1, data.data(), n);
    // Zero padding writes exactly maxLen + 1 bytes, so rec must hold dataSize() bytes; e.g. maxLen
    // 5 with "abc" gives 3,'a','b','c',0,0.
    std::memset(p + 1 + n, 0, static_cast<size_t>(maxLen) - n);
}

void TInputLine::setData(void* rec)
{
    // The length-byte format is used when there is no validator or the validator transfers
    // nothing.
    if (!validator || validator->transfer(data, rec, vtSetData) == 0) {
        const auto* p = static_cast<const uchar*>(rec);
        size_t n = std::min(static_cast<size_t>(p[0]), static_cast<size_t>(maxLen));
        data.assign(reinterpret_cast<const char*>(p + 1), n);
    }
    // Trimming also covers text placed by a validator, which may be longer than maxLen.
    if (static_cast<int>(data.size()) > maxLen) data.resize(static_cast<size_t>(maxLen));
    selectAll(true);
}

void TInputLine::selectAll(bool enable)
{
    selStart = 0;
    curPos = selEnd = enable ? static_cast<int>(data.size()) : 0;
    // firstPos scrolls just far enough to show the cursor; e.g. width 10 with 15 characters gives
    // 15 - 10 + 2 = 7.
    firstPos = std::max(0, curPos - size.x + 2);
    drawView();
}

void TInputLine::setState(ushort aState, bool enable)
{
    TView::setState(aState, enable);
    // Selecting the line, or activating it while it is selected, selects all the text; losing
    // either state clears the selection.
    if (aState == sfSelected || (aState == sfActive && (state & sfSelected)))
        selectAll(enable);
    else if (aState == sfFocused)
        drawView();
}

bool TInputLine::valid(ushort cmd)
{
    if (validator && !(state & sfDisabled)) {
        // cmValid only reports the validator's stored status and does not check the text.
        if (cmd == cmValid) return validator->status == vsOk;
        // Every other command except cmCancel checks the whole text; on failure the line takes the
        // focus with all its text selected.
        if (cmd != cmCancel && !validator->valid(data)) {
            select();
            selectAll(true);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- events

int TInputLine::mouseDelta(const TEvent& event)
{
    TPoint mouse = makeLocal(event.mouse.where);
    // Column 0 and the last column act as scroll zones: -1 means left, 1 means right, 0 means
    // inside the text.
    if (mouse.x <= 0) return -1;
    if (mouse.x >= size.x - 1) return 1;
    return 0;
}

int TInputLine::mousePos(const TEvent& event)
{
    TPoint mouse = makeLocal(event.mouse.where);
    // A click on the left margin counts as column 1; e.g. firstPos 4 and a click at x 3 give 3 + 4
    // - 1 = 6, clamped to the text length.
    mouse.x = std::max(mouse.x, 1);
    int pos = mouse.x + firstPos - 1;
    return std::clamp(pos, 0, static_cast<int>(data.size()));
}

void TInputLine::deleteSelect()
{
    if (selStart < selEnd) {
        data.erase(static_cast<size_t>(selStart), static_cast<size_t>(selEnd - selStart));
        curPos = selStart;
    }
}

void TInputLine::adjustSelectBlock()
{
    // anchor is the fixed end of a selection and curPos the moving end, which may lie on either
    // side of it.
    if (curPos < anchor) {
        selStart = curPos;
        selEnd = anchor;
    } else {
        selStart = anchor;
        selEnd = curPos;
    }
}

void TInputLine::saveState()
{
    // Snapshots are taken only with a validator, because only checkValid restores them.
    if (validator) {
        oldData = data;
        oldCurPos = curPos;
        oldFirstPos = firstPos;
        oldSelStart = selStart;
        oldSelEnd = selEnd;
        // Records whether the cursor stood at the end before the key, which the voOnAppend test in
        // checkValid needs.
        wasAppending = static_cast<int>(data.size()) == curPos;
    }
}

void TInputLine::restoreState()
{
    if (validator) {
        data = oldData;
        curPos = oldCurPos;
        firstPos = oldFirstPos;
        selStart = oldSelStart;
        selEnd = oldSelEnd;
    }
}

// Asks the validator whether the edited text may stand; refuses the edit
// (restoring the text before the key) when it may not.
bool TInputLine::checkValid(bool noAutoFill)
{
    if (!validator) return true;
    int oldLen = static_cast<int>(data.size());
    // A validator without voOnAppend checks every edit; one with voOnAppend takes this path only
    // when the cursor was at the end both before and after the key.
    if (!(validator->options & voOnAppend) || (wasAppending && curPos == oldLen)) {
        std::string newData = data;
        // isValidInput may change its argument, so it works on a copy that replaces data only when
        // it is accepted.
        if (!validator->isValidInput(newData, noAutoFill)) {
            restoreState();
            return false;
        }
        if (static_cast<int>(newData.size()) > maxLen) newData.resize(static_cast<size_t>(maxLen));
        data = newData;
        // If the cursor was at the end and the validator lengthened the text, the cursor follows
        // to the new end; e.g. text of length 2 grown to 3 moves curPos from 2 to 3.
        if (curPos >= oldLen && static_cast<int>(data.size()) > oldLen) curPos = static_cast<int>(data.size());
        return true;
    }
    // A voOnAppend edit that moved the cursor to the end from elsewhere is checked in place; a
    // rejection calls error() and leaves the text as edited.
    if (curPos == oldLen && !validator->isValidInput(data, noAutoFill)) {
        validator->error();
        return false;
    }
    return true;
}

void TInputLine::handleEvent(TEvent& event)
{
    TView::handleEvent(event);
    // Only the selected line reacts; other lines leave the event alone.
    if (!(state & sfSelected)) return;
    if (event.what == evMouseDown) {
        int delta = mouseDelta(event);
        // A press on a margin that can scroll keeps scrolling one column per auto-repeat event
        // until the button is released.
        if (canScroll(delta)) {
            do {
                if (canScroll(delta)) {
                    firstPos += delta;
                    drawView();
                }
            } while (mouseEvent(event, evMouseAuto));
        } else if (event.mouse.eventFlags & meDoubleClick) {
            selectAll(true);
        } else {
            // Otherwise the press point becomes the anchor and the drag moves curPos, scrolling
            // when auto-repeat events arrive with the mouse on a margin.
            anchor = mousePos(event);
            do {
                if (event.what == evMouseAuto) {
                    delta = mouseDelta(event);
                    if (canScroll(delta)) firstPos += delta;
                }
                curPos = mousePos(event);
                adjustSelectBlock();
                drawView();
            } while (mouseEvent(event, evMouseMove | evMouseAuto));
        }
        clearEvent(event);
    } else if (event.what == evKeyDown) {
        handleKey(event);
    }
}

void TInputLine::handleKey(TEvent& event)
{
    // The snapshot that checkValid may restore is taken before anything changes.
    saveState();
    const ushort original = event.keyDown.keyCode;
    ushort key = ctrlToArrow(original);
    uchar ch = event.keyDown.charScan.charCode;
    // A key mapped to a cursor key by ctrlToArrow carries no character, so it cannot also be
    // typed.
    if (key != original) ch = 0;
    bool extendBlock = false;
    // Shift with a movement key anchors the selection at its end away from the cursor; e.g.
    // selection 2..5 with the cursor at 5 anchors at 2.
    if (isPadKey(key) && (event.keyDown.controlKeyState & kbShift)) {
        ch = 0;
        anchor = (curPos == selEnd) ? selStart : selEnd;
        extendBlock = true;
    }
    const int len = static_cast<int>(data.size());
    switch (key) {
    case kbLeft:
        if (curPos > 0) --curPos;
        break;
    case kbRight:
        if (curPos < len) {
            ++curPos;
            // Moving right or to the end runs the validator with noAutoFill set, and a refusal
            // undoes the move by restoring the snapshot.
            checkValid(true);
        }
        break;
    // Skips the separators before the cursor, then the word before them, stopping at that word's
    // first character.
    case kbCtrlLeft:
        while (curPos > 0 && !isWordChar(data[curPos - 1])) --curPos;
        while (curPos > 0 && isWordChar(data[curPos - 1])) --curPos;
        break;
    // Skips the rest of the current word, then the separators after it, stopping at the start of
    // the next word.
    case kbCtrlRight:
        while (curPos < len && isWordChar(data[curPos])) ++curPos;
        while (curPos < len && !isWordChar(data[curPos])) ++curPos;
        break;
    case kbHome:
        curPos = 0;
        break;
    case kbEnd:
        curPos = len;
        checkValid(true);
        break;
    case kbBack:
        // Backspace removes the selection if there is one, otherwise the character before the
        // cursor, and scrolls back one column.
        if (selStart < selEnd) {
            deleteSelect();
            checkValid(true);
        } else if (curPos > 0) {
            data.erase(static_cast<size_t>(curPos - 1), 1);
            --curPos;
            if (firstPos > 0) --firstPos;
            checkValid(true);
        }
        break;
    case kbDel:
        // Del with no selection turns the character under the cursor into a one-character
        // selection for deleteSelect to remove.
        if (selStart == selEnd && curPos < len) {
            selStart = curPos;
            selEnd = curPos + 1;
        }
        deleteSelect();
        checkValid(true);
        break;
    case kbIns:
        setState(sfCursorIns, !(state & sfCursorIns));
        break;
    default:
        // Characters from space upward, except Ctrl-Backspace, replace the selection or, in
        // overwrite mode, the character at the cursor.
        if (ch >= ' ' && key != kbCtrlBack) {
            if (selStart < selEnd)
                deleteSelect();
            else if (state & sfCursorIns)
                data.erase(static_cast<size_t>(curPos), curPos < static_cast<int>(data.size()) ? 1 : 0);
            // The deletion is validated first; if it is refused, the snapshot is back in place and
            // nothing is inserted.
            if (checkValid(true)) {
                // A full line refuses the character.
                if (static_cast<int>(data.size()) < maxLen) {
                    if (firstPos > curPos) firstPos = curPos;
                    data.insert(data.begin() + curPos, static_cast<char>(ch));
                    ++curPos;
                }
                // The insertion is validated again, this time allowing the validator to autofill.
                checkValid(false);
            }
        } else if (ch == 0x19) { // Ctrl-Y
            data.clear();
            curPos = 0;
        } else {
            // Other keys return without clearing the event, so the owner can still handle them.
            return;
        }
        break;
    }
    // Unless Shift extended the selection, every handled key collapses it to the cursor.
    if (extendBlock)
        adjustSelectBlock();
    else
        selStart = selEnd = curPos;
    // firstPos is kept so the cursor lies in the text area; e.g. width 10 with curPos 20 forces
    // firstPos to at least 12.
    if (firstPos > curPos) firstPos = curPos;
    int i = curPos - size.x + 2;
    if (firstPos < i) firstPos = i;
    drawView();
    clearEvent(event);
}
