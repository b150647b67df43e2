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

// Sets the file-name indicator to Name ("NONAME.DLG" when empty) as the file
// system holds it, right-aligned in the desktop's last row; a name too long
// for the row is shortened from the left ("...").
void UpdateFileNameIndicator(const std::string& name);
// Name when it has at most Width characters; otherwise "..." and as much of
// its end as fits, starting at a "/" where there is one.
std::string ShortenFileName(const std::string& name, std::size_t width);
// Shows Text until an event is pending or 1.5 seconds have passed.
void FlashMessage(std::string_view text);
// Shows Text until RemoveMessageLine (replacing an earlier one).
void ShowMessageLine(std::string_view text);
void RemoveMessageLine();
