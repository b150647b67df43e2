// The pick window of TNamePicker and the list of names inside it.
#pragma once
#include "tv/controls/sortedlistbox.h"
#include "tv/views/dialog.h"

class TNameList;

// A titleless dialog drawn in the colours of the dialog that shows it; Enter
// ends it with cmOK, Esc with cmCancel.
class TNamePickerWindow : public TDialog {
public:
    explicit TNamePickerWindow(const TRect& bounds);

    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
};

// A one-column sorted list box over a TNameList (typing jumps to the first
// name starting with the letters typed); a double click chooses the item.
class TNamePickerList : public TSortedListBox {
public:
    TNamePickerList(const TRect& bounds, TScrollBar* aScrollBar);

    std::string getText(int item, int maxLen) override;
    // The value of entry Item; 0 outside the list.
    virtual ushort getValue(int item);
    void handleEvent(TEvent& event) override;

    TNameList* names() const;
};
