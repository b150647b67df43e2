// TPathInputLine: an input line for a file or directory name, which holds a
// whole path (up to maxPathLen characters, scrolling sideways). Its data
// record stays that of a 255-character input line (a length byte and 255
// characters); the dialogs that use it hand their result over as a string.
#pragma once
#include "tv/controls/inputline.h"

// The longest path a name field takes.
const int maxPathLen = 4095;
// The record's room.
const int pathRecordLen = 255;

class TPathInputLine : public TInputLine {
public:
    explicit TPathInputLine(const TRect& bounds);
    ushort dataSize() override;
    void getData(void* rec) override;
    void setData(void* rec) override;
};
