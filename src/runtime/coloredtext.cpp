/*
 * Static text drawn with its own attribute on colour screens and with the palette's static-text
 * colour otherwise. The attribute is stored after the base record in the stream, and a second
 * stream constructor takes the attribute from the caller for records that hold none.
 */
#include "runtime/coloredtext.h"

#include "tv/app/program.h"
#include "tv/stream/stream.h"

TColoredText::TColoredText(const TRect& bounds, std::string_view aText, uchar attribute)
    : TStaticText(bounds, aText), attr(attribute)
{
}

uchar TColoredText::getTheColor()
{
    // The raw attribute is used only with the colour palette.
    if (TProgram::appPalette == apColor) return attr;
    return static_cast<uchar>(getColor(1));
}

void TColoredText::draw()
{
    std::string s;
    getText(s);
    drawText(s, getTheColor());
}

// Reads the base record first, then one byte, in the order store writes them.
TColoredText::TColoredText(TStream& s) : TStaticText(s), attr(s.readByte()) {}

TColoredText::TColoredText(TStream& s, uchar attribute) : TStaticText(s), attr(attribute) {}

void TColoredText::store(TStream& s) const
{
    TStaticText::store(s);
    s.writeByte(attr);
}

TStreamable* TColoredText::load(TStream& s) { return new TColoredText(s); }
