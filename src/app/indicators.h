// Indicators: the mouse position in the design dialog's bottom frame line,
// the design file name in the desktop's bottom right corner, and short
// messages shown above it.
#pragma once
#include "tv/views/view.h"

#include <string>

// Shows the mouse position: in dialog coordinates over the design dialog,
// in desktop coordinates elsewhere.
class TPositionIndicator : public TView {
public:
    explicit TPositionIndicator(const TRect& bounds);
    void draw() override;
    TPalette& getPalette() const override;
    void sizeLimits(TPoint& min, TPoint& max) override;
    // Called from the application's idle time.
    void Update();

    TPoint LastPos{-99, -99};
};

class TFileNameIndicator : public TView {
public:
    explicit TFileNameIndicator(const TRect& bounds);
    void draw() override;

    std::string Text;
};

class TMessageLine : public TView {
public:
    TMessageLine(const TRect& bounds, std::string_view text);
    void draw() override;

    std::string Text;
};

// Sets the file-name indicator to Name ("NONAME.DLG" when empty), upper-cased,
// right-aligned in the desktop's last row.
void UpdateFileNameIndicator(const std::string& name);
// Shows Text until an event is pending or 1.5 seconds have passed.
void FlashMessage(std::string_view text);
// Shows Text until RemoveMessageLine (replacing an earlier one).
void ShowMessageLine(std::string_view text);
void RemoveMessageLine();
