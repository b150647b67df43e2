// TDialog: a modal-friendly window: Esc cancels, Enter presses the default
// button, and cmOK/cmCancel/cmYes/cmNo end its modal run.
#pragma once
#include "tv/views/window.h"

const short dpBlueDialog = 0, dpCyanDialog = 1, dpGrayDialog = 2;

class TDialog : public TWindow {
public:
    TDialog(const TRect& bounds, std::string_view aTitle);
    static TStreamable* load(TStream& s);
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    bool valid(ushort command) override;

protected:
    // A dialog stored without ofVersion20 (Turbo Vision 1.0) becomes gray.
    explicit TDialog(TStream& s);
};
