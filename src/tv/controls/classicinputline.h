// TInputLine as code written for the classic C++ API knows it: the limit
// given to the constructor counts the terminating zero, so the line holds
// limit - 1 characters, and its data record is a zero-terminated string of
// limit bytes (unless its validator transfers the data). <tvision/tv.h>
// makes the name TInputLine stand for this class in such code; our own code
// keeps TInputLine with its length-prefixed record.
#pragma once
#include "tv/controls/inputline.h"

class TClassicInputLine : public TInputLine {
public:
    TClassicInputLine(const TRect& bounds, int limit, TValidator* aValid = nullptr);

    ushort dataSize() override;
    void getData(void* rec) override;
    void setData(void* rec) override;

private:
    int limit;
};
