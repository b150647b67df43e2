// The gap buffer of TEditor: insertion and deletion at the cursor, the undo
// record, the selection and the clipboard.
#include "tv/editors/editor.h"

#include <algorithm>
#include <cstring>

std::string TEditor::clipboard;

// The capacity is fixed: a size fits only up to bufSize.
bool TEditor::setBufSize(uint newSize) { return newSize <= bufSize; }

void TEditor::initBuffer()
{
    if (buffer.size() < bufSize) buffer.resize(bufSize);
}

void TEditor::doneBuffer()
{
    buffer.clear();
    buffer.shrink_to_fit();
}

// Text is [0, curPtr), then gapLen free bytes, then the rest; moving the gap shifts the bytes
// between old and new position across it: curPtr 5, gapLen 10, p 2 moves bytes 2..5 to 12..15.
void TEditor::moveGap(uint p)
{
    if (p < curPtr)
        std::memmove(buffer.data() + p + gapLen, buffer.data() + p, curPtr - p);
    else if (p > curPtr)
        std::memmove(buffer.data() + curPtr, buffer.data() + curPtr + gapLen, p - curPtr);
    curPtr = p;
}

void TEditor::recount()
{
    curPos.y = countLines(0, curPtr);
    curPos.x = charPos(lineStart(curPtr), curPtr);
    limit.x = maxLineLength;
    limit.y = countLines(0, bufLen) + 1;
    delta.x = std::max(0, std::min(delta.x, limit.x - size.x));
    delta.y = std::max(0, std::min(delta.y, limit.y - size.y));
}

void TEditor::setBufLen(uint length)
{
    initBuffer();
    if (length > bufSize) length = bufSize;
    bufLen = length;
    // The text sits at the buffer's end, so the gap is all that precedes it: bufSize 100 and
    // length 30 put the gap at 0..70.
    gapLen = bufSize - length;
    curPtr = 0;
    selStart = selEnd = 0;
    delta = TPoint();
    delText.clear();
    insCount = 0;
    modified = false;
    selecting = false;
    keyState = 0;
    recount();
    update(ufView);
}

bool TEditor::insertBuffer(const char* p, uint offset, uint length, bool allowUndo, bool selectText)
{
    selecting = false;
    selEnd = std::min(selEnd, bufLen);
    selStart = std::min(selStart, selEnd);
    uint selLen = selEnd - selStart;
    // Empty selection and empty text: nothing to do, and the undo record stays.
    if (selLen == 0 && length == 0) return true;
    uint newLen = bufLen - selLen + length;
    // Capacity is checked only when the text grows; a failed check is reported as edOutOfMemory.
    if (newLen > bufLen && !setBufSize(newLen)) {
        editorDialog(edOutOfMemory, nullptr);
        return false;
    }
    initBuffer();
    const char* src = p ? p + offset : nullptr;
    if (curPtr != selStart && curPtr != selEnd) {
        // Selection set by hand away from the cursor: edit at its end.
        moveGap(selEnd);
        delText.clear();
        insCount = 0;
    }

    // Take the selection out; the cursor stands at one of its ends.
    if (curPtr == selEnd) {
        // After typing three bytes, deleting the five before the cursor saves the two older ones
        // in delText and sets insCount to 0; deleting two leaves insCount 1 and saves nothing.
        if (allowUndo) {
            // Bytes this undo record inserted come back out without a trace;
            // older bytes are kept so that undo can restore them.
            if (selLen > insCount) {
                delText.insert(0, buffer.data() + selStart, selLen - insCount);
                insCount = 0;
            } else
                insCount -= selLen;
        }
        // With the cursor at the selection's end, moving curPtr back to its start and widening the
        // gap drops the selected bytes without copying.
        curPtr = selStart;
    } else if (allowUndo)
        delText.append(buffer.data() + curPtr + gapLen, selLen);
    gapLen += selLen;

    if (length > 0) std::memmove(buffer.data() + curPtr, src, length);
    curPtr += length;
    gapLen -= length;
    bufLen = newLen;
    if (allowUndo)
        insCount += length;
    else {
        delText.clear();
        insCount = 0;
    }
    selStart = selectText ? curPtr - length : curPtr;
    selEnd = curPtr;
    modified = true;
    recount();
    update(ufView);
    return true;
}

