// TNamePicker: the small "*" button right of a name field and its number
// field. A click on it, or "*" typed in the name field, opens a list of the
// known names (a TNameList); choosing one puts the name into the name field
// and its value into the number field. Whenever the focus leaves either field
// and the name field holds a known name, the number field gets its value.
#pragma once
#include "controls/namepickerlist.h"
#include "tv/views/view.h"

class TInputLine;
class TInputLong;
class TNameList;
class TNamePickerWindow;

class TNamePicker : public TView {
public:
    // Link must already be in its dialog: the pick window is placed from the
    // link's bounds and the dialog's height. The picker is 3 by 1 at the
    // origin of Bounds. Names stays with its owner.
    TNamePicker(const TRect& bounds, TInputLine* aLink, TInputLong* aValueField, TNameList* aNames);
    ~TNamePicker() override;

    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void shutDown() override;

    // Opens the list at the name field's name (or the first entry) and, on
    // Enter or a double click, takes the chosen name.
    void PickName();
    // The number field shows the value of entry Index.
    void SetNumber();

    TInputLine* Link;
    TNameList* Names;
    TNamePickerWindow* Window = nullptr;
    TNamePickerList* List = nullptr;
    // A name was just taken from the list; the number field follows.
    bool Chosen = false;
    // Position in Names of the entry last found or chosen.
    ushort Index = 0;
    TInputLong* ValueField;

private:
    void disposeWindow();
};
