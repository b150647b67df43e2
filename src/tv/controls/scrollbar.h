// TScrollBar: a vertical (width 1) or horizontal bar with two arrows, page
// areas and a thumb. It tells its owner about changes (cmScrollBarChanged) and
// clicks (cmScrollBarClicked) by broadcast, with itself as infoPtr.
#pragma once
#include "tv/views/view.h"

class TWindow;

typedef char TScrollChars[5];

class TScrollBar : public TView {
public:
    explicit TScrollBar(const TRect& bounds);

    // Record: the view's, Value, Min, Max, PgStep, ArStep (int16 each), the 5 characters.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    // Tells the owner that the value changed.
    virtual void scrollDraw();
    // The change one click on `part` (sbLeftArrow ... sbPageDown) makes.
    virtual int scrollStep(int part);
    void setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep);
    void setRange(int aMin, int aMax);
    void setStep(int aPgStep, int aArStep);
    void setValue(int aValue);

    // Draws the thumb at cell pos (1 .. getSize() - 2).
    void drawPos(int pos);
    // Cell of the thumb for the current value.
    int getPos();
    // Length of the bar along its axis (at least 3).
    int getSize();

    int value = 0;
    TScrollChars chars;
    int minVal = 0;
    int maxVal = 0;
    int pgStep = 1;
    int arStep = 1;

protected:
    explicit TScrollBar(TStream& s);

private:
    int getPartCode(TPoint mouse, const TRect& extent, int p, int s);
};

// Inserts a scroll bar along the right edge (sbVertical) or the bottom edge
// of window w; with sbHandleKeyboard it also takes keys in post-process.
TScrollBar* standardScrollBar(TWindow* w, ushort aOptions);
