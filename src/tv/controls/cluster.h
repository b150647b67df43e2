// TCluster: the base of check boxes and radio buttons: items in columns as
// tall as the view, one selected (sel), a 32-bit value whose meaning the
// subclass gives (mark, press), and an enable mask (bit i enables item i;
// disabled items are grey and cannot be chosen). Items are chosen by mouse,
// arrows (wrapping between columns), Space, Alt+hot letter, or the hot letter
// alone when focused or in post-process. A cluster whose items are all
// disabled is not selectable.
//
// Data record: a 16-bit word with the low half of value (the 32-bit form is
// used when longData is set, and by TMultiCheckBoxes).
#pragma once
#include "tv/collections/stringcollection.h"
#include "tv/controls/sitem.h"
#include "tv/views/view.h"

#include <string>

class TCluster : public TView {
public:
    // Takes the items of the chain, in order, and deletes the chain.
    TCluster(const TRect& bounds, TSItem* aStrings);
    ~TCluster() override;

    // Record: the view's; with ofVersion20 Value (long), Sel (int16),
    // EnableMask (long), without it Value (word) and Sel (int16); then the
    // strings as a string collection record (no type number).
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    // Whether item is enabled.
    bool buttonState(int item);
    ushort dataSize() override;
    // Draws every item as icon with marker[multiMark(item)] at its third cell.
    void drawBox(const char* icon, char marker);
    void drawMultiBox(const char* icon, const char* marker);
    void getData(void* rec) override;
    ushort getHelpCtx() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    virtual bool mark(int item);
    virtual uchar multiMark(int item);
    virtual void press(int item);
    virtual void movedTo(int item);
    void setButtonState(uint32 aMask, bool enable);
    void setData(void* rec) override;
    void setState(ushort aState, bool enable) override;

    // The items in order.
    int itemCount() const { return strings.getCount(); }
    std::string itemText(int item) const;
    TStringCollection& items() { return strings; }

    uint32 value = 0;
    int sel = 0;
    uint32 enableMask = 0xFFFFFFFFu;
    // Transfer value as 32 bits instead of 16.
    bool longData = false;
    TStringCollection strings;

protected:
    explicit TCluster(TStream& s);
    int column(int item);
    int findSel(TPoint p);
    int row(int item);

private:
    void moveSel(int i, int s);
};
