/*
 * Lets input lines and memos insert a control character literally: Ctrl-P sets a pending flag, and
 * the next key in the accepted range is passed to the base class as a space, which is then
 * overwritten with the real code. The flags are static, so one Ctrl-P is shared by every control
 * of the class. A list box also gets a double click that posts cmOK.
 */
#include "common/literalinput.h"

bool TLiteralInputLine::ctrlPPending = false;
bool TLiteralMemo::ctrlPPending = false;

namespace {
const uchar ctrlP = 16;

// Codes 0, 10 (LF) and 13 (CR) are never taken literally; in a line a Tab (9) is.
bool literalInLine(uchar c) { return (c >= 1 && c <= 9) || c == 11 || c == 12 || (c >= 14 && c <= 31); }
// A Tab stays a Tab in a memo.
bool literalInMemo(uchar c) { return (c >= 1 && c <= 8) || c == 11 || c == 12 || (c >= 14 && c <= 31); }

// The key turned into a plain space, which the control inserts like any character.
void makeSpace(TEvent& event) { event.keyDown.keyCode = kbSpace; }
} // namespace

void TLiteralInputLine::handleEvent(TEvent& event)
{
    if (event.what == evKeyDown) {
        uchar c = event.keyDown.charScan.charCode;
        // Any key after Ctrl-P clears the flag; a key outside the range then goes on to the usual
        // handling below.
        if (ctrlPPending) {
            ctrlPPending = false;
            if (literalInLine(c)) {
                makeSpace(event);
                TInputLine::handleEvent(event);
                // The space is replaced only when it really landed just before the cursor.
                if (curPos > 0 && curPos <= static_cast<int>(data.size()) && data[curPos - 1] == ' ') {
                    data[static_cast<size_t>(curPos - 1)] = static_cast<char>(c);
                    drawView();
                }
                // Cleared so that the key is not handled a second time.
                clearEvent(event);
                return;
            }
        } else if (c == ctrlP) {
            ctrlPPending = true;
        }
    }
    TInputLine::handleEvent(event);
}

void TLiteralMemo::handleEvent(TEvent& event)
{
    if (event.what == evKeyDown) {
        uchar c = event.keyDown.charScan.charCode;
        if (ctrlPPending) {
            ctrlPPending = false;
            if (literalInMemo(c)) {
                makeSpace(event);
                // The cursor is remembered so that an insertion that did not advance it leaves the
                // buffer untouched.
                uint before = curPtr;
                TMemo::handleEvent(event);
                if (curPtr > before && curPtr > 0) {
                    // bufPtr turns the text position into an index in the memo's buffer.
                    buffer[bufPtr(curPtr - 1)] = static_cast<char>(c);
                    // Marks the text changed after writing into the buffer directly.
                    modified = true;
                    drawView();
                }
                clearEvent(event);
                return;
            }
        } else if (c == ctrlP) {
            ctrlPPending = true;
        }
    }
    TMemo::handleEvent(event);
}

void TPickListBox::handleEvent(TEvent& event)
{
    // The click is swallowed after posting cmOK, so the list box does not also act on it.
    if ((event.what & evMouse) && event.what == evMouseDown && (event.mouse.eventFlags & meDoubleClick)) {
        postMessage(this, evCommand, cmOK);
        clearEvent(event);
        return;
    }
    TListBox::handleEvent(event);
}
