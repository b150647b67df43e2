// The sample and the blink box of the Color Selection dialog.
#include "editors/colorselect.h"

#include "tv/views/group.h"

#include <cstdint>

TColorSample::TColorSample(const TRect& bounds, std::string_view aText) : TView(bounds), text(aText)
{
    eventMask |= evBroadcast;
}

void TColorSample::draw()
{
    // A missing or zero attribute is drawn in the error attribute, so black on black never hides
    // the sample.
    uchar attr = attrPtr ? *attrPtr : 0;
    if (attr == 0) attr = errorAttr;
    // The text runs on from row to row.
    TDrawBuffer b;
    // The index carries on across rows: with text "Text " and width 14, row 1 starts at index 4
    // (14 mod 5).
    std::size_t at = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            b.moveChar(static_cast<ushort>(x), text.empty() ? ' ' : text[at], attr, 1);
            if (!text.empty()) at = (at + 1) % text.size();
        }
        writeLine(0, y, size.x, 1, b);
    }
}

void TColorSample::handleEvent(TEvent& event)
{
    TView::handleEvent(event);
    // Only the grids' broadcasts change the attribute, and only while an attribute is attached.
    if (event.what != evBroadcast || !attrPtr) return;
    const auto value = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(event.message.infoPtr));
    if (event.message.command == cmColorBackChosen) {
        *attrPtr = WithBackground(*attrPtr, value);
        drawView();
    } else if (event.message.command == cmColorForeChosen) {
        *attrPtr = WithForeground(*attrPtr, value);
        drawView();
    }
}

void TColorSample::setAttrPtr(uchar* p)
{
    attrPtr = p;
    // Tells the grids in the owner to mark the new attribute's colours; with no owner or no
    // attribute, only the redraw happens.
    if (owner && p) message(owner, evBroadcast, cmColorAttrSet, reinterpret_cast<void*>(static_cast<std::uintptr_t>(*p)));
    drawView();
}

TBlinkCheckBox::TBlinkCheckBox(const TRect& bounds, std::string_view label)
    : TCheckBoxes(bounds, new TSItem(std::string(label).c_str(), nullptr))
{
}

void TBlinkCheckBox::press(int item)
{
    TCheckBoxes::press(item);
    // After the toggle, bit 7 follows the box's mark and the other bits are kept.
    if (attrPtr) {
        if (mark(0))
            *attrPtr |= 0x80;
        else
            *attrPtr &= 0x7F;
    }
    // The sample is redrawn because its attribute byte changed without a broadcast.
    if (sample) sample->drawView();
}
