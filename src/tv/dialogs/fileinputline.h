// TFileInputLine: the name field of the file dialog. While it is not the
// selected view it shows the entry focused in the file list; a directory
// appears as "name/" followed by the dialog's wildcard. It holds whole paths.
#pragma once
#include "tv/dialogs/pathinputline.h"

class TFileInputLine : public TPathInputLine {
public:
    explicit TFileInputLine(const TRect& bounds);
    void handleEvent(TEvent& event) override;
};
