// Colour selection: the "S~e~lect" button beside a colour attribute field
// opens the "Color Selection" dialog, where a foreground colour (16), a
// background colour (8) and the blink bit are picked while a sample shows the
// result; on O~k~ the attribute goes back into the field. An attribute byte
// holds the foreground in bits 0 to 3, the background in 4 to 6, blink in 7.
#pragma once
#include "tv/controls/button.h"
#include "tv/controls/checkboxes.h"
#include "tv/views/view.h"

#include <string>

class TDialog;
class TInputLong;

// The button's command: the dialogs enable and disable the button through it.
const ushort cmSelectColor = 189;
// Broadcasts inside the Color Selection dialog; InfoPtr carries a number.
const ushort cmColorForeChosen = 71, cmColorBackChosen = 72, cmColorAttrSet = 73;
// Help contexts of the dialog's fields.
const ushort hcColorForeground = 41, hcColorBackground = 43, hcColorBlink = 44;

// What a colour broadcast does to an attribute.
uchar WithForeground(uchar attr, unsigned color);
uchar WithBackground(uchar attr, unsigned color);
// What the grids mark for an attribute.
inline unsigned ForegroundOf(uchar attr) { return attr & 0x0F; }
inline unsigned BackgroundOf(uchar attr) { return (attr >> 4) & 7; }

// A grid of colour cells, four to a row, three columns each: the foreground
// grid (16 colours in 4 rows) or the background grid (8 in 2 rows). Mouse and
// arrow keys choose; each choice is broadcast to the dialog.
class TColorGrid : public TView {
public:
    enum { backgroundGrid = 0, foregroundGrid = 1 };
    TColorGrid(const TRect& bounds, uchar kind);

    void draw() override;
    void handleEvent(TEvent& event) override;

    // The colour the arrow keys lead to from Color (Max is the highest
    // colour: 15 or 7). Up and Down run through the columns as one snake.
    static unsigned Left(unsigned color, unsigned max);
    static unsigned Right(unsigned color, unsigned max);
    static unsigned Up(unsigned color, unsigned max);
    static unsigned Down(unsigned color, unsigned max);

    uchar color = 0;
    uchar kind;

private:
    unsigned maxColor() const { return kind == foregroundGrid ? 15 : 7; }
    void choose(unsigned c);
};

// The sample: its text repeated through the whole view in the attribute
// being edited (Turbo Vision's error attribute while that is 0).
class TColorSample : public TView {
public:
    TColorSample(const TRect& bounds, std::string_view aText);

    void draw() override;
    void handleEvent(TEvent& event) override;
    // Shows the attribute at P and tells the grids to mark its colours.
    virtual void setAttrPtr(uchar* p);

    uchar* attrPtr = nullptr;
    std::string text;
};

// The "~B~link" box: toggles bit 7 of the attribute and redraws the sample.
class TBlinkCheckBox : public TCheckBoxes {
public:
    TBlinkCheckBox(const TRect& bounds, std::string_view label);
    void press(int item) override;

    uchar* attrPtr = nullptr;
    TView* sample = nullptr;
};

// The "S~e~lect" button: opens the Color Selection dialog on the attribute
// Target holds (a TInputLong) and puts the result back on O~k~.
class TColorButton : public TButton {
public:
    TColorButton(const TRect& bounds, std::string_view aTitle, TInputLong* aTarget);
    void press() override;

    TInputLong* target;
    // The Color Selection dialog while it is open.
    TDialog* dialog = nullptr;
    TColorSample* sample = nullptr;
    TBlinkCheckBox* blink = nullptr;
};

// A new "Color Selection" dialog; Grids, sample and blink box are returned
// through the pointers given.
TDialog* NewColorSelectionDialog(TColorSample** sample, TBlinkCheckBox** blink);
