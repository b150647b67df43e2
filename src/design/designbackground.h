// TDesignBackground: the pattern that fills the design dialog's interior.
#pragma once
#include "tv/views/background.h"

// Stream type number of the design background; its record is TBackground's.
const ushort DesignBackgroundType = 503;

class TDesignBackground : public TBackground {
public:
    explicit TDesignBackground(const TRect& bounds);
    static TStreamable* load(TStream& s);
    // One entry: the owner's entry 2 on a cyan dialog, entry 1 otherwise.
    TPalette& getPalette() const override;

protected:
    explicit TDesignBackground(TStream& s);
};
