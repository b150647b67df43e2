// TInputLong: an input line for a signed 32-bit integer with inclusive limits,
// optional hexadecimal input and display, and an optional rule that a blank
// field means zero (stream type 711).
#pragma once
#include "tv/controls/inputline.h"

// Included after <tvision/tv.h>, where TInputLine names the classic input
// line, TInputLong still derives from our own.
#pragma push_macro("TInputLine")
#undef TInputLine

const ushort ilHex = 0x0001;         // "$" hex input allowed; the range message shows hex forms too
const ushort ilBlankEqZero = 0x0002; // an empty field counts as 0
const ushort ilDisplayHex = 0x0004;  // setData shows the hex form (implies ilHex)

class TInputLong : public TInputLine {
public:
    TInputLong(const TRect& bounds, int aMaxLen, int32 lowerLim, int32 upperLim, ushort flags);

    // The data record is one signed 32-bit number.
    ushort dataSize() override;
    // The text's value (0 when it does not parse); limits are not checked.
    void getData(void* rec) override;
    // Shows the value clamped to the limits, cut to maxLen characters.
    void setData(void* rec) override;
    void handleEvent(TEvent& event) override;
    bool valid(ushort command) override;
    // True when the text parses and lies within the limits (an empty text
    // becomes "0" first with ilBlankEqZero).
    virtual bool rangeCheck();
    // Tells the user the limits, starting with the control's label text.
    virtual void rangeError();

    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    ushort ilOptions;
    int32 lLim;
    int32 uLim;

protected:
    explicit TInputLong(TStream& s);
};

// The stream type number of TInputLong.
const ushort InputLongType = 711;

#pragma pop_macro("TInputLine")
