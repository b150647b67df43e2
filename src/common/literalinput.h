// Input controls that take a control character literally after Ctrl-P:
// Ctrl-P, then Ctrl-A puts the character code 1 into the text.
#pragma once
#include "tv/controls/inputline.h"
#include "tv/controls/listbox.h"
#include "tv/editors/memo.h"

class TLiteralInputLine : public TInputLine {
public:
    using TInputLine::TInputLine;
    void handleEvent(TEvent& event) override;

    // Ctrl-P was typed in some literal input line and waits for its character.
    static bool ctrlPPending;
};

class TLiteralMemo : public TMemo {
public:
    using TMemo::TMemo;
    void handleEvent(TEvent& event) override;

    static bool ctrlPPending;
};

// A list box whose double click acts as the dialog's OK button.
class TPickListBox : public TListBox {
public:
    using TListBox::TListBox;
    void handleEvent(TEvent& event) override;
};
