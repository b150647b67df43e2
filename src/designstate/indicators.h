// Indicators on the desktop: the design file name in its bottom right corner
// and short messages shown above it.
#pragma once
#include "tv/views/view.h"

#include <string>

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