bool TEditor::insertText(const void* text, uint length, bool selectText)
{
    return insertBuffer(static_cast<const char*>(text), 0, length, canUndo, selectText);
}

bool TEditor::insertFrom(TEditor* editor)
{
    std::string text = editor->getText().substr(editor->selStart, editor->selEnd - editor->selStart);
    return insertText(text.data(), static_cast<uint>(text.size()), false);
}

void TEditor::deleteSelect() { insertText(nullptr, 0, false); }

// Without a selection to delete, the range is cut in two steps around the cursor, which stays put
// so the undo record survives: for Backspace the part after the cursor is empty, then the
// character before it goes.
void TEditor::deleteRange(uint startPtr, uint endPtr, bool delSelect)
{
    if (hasSelection() && delSelect)
        deleteSelect();
    else {
        setSelect(curPtr, endPtr, true);
        deleteSelect();
        setSelect(startPtr, curPtr, false);
        deleteSelect();
    }
}

// Replaces the insCount bytes before the cursor with the removed bytes, selected: typing 'ab' over
// 'xyz' comes back as 'xyz'. It runs without undo, so a second undo finds nothing.
void TEditor::undo()
{
    if (delText.empty() && insCount == 0) return;
    std::string restore;
    restore.swap(delText);
    selStart = curPtr - insCount;
    selEnd = curPtr;
    insCount = 0;
    insertBuffer(restore.data(), 0, static_cast<uint>(restore.size()), false, true);
}

void TEditor::setSelect(uint newStart, uint newEnd, bool curStart)
{
    newStart = std::min(newStart, bufLen);
    newEnd = std::min(newEnd, bufLen);
    if (newStart > newEnd) std::swap(newStart, newEnd);
    uint p = curStart ? newStart : newEnd;
    uchar flags = ufUpdate;
    // A full redraw only when the range changes and is not empty both before and after; otherwise
    // only the cursor moves.
    if ((newStart != selStart || newEnd != selEnd) && (newStart != newEnd || selStart != selEnd)) flags = ufView;
    if (p != curPtr) {
        moveGap(p);
        // The undo record belongs to the place of the last edit.
        delText.clear();
        insCount = 0;
        recount();
    }
    selStart = newStart;
    selEnd = newEnd;
    update(flags);
}

void TEditor::setCurPtr(uint p, uchar selectMode)
{
    uint anchor;
    // Without smExtend the selection collapses at p; with it the anchor is the end away from the
    // cursor: selection 10..20 with the cursor at 20, moved to 5, becomes 5..10.
    if (!(selectMode & smExtend))
        anchor = p;
    else if (curPtr == selStart)
        anchor = selEnd;
    else
        anchor = selStart;
    if (p < anchor)
        setSelect(p, anchor, true);
    else
        setSelect(anchor, p, false);
}

void TEditor::hideSelect()
{
    selecting = false;
    setSelect(curPtr, curPtr, false);
}

void TEditor::startSelect()
{
    hideSelect();
    selecting = true;
}

bool TEditor::clipCopy()
{
    if (!hasSelection()) return false;
    std::string text = getText();
    clipboard = text.substr(selStart, selEnd - selStart);
    updateCommands();
    return true;
}

void TEditor::clipCut()
{
    if (clipCopy()) deleteSelect();
}

void TEditor::clipPaste()
{
    if (!clipboard.empty()) {
        std::string text = clipboard;
        insertText(text.data(), static_cast<uint>(text.size()), false);
    }
}

void TEditor::newLine()
{
    // With autoIndent the new line copies the spaces and tabs that start the current line, up to
    // the cursor.
    std::string text = "\r\n";
    if (autoIndent) {
        uint p = lineStart(curPtr);
        for (; p < curPtr && (bufChar(p) == ' ' || bufChar(p) == '\t'); ++p) text += bufChar(p);
    }
    insertText(text.data(), static_cast<uint>(text.size()), false);
}

void TEditor::toggleInsMode()
{
    overwrite = !overwrite;
    setState(sfCursorIns, overwrite);
}
