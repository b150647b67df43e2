/*
 * Moves the editor's text to and from a dialog data record, and keeps Tab keys away from the
 * editor.
 */
#include "tv/editors/memo.h"

#include <cstring>

TMemo::TMemo(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar, TIndicator* aIndicator,
             uint aBufSize)
    : TEditor(bounds, aHScrollBar, aVScrollBar, aIndicator, aBufSize)
{
}

// A bufSize of 256 gives a 258-byte record.
ushort TMemo::dataSize() { return static_cast<ushort>(bufSize + sizeof(ushort)); }

void TMemo::getData(void* rec)
{
    auto* r = static_cast<uchar*>(rec);
    ushort length = static_cast<ushort>(bufLen);
    std::memcpy(r, &length, sizeof length);
    uchar* text = r + sizeof length;
    // The gap buffer is flattened: first the text before curPtr, then the text after the gap.
    std::memcpy(text, buffer.data(), curPtr);
    std::memcpy(text + curPtr, buffer.data() + curPtr + gapLen, bufLen - curPtr);
    std::memset(text + bufLen, 0, bufSize - bufLen);
}

void TMemo::setData(void* rec)
{
    const auto* r = static_cast<const uchar*>(rec);
    ushort length;
    std::memcpy(&length, r, sizeof length);
    // A length beyond the record's text area is cut to it.
    uint len = length > bufSize ? bufSize : length;
    initBuffer();
    // The text is placed at the end of the buffer, as the stream constructor places it.
    std::memcpy(buffer.data() + bufSize - len, r + sizeof length, len);
    setBufLen(len);
}

TPalette& TMemo::getPalette() const
{
    static TPalette palette("\x1A\x1B", 2);
    return palette;
}

void TMemo::handleEvent(TEvent& event)
{
    // Tab is left unhandled so that the owning dialog receives it.
    if (event.what != evKeyDown || event.keyDown.keyCode != kbTab) TEditor::handleEvent(event);
}
