// TIndicator: the line:column position and the modified mark of an editor,
// shown on the bottom frame line of its window.
#pragma once
#include "tv/views/view.h"

class TIndicator : public TView {
public:
    explicit TIndicator(const TRect& bounds);
    void draw() override;
    TPalette& getPalette() const override;
    void setState(ushort aState, bool enable) override;
    // location is zero-based (column, line); it is shown one-based.
    void setValue(const TPoint& aLocation, bool aModified);

    TPoint location;
    bool modified = false;

    // Record: the view's.
    static TStreamable* load(TStream& s);

protected:
    explicit TIndicator(TStream& s);
};
