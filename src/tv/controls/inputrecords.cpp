// Stream records of TInputLine and THistory. A history names its input line
// by a peer reference, so the line may be stored before or after it.
#include "tv/controls/history.h"
#include "tv/controls/inputline.h"
#include "tv/stream/stream.h"
#include "tv/validators/validator.h"

#include <algorithm>

// ---------------------------------------------------------------- TInputLine

TInputLine::TInputLine(TStream& s) : TView(s), maxLen(0)
{
    maxLen = std::clamp<int>(s.readInt16(), 0, 255);
    curPos = s.readInt16();
    firstPos = s.readInt16();
    selStart = s.readInt16();
    selEnd = s.readInt16();
    data = s.readStr();
    if (static_cast<int>(data.size()) > maxLen) data.resize(static_cast<size_t>(maxLen));
    // Positions beyond the text would make editing step outside it.
    int len = static_cast<int>(data.size());
    curPos = std::clamp(curPos, 0, len);
    firstPos = std::clamp(firstPos, 0, len);
    selStart = std::clamp(selStart, 0, len);
    selEnd = std::clamp(selEnd, selStart, len);
    if (options & ofVersion20) {
        TStreamable* obj = s.get();
        if (obj) {
            validator = dynamic_cast<TValidator*>(obj);
            if (!validator) {
                delete obj;
                s.error(stReadError, 0);
            }
        }
    }
}

void TInputLine::store(TStream& s) const
{
    TView::store(s);
    s.writeInt16(static_cast<int16>(maxLen));
    s.writeInt16(static_cast<int16>(curPos));
    s.writeInt16(static_cast<int16>(firstPos));
    s.writeInt16(static_cast<int16>(selStart));
    s.writeInt16(static_cast<int16>(selEnd));
    s.writeStr(data);
    // A reader takes the validator only from a line marked ofVersion20; an
    // older line is written without it so that what is written reads back.
    if (options & ofVersion20) s.put(validator);
}

TStreamable* TInputLine::load(TStream& s) { return new TInputLine(s); }

// ---------------------------------------------------------------- THistory

THistory::THistory(TStream& s) : TView(s), link(nullptr), historyId(0)
{
    s.getPeerRef([this](TStreamable* p) { link = dynamic_cast<TInputLine*>(p); });
    historyId = s.readWord();
}

void THistory::store(TStream& s) const
{
    TView::store(s);
    s.putPeerRef(link);
    s.writeWord(historyId);
}

TStreamable* THistory::load(TStream& s) { return new THistory(s); }
