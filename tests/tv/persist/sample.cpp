/*
 * Builds test dialogs and the bytes of one written to a stream. makeSampleDialog creates each
 * control with new, inserts it into one TDialog, and keeps a raw pointer to it in SampleDialog so
 * tests can reach each control directly. The dialog is owned through ViewPtr and the list box's
 * strings through a separate unique_ptr. Links between views, such as scroll bars, the indicator,
 * a label's target and the history's input line, all point at views in the same dialog.
 * makeSmallDialog builds the fixed three-view dialog whose stream offsets sample.h lists.
 * sampleDialogBytes writes a freshly built sample with put().
 */
#include "sample.h"

#include <string>

namespace persist {

SampleDialog makeSampleDialog()
{
    SampleDialog s;
    // The ViewPtr deleter releases the dialog through TObject::destroy, and the dialog's inserted
    // views go with it.
    s.dialog.reset(new TDialog(TRect(0, 0, 78, 22), "Every control"));
    TDialog* d = s.dialog.get();
    d->options |= ofVersion20;
    d->helpCtx = 400;
    // insert() puts each view in front, so views inserted later are stored
    // earlier. The label goes in after its input line and is stored before it;
    // the list box goes in before its scroll bar and names a later view.
    s.memo = new TMemo(TRect(40, 14, 60, 18), nullptr, nullptr, nullptr, 1024);
    // The memo is built with no bars and linked to this scroll bar and the indicator only after
    // all three are inserted.
    s.memoBar = new TScrollBar(TRect(60, 14, 61, 18));
    s.indicator = new TIndicator(TRect(40, 18, 52, 19));
    d->insert(s.memo);
    d->insert(s.memoBar);
    d->insert(s.indicator);
    s.memo->vScrollBar = s.memoBar;
    s.memo->indicator = s.indicator;
    std::string text;
    for (int i = 1; i <= sampleMemoLines; ++i) text += "memo line " + std::to_string(i) + "\r\n";
    s.memo->insertText(text.data(), static_cast<uint>(text.size()), false);
    // Moves the memo's cursor back to offset 0 so the stored state does not depend on where
    // insertText left it.
    s.memo->setCurPtr(0, 0);

    s.name = new TInputLine(TRect(12, 2, 30, 3), 20, new TPXPictureValidator("&*?", false));
    d->insert(s.name);
    // "Bob" is written through the data buffer after insertion and is within the line's maximum of
    // 20.
    s.name->data = "Bob";
    s.nameLabel = new TLabel(TRect(2, 2, 10, 3), "~N~ame", s.name);
    d->insert(s.nameLabel);
    // The history names s.name and uses history id 7. Its help context of 77 differs from the
    // dialog's 400, so a round trip shows that each was kept separately.
    s.history = new THistory(TRect(30, 2, 33, 3), s.name, 7);
    d->insert(s.history);
    s.history->helpCtx = 77;

    // A maximum length of 3 fits the 0 to 150 range, and "42" is set before insertion, unlike the
    // name.
    s.age = new TInputLine(TRect(12, 4, 20, 5), 3, new TRangeValidator(0, 150));
    s.age->data = "42";
    d->insert(s.age);
    d->insert(new TLabel(TRect(2, 4, 10, 5), "~A~ge", s.age));
    // Accepts only the letters A to Z and is left empty.
    s.code = new TInputLine(TRect(12, 6, 20, 7), 6, new TFilterValidator(TCharSet('A', 'Z')));
    d->insert(s.code);
    // The collection goes to the lookup validator, and "red" is one of its two entries.
    auto* colours = new TStringCollection(2, 2);
    colours->insert(TStringCollection::newStr("red"));
    colours->insert(TStringCollection::newStr("green"));
    s.colour = new TInputLine(TRect(12, 8, 24, 9), 10, new TStringLookupValidator(colours));
    s.colour->data = "red";
    d->insert(s.colour);

    s.checks = new TCheckBoxes(TRect(40, 2, 56, 5),
                               new TSItem("~R~ead", new TSItem("~W~rite", new TSItem("E~x~ecute", nullptr))));
    // Value 5 sets bits 0 and 2, so Read and Execute are checked. setButtonState then disables
    // Write, whose mask is 0x2.
    s.checks->value = 5;
    s.checks->setButtonState(0x2, false);
    d->insert(s.checks);
    s.radios = new TRadioButtons(TRect(58, 2, 74, 5),
                                 new TSItem("~L~eft", new TSItem("~C~entre", new TSItem("Ri~g~ht", nullptr))));
    // Value and sel both pick index 1, Centre.
    s.radios->value = 1;
    s.radios->sel = 1;
    d->insert(s.radios);
    // Each of the two items has three states drawn with " +*". With cfTwoBits each item takes two
    // bits, so 0x09 gives One state 1 (0x09 & 3) and Two state 2 ((0x09 >> 2) & 3).
    s.multi = new TMultiCheckBoxes(TRect(40, 6, 56, 8), new TSItem("~O~ne", new TSItem("~T~wo", nullptr)), 3,
                                   cfTwoBits, " +*");
    s.multi->value = 0x09;
    d->insert(s.multi);

    s.listBox = new TListBox(TRect(2, 11, 20, 16), 1, nullptr);
    d->insert(s.listBox);
    s.listBar = new TScrollBar(TRect(20, 11, 21, 16));
    d->insert(s.listBar);
    s.listBox->vScrollBar = s.listBar;
    // s.list owns the strings. newList only points the list box at them.
    s.list.reset(new TStringCollection(8, 4));
    for (const char* item : {"apple", "banana", "cherry", "damson", "elder", "fig", "grape"})
        s.list->insert(TStringCollection::newStr(item));
    s.listBox->newList(s.list.get());
    // Index 2 is "cherry".
    s.listBox->focusItem(2);

    s.viewer = new TListViewer(TRect(22, 11, 38, 14), 2, nullptr, nullptr);
    // A range of 4 items with no item source behind it.
    s.viewer->setRange(4);
    d->insert(s.viewer);
    s.scrollerBar = new TScrollBar(TRect(22, 17, 38, 18));
    // The scroller gets its horizontal bar in the constructor but is inserted before it. Its limit
    // of 40 is wider than its 16 columns, so the bar has a range.
    s.scroller = new TScroller(TRect(22, 15, 38, 17), s.scrollerBar, nullptr);
    d->insert(s.scroller);
    d->insert(s.scrollerBar);
    s.scroller->setLimit(40, 2);

    s.staticText = new TStaticText(TRect(2, 18, 30, 19), "Static words");
    d->insert(s.staticText);
    s.paramText = new TParamText(TRect(2, 19, 30, 20), "%d of %d", 2);
    d->insert(s.paramText);

    s.ok = new TButton(TRect(64, 18, 74, 20), "O~K~", cmOK, bfDefault);
    d->insert(s.ok);
    s.cancel = new TButton(TRect(64, 15, 74, 17), "Cancel", cmCancel, bfNormal);
    d->insert(s.cancel);

    // Selected last so that the memo is the dialog's current view.
    s.memo->select();
    return s;
}

ViewPtr<TDialog> makeSmallDialog()
{
    // Inserting the input line, then the label, then the button gives the front-to-back order that
    // sample.h describes. Any change to sizes, texts or order moves the offsets in persist::small.
    ViewPtr<TDialog> d(new TDialog(TRect(0, 0, 30, 8), "Hi"));
    auto* input = new TInputLine(TRect(10, 2, 25, 3), 20);
    d->insert(input);
    d->insert(new TLabel(TRect(2, 2, 9, 3), "~N~ame", input));
    d->insert(new TButton(TRect(10, 5, 20, 7), "O~K~", cmOK, bfDefault));
    input->select();
    return d;
}

std::vector<uchar> sampleDialogBytes()
{
    // Each call builds a new sample, which is destroyed on return, so only the bytes outlive it.
    SampleDialog s = makeSampleDialog();
    TMemoryStream out;
    out.put(s.dialog.get());
    return out.bytes();
}

} // namespace persist
