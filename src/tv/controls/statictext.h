// TStaticText: text broken into lines at word boundaries. A carriage return
// (or line feed) starts a new line; character 3 at a line start centres it.
#pragma once
#include "tv/views/view.h"

#include <string>

class TStaticText : public TView {
public:
    TStaticText(const TRect& bounds, std::string_view aText);
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);
    void draw() override;
    TPalette& getPalette() const override;
    // The text to show (TParamText formats its parameters into it).
    virtual void getText(std::string& s);

    std::string text;

protected:
    explicit TStaticText(TStream& s);
    // Draws `s` with the line-breaking rules in colour `color`.
    void drawText(const std::string& s, uchar color);
};

// How many lines a static text of the given width shows s on.
int staticTextLines(std::string_view s, int width);
