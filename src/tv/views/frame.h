// TFrame: the border of a window with its title, close and zoom icons; the
// mouse on it moves, resizes, zooms and closes the window.
#pragma once
#include "tv/views/view.h"

class TFrame : public TView {
public:
    explicit TFrame(const TRect& bounds);
    static TStreamable* load(TStream& s);
    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(ushort aState, bool enable) override;

protected:
    explicit TFrame(TStream& s);

private:
    void dragWindow(TEvent& event, uchar mode);
};
