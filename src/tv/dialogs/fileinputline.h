// TFileInputLine: the name field of the file dialog. While it is not the
// selected view it shows the entry focused in the file list; a directory
// appears as "name/" followed by the dialog's wildcard.
#pragma once
#include "tv/controls/inputline.h"

class TFileInputLine : public TInputLine {
public:
    TFileInputLine(const TRect& bounds, int aMaxLen);
    void handleEvent(TEvent& event) override;
};
