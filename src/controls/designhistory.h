// TDesignHistory: the design control for the history list button of an input
// line (stream type 510, script kind 6). A THistory whose link is the design
// input line (or long-integer input line) it belongs to; its script record is
// written inside that line's record. It has no record of its own.
#pragma once
#include "controls/designcontrol.h"
#include "tv/controls/history.h"

const ushort DesignHistoryType = 510;
// The history's Options and EventMask in generated code.
const ushort historyDefOptions = 0x1020, historyDefEventMask = 0x0311;

class TDesignHistory : public THistory, public TDesignControl {
public:
    TDesignHistory(const TRect& bounds, TInputLine* aLink, ushort aHistoryId);
    // Conversion of a Turbo Vision history (resource import) for DesignLink,
    // the design line made from its link.
    TDesignHistory(const THistory& source, TInputLine* designLink);
    ~TDesignHistory() override;

    // Record: THistory's.
    static TStreamable* load(TStream& s);

    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(ushort aState, bool enable) override;
    void sizeLimits(TPoint& min, TPoint& max) override;

    // A history is edited through its input line's dialog.
    void Edit() override;
    TView* LinkedView() const override;
    void Unlink() override { link = nullptr; }
    bool MayHaveLabel() const override { return false; }

protected:
    explicit TDesignHistory(TStream& s);
};

// The history whose link is Line (cmFindHistory), or null.
TDesignHistory* FindHistory(TView* line);
