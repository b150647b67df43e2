/*
 * Builds and drives the item block: a column of one-bit mask boxes and 16 item lines, each
 * exchanging a pointer to a string slot with the dialog record. AddItemBlock chains the lines
 * through Below in insertion order. Ctrl-N and Ctrl-Y then shift texts along that chain by plain
 * display updates, and Up and Down are turned into Tab and Shift-Tab events. A line's text reaches
 * its slot only through getData.
 */
#include "controls/itemblock.h"

#include "controls/itemslots.h"
#include "tv/controls/label.h"
#include "tv/controls/sitem.h"
#include "tv/views/dialog.h"

#include <cstring>

namespace {
// Character codes of Ctrl-N and Ctrl-Y, compared with a key event's charCode.
const uchar ctrlN = 14, ctrlY = 25;

// Each new item is prepended to the list. Since every item is " ", the order does not matter. n =
// 0 gives null.
TSItem* blankItems(int n)
{
    TSItem* items = nullptr;
    for (int i = 0; i < n; ++i) items = new TSItem(" ", items);
    return items;
}

// Reads the slot pointer out of the record's bytes. memcpy works whatever the record's alignment.
std::string* slotOf(const void* rec)
{
    std::string* p = nullptr;
    std::memcpy(&p, rec, sizeof p);
    return p;
}
} // namespace

// 16 blank boxes with 2 states each, shown as "D" and "E". cfOneBit makes each box one bit of the
// 32-bit mask.
TMaskCheckBoxes::TMaskCheckBoxes(const TRect& bounds)
    : TMultiCheckBoxes(bounds, blankItems(maxClusterItems), 2, cfOneBit, "DE")
{
}

// TCluster's version adds the focused box's index to the help context. This one returns the plain
// value, so every box gives hcItemMask.
ushort TMaskCheckBoxes::getHelpCtx() { return helpCtx; }

TItemInputLine::TItemInputLine(const TRect& bounds) : TLiteralInputLine(bounds, maxItemLength) {}

ushort TItemInputLine::dataSize() { return sizeof(std::string*); }

void TItemInputLine::getData(void* rec)
{
    if (std::string* slot = slotOf(rec)) *slot = data;
}

void TItemInputLine::setData(void* rec)
{
    const std::string* slot = slotOf(rec);
    // A null pointer shows an empty line. A longer slot text is cut to maxLen, which is 70.
    data = slot ? slot->substr(0, static_cast<std::size_t>(maxLen)) : std::string();
    selectAll(true);
}

void TItemInputLine::show(const std::string& text)
{
    data = text;
    selectAll(false);
    drawView();
}

// Recursive: each line first hands its old text down, then takes the new one. The last line has no
// Below, so its old text is dropped.
void TItemInputLine::PushDown(const std::string& text)
{
    if (Below) Below->PushDown(data);
    show(text);
}

void TItemInputLine::InsertItem()
{
    // On the last line, Ctrl-N does nothing.
    if (!Below) return;
    Below->PushDown(data);
    show(std::string());
}

void TItemInputLine::DeleteItem()
{
    if (!Below) return;
    // Each line from this one down takes the next line's text, and the last takes "". For example,
    // texts A, B, C with Ctrl-Y on A become B, C, "".
    for (TItemInputLine* line = this; line; line = line->Below)
        line->show(line->Below ? line->Below->data : std::string());
}

void TItemInputLine::handleEvent(TEvent& event)
{
    // A Ctrl-P waiting for its character gets the key, whatever it is.
    if (event.what == evKeyDown && !ctrlPPending) {
        const uchar c = event.keyDown.charScan.charCode;
        const ushort key = event.keyDown.keyCode;
        if (c == ctrlN || c == ctrlY) {
            if (c == ctrlN)
                InsertItem();
            else
                DeleteItem();
            clearEvent(event);
            return;
        }
        // Up and Down are cleared and re-queued as Tab and Shift-Tab, so the dialog moves focus
        // exactly as it does for those keys.
        if (key == kbDown || key == kbUp) {
            TEvent tab{};
            tab.what = evKeyDown;
            tab.keyDown.keyCode = key == kbDown ? kbTab : kbShiftTab;
            clearEvent(event);
            putEvent(tab);
            return;
        }
    }
    TLiteralInputLine::handleEvent(event);
}

void AddItemBlock(TDialog* d, int top, bool maskChangeable)
{
    auto* mask = new TMaskCheckBoxes(TRect(2, top, 7, top + maxClusterItems));
    mask->helpCtx = hcItemMask;
    // Setting all 32 bits to disabled makes every mask box unchangeable.
    if (!maskChangeable) mask->setButtonState(0xFFFFFFFFu, false);
    d->insert(mask);
    d->insert(new TLabel(TRect(1, top - 1, 6, top), "~M~ask", mask));
    TItemInputLine* above = nullptr;
    for (int k = 0; k < maxClusterItems; ++k) {
        auto* line = new TItemInputLine(TRect(8, top + k, 34, top + k + 1));
        line->helpCtx = hcItemText;
        d->insert(line);
        if (above)
            above->Below = line;
        else
            d->insert(new TLabel(TRect(7, top - 1, 12, top), "~T~ext", line));
        above = line;
    }
}
