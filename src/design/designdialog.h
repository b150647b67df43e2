// TDesignDialog: the dialog being designed. A real dialog on the desktop whose
// sub-views are the design controls, plus the attributes only generated code
// needs (names, resource key, help context, memo, window flags, options,
// extra strings).
#pragma once
#include "design/dialogattributes.h"
#include "tv/views/dialog.h"

class TDesignBackground;
class TPositionIndicator;

class TDesignDialog : public TDialog {
public:
    TDesignDialog(const TRect& bounds, std::string_view aTitle);
    ~TDesignDialog() override;

    // The defaults of a new design: names for the target language,
    // "hcNoContext", Options 0x1043, EventMask 0xFFFF, window flags 5.
    void InitDefaults();

    ushort getHelpCtx() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(ushort aState, bool enable) override;
    void sizeLimits(TPoint& min, TPoint& max) override;
    void shutDown() override;

    TDesignBackground* Background = nullptr;
    TPositionIndicator* PosIndicator = nullptr;
    TRect SavedBounds;
    TDialogAttributes Attr;
    // Either Shift key was down at the last event outside a left-button drag.
    bool ShiftDown = false;

private:
    void createPositionIndicator();
    void updateEditCommands();
    bool bringingToFront = false;
};

// The frame, background and position indicator's size: cut titles to this.
const unsigned maxDialogTitle = 80;
