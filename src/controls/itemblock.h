// The block of 16 item slots in the Add/Edit dialogs of check boxes, radio
// buttons and multi-state check boxes: a column of enable-mask boxes beside a
// column of one-line item texts. The dialog's data record holds the mask
// (32 bits) and then one pointer per line to the slot text it edits.
#pragma once
#include "common/literalinput.h"
#include "tv/controls/multicheckboxes.h"

#include <string>

class TDialog;

// Help contexts of the block: the mask column and every item line.
const ushort hcItemMask = 92, hcItemText = 175;

// The mask column: 16 boxes of one bit each, showing "D" (disabled) or "E"
// (enabled); Space or a click toggles one. Every box has the column's help
// context.
class TMaskCheckBoxes : public TMultiCheckBoxes {
public:
    explicit TMaskCheckBoxes(const TRect& bounds);
    ushort getHelpCtx() override;
};

// One item line, at most 70 characters. Ctrl-N inserts an empty line here
// (the lines below move down, the last text is lost), Ctrl-Y deletes this
// line (the lines below move up), Up and Down move to the previous and next
// control of the dialog. Ctrl-P followed by a control key puts that
// character into the text.
class TItemInputLine : public TLiteralInputLine {
public:
    static constexpr int maxItemLength = 70;

    explicit TItemInputLine(const TRect& bounds);

    // Data: a std::string* to the slot text. SetData shows it (cut to the
    // line's length) selected; GetData stores the line's text in it.
    ushort dataSize() override;
    void getData(void* rec) override;
    void setData(void* rec) override;
    void handleEvent(TEvent& event) override;

    // The line below this one; null for the last line.
    TItemInputLine* Below = nullptr;

    // Shows Text, after handing the text shown so far to the line below.
    void PushDown(const std::string& text);
    void InsertItem();
    void DeleteItem();

private:
    void show(const std::string& text);
};

// Inserts the block into D with its first item line on row Top: the mask
// column at (2, Top)-(7, Top + 16) with its label "~M~ask" above it, then
// the 16 item lines at (8, Top + k)-(34, Top + k + 1), the label "~T~ext"
// inserted after the first of them. With MaskChangeable false the mask
// boxes cannot be changed (they keep the value they are given).
void AddItemBlock(TDialog* d, int top, bool maskChangeable);
