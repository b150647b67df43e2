// TDesignBackground: the pattern that fills the design dialog's interior.
#pragma once
#include "tv/views/background.h"

class TDesignBackground : public TBackground {
public:
    explicit TDesignBackground(const TRect& bounds);
    // One entry: the owner's entry 2 on a cyan dialog, entry 1 otherwise.
    TPalette& getPalette() const override;
};
