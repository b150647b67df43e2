// TColoredText: a static text drawn in its own colour attribute instead of
// the colour its owner's palette gives a static text (stream type 611).
#pragma once
#include "tv/controls/statictext.h"

class TColoredText : public TStaticText {
public:
    TColoredText(const TRect& bounds, std::string_view aText, uchar attribute);
    void draw() override;
    // Attr on a colour screen; on black-and-white and monochrome screens the
    // colour of an ordinary static text.
    virtual uchar getTheColor();

    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    uchar attr;

protected:
    explicit TColoredText(TStream& s);
    // Reads only a TStaticText record (from an older class without a colour
    // of its own) and takes Attribute as the colour.
    TColoredText(TStream& s, uchar attribute);
};

// The stream type number of TColoredText.
const ushort ColoredTextType = 611;
