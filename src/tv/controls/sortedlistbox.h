// TSortedListBox: a list box over a sorted collection that jumps to the item
// starting with the characters typed (case ignored); Backspace shortens the
// search, '.' jumps to the dot of the current item, moving the focus by other
// means starts a new search. handleDir records whether Shift was held when the
// search began (file lists use it to search directories).
#pragma once
#include "tv/controls/listbox.h"

class TSortedListBox : public TListBox {
public:
    TSortedListBox(const TRect& bounds, ushort aNumCols, TScrollBar* aScrollBar);

    void draw() override;
    void handleEvent(TEvent& event) override;
    void newList(TCollection* aList) override;
    // The key the collection's search takes for the typed text.
    virtual const void* getKey(const char* s);

    int searchPos = -1;
    bool handleDir = false;

private:
    int findFrom(const std::string& prefix);
    void placeCursor();
};
