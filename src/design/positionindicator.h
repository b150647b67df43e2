// The position indicator in the design dialog's bottom frame line.
#pragma once
#include "tv/views/view.h"

// Shows the mouse position: in dialog coordinates over the design dialog,
// in desktop coordinates elsewhere.
class TPositionIndicator : public TView {
public:
    explicit TPositionIndicator(const TRect& bounds);
    void draw() override;
    TPalette& getPalette() const override;
    void sizeLimits(TPoint& min, TPoint& max) override;
    // Called from the application's idle time.
    void Update();

    TPoint LastPos{-99, -99};
};
