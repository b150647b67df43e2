/*
 * Holds the pick window and the list it shows. The window is a titleless dialog that ends itself
 * with cmOK on Enter. The list reads names and values from the TNameList given to it by newList,
 * and turns a double click into a queued cmOK that the modal dialog then ends on.
 */
#include "controls/namepickerlist.h"

#include "common/namelist.h"

TNamePickerWindow::TNamePickerWindow(const TRect& bounds) : TWindowInit(&TDialog::initFrame), TDialog(bounds, "") {}

TPalette& TNamePickerWindow::getPalette() const
{
    // No palette of its own: the window maps straight to its owner's colours.
    static TPalette none;
    return none;
}

void TNamePickerWindow::handleEvent(TEvent& event)
{
    // Enter ends the window at once, before any button could take it.
    if (event.what == evKeyDown && event.keyDown.charScan.charCode == 13) {
        endModal(cmOK);
        clearEvent(event);
    }
    TDialog::handleEvent(event);
}

TNamePickerList::TNamePickerList(const TRect& bounds, TScrollBar* aScrollBar) : TSortedListBox(bounds, 1, aScrollBar)
{
}

// Null when items is null or not a TNameList; getText and getValue then return an empty string or
// 0.
TNameList* TNamePickerList::names() const { return dynamic_cast<TNameList*>(items); }

std::string TNamePickerList::getText(int item, int maxLen)
{
    const TNameEntry* e = names() ? names()->Entry(item) : nullptr;
    if (!e) return std::string();
    std::string text = e->name;
    // A negative maxLen means no limit.
    if (maxLen >= 0 && static_cast<int>(text.size()) > maxLen) text.resize(static_cast<std::size_t>(maxLen));
    return text;
}

ushort TNamePickerList::getValue(int item)
{
    const TNameEntry* e = names() ? names()->Entry(item) : nullptr;
    return e ? e->value : 0;
}

void TNamePickerList::handleEvent(TEvent& event)
{
    if (event.what == evMouseDown && (event.mouse.eventFlags & meDoubleClick)) {
        TEvent choose;
        choose.what = evCommand;
        choose.message.command = cmOK;
        choose.message.infoPtr = nullptr;
        // The queued cmOK reaches the modal window, which ends with it; clearing the click stops
        // the list box from handling it too.
        putEvent(choose);
        clearEvent(event);
        return;
    }
    TSortedListBox::handleEvent(event);
}
