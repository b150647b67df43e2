// TDesignDialog: the dialog being designed. A real dialog on the desktop whose
// sub-views are the design controls, plus the attributes only generated code
// needs (names, resource key, help context, memo, window flags, options,
// extra strings).
#pragma once
#include "design/dialogattributes.h"
#include "tv/views/dialog.h"

class TDesignBackground;
class TPositionIndicator;

// Stream type number of the design dialog.
const ushort DesignDialogType = 500;

class TDesignDialog : public TDialog {
public:
    TDesignDialog(const TRect& bounds, std::string_view aTitle);
    ~TDesignDialog() override;

    // The record: TDialog's (without the position indicator), the background's
    // sub-view reference, SavedBounds, the first 796 bytes of the attribute
    // record and the six extra strings. Always written as version 3; read in
    // the version of the design file being read (DesignFileVersion).
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    // The defaults of a new design: names for the target language,
    // "hcNoContext", Options 0x1043, EventMask 0xFFFF, window flags 5.
    void InitDefaults();

    // True for the frame, the background and the position indicator: the
    // sub-views every design has, as opposed to its controls.
    bool IsFixedSubView(const TView* v) const;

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

protected:
    explicit TDesignDialog(TStream& s);

private:
    void createPositionIndicator();
    // Reads the attribute record as the given design file version wrote it.
    void loadAttributes(TStream& s, int version);
    void updateEditCommands();
    bool bringingToFront = false;
};

// The frame, background and position indicator's size: cut titles to this.
const unsigned maxDialogTitle = 80;
// The title of a new design.
inline constexpr const char* ProductName = "Talvex";
