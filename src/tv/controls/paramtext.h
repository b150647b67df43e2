// TParamText: static text built from a format and a parameter record.
// The format takes %d (signed), %u, %x/%X, %c and %s conversions with an
// optional "-" (left-justify), "0" (zero pad) and width, and %% for "%".
// The record holds one TParamValue per conversion, in order: a long for the
// numeric and character conversions, a char* for %s (null shows nothing).
// setData copies the values (and the strings), so the record may go away.
#pragma once
#include "tv/controls/statictext.h"

#include <vector>

union TParamValue {
    long n;
    const char* s;
};

class TParamText : public TStaticText {
public:
    TParamText(const TRect& bounds, std::string_view aText, int aParamCount);

    // Record: the static text's, then ParamCount (int16).
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    ushort dataSize() override;
    void getText(std::string& s) override;
    void setData(void* rec) override;

    int paramCount;

protected:
    explicit TParamText(TStream& s);

private:
    struct Param {
        long n = 0;
        std::string s;
    };
    std::vector<Param> params;
};
