// TBackground: fills its area with one pattern character.
#pragma once
#include "tv/views/view.h"

class TBackground : public TView {
public:
    TBackground(const TRect& bounds, char aPattern);
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);
    void draw() override;
    TPalette& getPalette() const override;

    char pattern;

protected:
    explicit TBackground(TStream& s);
};
