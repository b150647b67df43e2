/*
 * Adds type-to-search to a list box. handleEvent lets the list box move the focus first and resets
 * the search if it moved. Printable keys extend the typed prefix, Backspace shortens it, and '.'
 * jumps to the focused item's dot. findFrom locates the item, and the focus moves only if that
 * item really starts with the prefix; otherwise searchPos is restored. placeCursor puts the cursor
 * after the matched characters.
 */
#include "tv/controls/sortedlistbox.h"

#include "tv/collections/sortedcollection.h"

#include <cctype>

namespace {
// True when the first n characters of a and b are equal, ignoring case.
bool equalPrefix(const std::string& a, const std::string& b, size_t n)
{
    // A string shorter than n never matches.
    if (a.size() < n || b.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<uchar>(a[i])) != std::toupper(static_cast<uchar>(b[i]))) return false;
    return true;
}
} // namespace

TSortedListBox::TSortedListBox(const TRect& bounds, ushort aNumCols, TScrollBar* aScrollBar)
    : TListBox(bounds, aNumCols, aScrollBar)
{
    showCursor();
    setCursor(1, 0);
}

const void* TSortedListBox::getKey(const char* s) { return s; }

void TSortedListBox::newList(TCollection* aList)
{
    TListBox::newList(aList);
    searchPos = -1;
}

void TSortedListBox::placeCursor()
{
    TPoint c = focusedCell();
    // The cursor sits after the searchPos + 1 matched characters; with -1 it sits at the start of
    // the text.
    setCursor(c.x + searchPos + 1, c.y);
}

void TSortedListBox::draw()
{
    TListBox::draw();
    if (range > 0) placeCursor();
}

// Index where prefix belongs: the collection's own search when it is sorted,
// else the first item starting with it.
int TSortedListBox::findFrom(const std::string& prefix)
{
    if (auto* sorted = dynamic_cast<TSortedCollection*>(items)) {
        int index = 0;
        // The search fills index with the position where the key belongs, even when it is not
        // found.
        sorted->search(getKey(prefix.c_str()), index);
        return index;
    }
    for (int i = 0; i < range; ++i)
        if (equalPrefix(getText(i, 255), prefix, prefix.size())) return i;
    return range;
}

void TSortedListBox::handleEvent(TEvent& event)
{
    int oldValue = focused;
    TListBox::handleEvent(event);
    if (oldValue != focused) {
        searchPos = -1;
        drawView();
    }
    if (event.what != evKeyDown || event.keyDown.charScan.charCode == 0) return;
    int value = focused;
    // The new prefix is built from the focused item's own text, cut at searchPos.
    std::string curString = value < range ? getText(value, 255) : std::string();
    int oldPos = searchPos;
    bool shift = (event.keyDown.controlKeyState & kbShift) != 0;
    uchar ch = event.keyDown.charScan.charCode;
    if (event.keyDown.keyCode == kbBack) {
        if (searchPos == -1) return;
        --searchPos;
        if (searchPos == -1) handleDir = shift;
        // For example, searchPos 2 on "abc" drops to 1, leaving the prefix "ab".
        curString.resize(static_cast<size_t>(searchPos + 1));
    } else if (ch == '.') {
        // Jump the search to the dot of the focused item.
        size_t dot = curString.find('.');
        if (dot == std::string::npos) return;
        searchPos = static_cast<int>(dot);
        curString.resize(dot + 1);
    } else if (ch >= ' ') {
        ++searchPos;
        if (searchPos == 0) handleDir = shift;
        curString.resize(static_cast<size_t>(searchPos + 1));
        curString[static_cast<size_t>(searchPos)] = static_cast<char>(ch);
    } else {
        return;
    }
    value = findFrom(curString);
    if (value < range) {
        std::string newString = getText(value, 255);
        // The found item must start with all searchPos + 1 typed characters; otherwise the
        // keystroke is undone by restoring oldPos.
        if (equalPrefix(newString, curString, static_cast<size_t>(searchPos + 1))) {
            if (value != oldValue) focusItem(value);
            placeCursor();
        } else
            searchPos = oldPos;
    } else
        searchPos = oldPos;
    // The key is consumed when the search advanced or a letter was typed, so unmatched letters do
    // not reach other views.
    if (searchPos != oldPos || std::isalpha(ch)) clearEvent(event);
}
