/*
 * Shows a collection of C strings in a list viewer. The data record is a TListBoxRec holding the
 * collection pointer and the focused index. The collection's count sets the viewer's range.
 */
#include "tv/controls/listbox.h"

#include "tv/collections/collection.h"

#include <cstring>

TListBox::TListBox(const TRect& bounds, ushort aNumCols, TScrollBar* aScrollBar)
    : TListViewer(bounds, aNumCols, nullptr, aScrollBar)
{
    setRange(0);
}

TListBox::~TListBox()
{
    // Only a list that takeList marked as owned is destroyed here.
    if (ownsList) TObject::destroy(items);
}

ushort TListBox::dataSize() { return sizeof(TListBoxRec); }

void TListBox::getData(void* rec)
{
    TListBoxRec r{items, static_cast<ushort>(focused)};
    // memcpy lets rec be any buffer of dataSize() bytes, aligned or not.
    std::memcpy(rec, &r, sizeof(r));
}

void TListBox::setData(void* rec)
{
    TListBoxRec r;
    std::memcpy(&r, rec, sizeof(r));
    newList(r.items);
    focusItemNum(r.selection);
    drawView();
}

std::string TListBox::getText(int item, int maxLen)
{
    // Out-of-range items and null entries read as empty text.
    if (!items || item < 0 || item >= items->getCount()) return std::string();
    const char* s = static_cast<const char*>(items->at(item));
    if (!s) return std::string();
    std::string text(s);
    // A negative maxLen means no limit on the length.
    if (maxLen >= 0 && static_cast<int>(text.size()) > maxLen) text.resize(static_cast<size_t>(maxLen));
    return text;
}

void TListBox::takeList(TCollection* aList)
{
    if (items && ownsList) TObject::destroy(items);
    items = aList;
    // Ownership follows the pointer, so taking null owns nothing.
    ownsList = aList != nullptr;
    setRange(aList ? aList->getCount() : 0);
}

void TListBox::newList(TCollection* aList)
{
    if (items && items != aList) {
        TObject::destroy(items);
        ownsList = false;
    }
    items = aList;
    setRange(aList ? aList->getCount() : 0);
    // After a new list is set, the focus goes to its first item when it has one.
    if (range > 0) focusItem(0);
    drawView();
}
