// The "S~e~lect" button and the "Color Selection" dialog it opens.
#include "editors/colorselect.h"

#include "runtime/inputlong.h"
#include "tv/app/program.h"
#include "tv/controls/label.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <bit>
#include <cstdint>

// The field's number is read as 32 bits and the dialog's views edit it through a pointer to its
// first byte; only on a little-endian machine is that byte the low one, the attribute.
static_assert(std::endian::native == std::endian::little, "the attribute is the low byte of the working number");

TDialog* NewColorSelectionDialog(TColorSample** sample, TBlinkCheckBox** blink)
{
    auto* d = new TDialog(TRect(31, 7, 65, 19), "Color Selection");
    auto* fore = new TColorGrid(TRect(3, 2, 15, 6), TColorGrid::foregroundGrid);
    fore->helpCtx = hcColorForeground;
    d->insert(fore);
    d->insert(new TLabel(TRect(3, 1, 15, 2), "~F~oreground ", fore));
    auto* back = new TColorGrid(TRect(19, 2, 31, 4), TColorGrid::backgroundGrid);
    back->helpCtx = hcColorBackground;
    d->insert(back);
    d->insert(new TLabel(TRect(19, 1, 31, 2), "Back~g~round ", back));
    auto* s = new TColorSample(TRect(18, 6, 32, 8), "Text ");
    d->insert(s);
    auto* b = new TBlinkCheckBox(TRect(3, 7, 15, 8), "~B~link");
    b->helpCtx = hcColorBlink;
    b->sample = s;
    d->insert(b);
    d->insert(new TButton(TRect(4, 9, 14, 11), "O~k~", cmOK, bfDefault));
    d->insert(new TButton(TRect(20, 9, 30, 11), "Cancel", cmCancel, bfNormal));
    d->selectNext(false);
    if (sample) *sample = s;
    if (blink) *blink = b;
    return d;
}

TColorButton::TColorButton(const TRect& bounds, std::string_view aTitle, TInputLong* aTarget)
    : TButton(bounds, aTitle, cmSelectColor, bfNormal), target(aTarget)
{
}

void TColorButton::press()
{
    TButton::press();
    // Without a target field the press does no more than the plain button's; with one, the
    // dialog's views edit a copy of the field's number in place.
    if (!target) return;
    dialog = NewColorSelectionDialog(&sample, &blink);
    // The working attribute: the field's number, whose low byte the
    // dialog's views change.
    std::int32_t working = 0;
    target->getData(&working);
    auto* attr = reinterpret_cast<uchar*>(&working);
    // attrPtr is set before the press so that the toggle writes bit 7; pressing turns the box's
    // mark on to match a number such as 143 (0x8F), whose blink bit is set.
    blink->attrPtr = attr;
    if (working > 127) blink->press(0);
    // Done last: setAttrPtr broadcasts cmColorAttrSet, so both grids mark the starting attribute's
    // colours before the dialog runs.
    sample->setAttrPtr(attr);
    const ushort result = TProgram::deskTop->execView(dialog);
    if (result == cmOK) {
        // Only on OK is the edited number written back; on cancel the field keeps its value.
        target->setData(&working);
        target->drawView();
    }
    TObject::destroy(dialog);
    // The pointers are cleared because they pointed into the destroyed dialog.
    dialog = nullptr;
    sample = nullptr;
    blink = nullptr;
}
