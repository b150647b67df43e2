// TListViewer: a list of `range` items in numCols columns (divided by a
// vertical line) with one focused item. Subclasses give the text (getText)
// and may mark items (isSelected). A linked vertical scroll bar follows the
// focused item and moves it; a horizontal one shifts the texts.
#pragma once
#include "tv/views/view.h"

#include <string>

class TScrollBar;

class TListViewer : public TView {
public:
    TListViewer(const TRect& bounds, ushort aNumCols, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar);

    // Record: the view's, the two scroll bars as peer references, NumCols,
    // TopItem, Focused, Range (int16 each).
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    void changeBounds(const TRect& bounds) override;
    void draw() override;
    // Focuses item (no range check) and scrolls it into view.
    virtual void focusItem(int item);
    // Focuses item after clamping it to 0 .. range - 1.
    virtual void focusItemNum(int item);
    TPalette& getPalette() const override;
    // The text of item, at most maxLen characters.
    virtual std::string getText(int item, int maxLen);
    virtual bool isSelected(int item);
    void handleEvent(TEvent& event) override;
    // Broadcasts cmListItemSelected (infoPtr this) to the owner.
    virtual void selectItem(int item);
    void setRange(int aRange);
    void setState(ushort aState, bool enable) override;
    void shutDown() override;
    void getLinks(std::vector<TView*>& links) const override;
    void unlink(TView* target) override;

    TScrollBar* hScrollBar;
    TScrollBar* vScrollBar;
    short numCols;
    int topItem = 0;
    int focused = 0;
    int range = 0;

protected:
    explicit TListViewer(TStream& s);
    int itemAt(TPoint local);
    // Cell where the focused item's text starts (for the cursor).
    TPoint focusedCell();
};
