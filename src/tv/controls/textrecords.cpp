// Stream records of TLabel and TParamText (TStaticText's is beside the class).
#include "tv/controls/label.h"
#include "tv/controls/paramtext.h"
#include "tv/stream/stream.h"

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(TStream& s) : TStaticText(s), link(nullptr)
{
    // The link is set through a callback from getPeerRef. The dynamic_cast leaves it null when the
    // object given is not a TView.
    s.getPeerRef([this](TStreamable* p) { link = dynamic_cast<TView*>(p); });
}

void TLabel::store(TStream& s) const
{
    TStaticText::store(s);
    s.putPeerRef(link);
}

TStreamable* TLabel::load(TStream& s) { return new TLabel(s); }

// ---------------------------------------------------------------- TParamText

TParamText::TParamText(TStream& s) : TStaticText(s), paramCount(0)
{
    paramCount = s.readInt16();
    // A negative count read from the stream becomes 0, so the count is never below zero.
    if (paramCount < 0) paramCount = 0;
}

void TParamText::store(TStream& s) const
{
    TStaticText::store(s);
    // The count is written as 16 bits, the same width the stream constructor reads.
    s.writeInt16(static_cast<int16>(paramCount));
}

TStreamable* TParamText::load(TStream& s) { return new TParamText(s); }
