// TFileInfoPane: two lines under the file list: the directory and wildcard
// being listed, then the focused entry's name, size (or <DIR>), date and time.
#pragma once
#include "tv/dialogs/fileentry.h"
#include "tv/views/view.h"

class TFileInfoPane : public TView {
public:
    explicit TFileInfoPane(const TRect& bounds);
    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;

    TSearchRec fileBlock;
    bool hasEntry = false;
};

// "2024-01-31 14:05" in local time.
std::string formatFileTime(std::time_t t);
