// TToolbox: the Tools window beside the design dialog, with one sample of
// each control kind. A press on a sample makes a new design control of that
// kind, which hangs at the mouse in a TToolDragWindow until the user clicks
// over the design dialog, where it is dropped (TDesignDialog answers
// cmToolDropped) and can at once be sized by dragging.
#pragma once
#include "tv/views/dialog.h"

class TToolbox : public TDialog {
public:
    // At the toolbox rectangle, titled "Tools" until cmLanguageChanged names
    // the target language ("Pas" or "C++"). It never takes the focus.
    explicit TToolbox(const TRect& bounds);

    void handleEvent(TEvent& event) override;
    void sizeLimits(TPoint& min, TPoint& max) override;

private:
    // The tool index of the sample under the mouse; -1 for none.
    int sampleAt(TPoint mouse);
    void pickUp(int toolIndex, TPoint mouse);
};

// The floating window that carries a new control under the mouse. The
// control covers it wholly (frame included).
class TToolDragWindow : public TDialog {
public:
    explicit TToolDragWindow(const TRect& bounds);
    void shutDown() override;

    // A press drops the control: cmToolDropped goes to the desktop, then the
    // window closes (with the control unless the design dialog took it).
    void handleEvent(TEvent& event) override;
    void sizeLimits(TPoint& min, TPoint& max) override;
};

// Ends a carry: the floating window closes and the carried control goes with it.
void CancelToolCarry();
