/*
 * Keeps one state per item packed into the 32-bit value, with flags giving each item's field width
 * and mask. multiMark reads an item's field for drawing, press rewrites it, and getData/setData
 * copy the whole word and redraw.
 */
#include "tv/controls/multicheckboxes.h"

#include <cstring>

TMultiCheckBoxes::TMultiCheckBoxes(const TRect& bounds, TSItem* aStrings, uchar aSelRange, ushort aFlags,
                                   const char* aStates)
    : TCluster(bounds, aStrings), selRange(aSelRange), flags(aFlags), states(aStates ? aStates : "")
{
    longData = true;
}

ushort TMultiCheckBoxes::dataSize() { return sizeof(uint32); }

void TMultiCheckBoxes::draw() { drawMultiBox(" [ ] ", states.c_str()); }

void TMultiCheckBoxes::getData(void* rec)
{
    std::memcpy(rec, &value, sizeof(uint32));
    drawView();
}

void TMultiCheckBoxes::setData(void* rec)
{
    std::memcpy(&value, rec, sizeof(uint32));
    drawView();
}

uchar TMultiCheckBoxes::multiMark(int item)
{
    // The field starts at item * bits; items whose field would start at bit 32 or beyond read as
    // 0. With cfTwoBits (2 bits, mask 3), item 3 is (value >> 6) & 3.
    uint shift = static_cast<uint>(item) * (flags >> 8);
    if (item < 0 || shift >= 32) return 0;
    return static_cast<uchar>((value >> shift) & (flags & 0xFF));
}

void TMultiCheckBoxes::press(int item)
{
    uint bits = flags >> 8;
    uint shift = static_cast<uint>(item) * bits;
    if (item < 0 || shift >= 32) return;
    uint32 mask = flags & 0xFF;
    int curState = static_cast<int>((value >> shift) & mask);
    --curState;
    if (curState >= selRange || curState < 0) curState = selRange - 1;
    if (curState < 0) curState = 0;
    // Clears only this item's field and ORs in the new state, so the other items' bits are
    // untouched.
    value = (value & ~(mask << shift)) | ((static_cast<uint32>(curState) & mask) << shift);
}
