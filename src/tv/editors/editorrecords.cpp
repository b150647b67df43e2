// Stream records of TEditor, TMemo and TIndicator. An editor names its scroll
// bars and indicator by peer references; when they are resolved the editor
// brings them up to date, as a newly constructed editor does.
#include "tv/controls/scrollbar.h"
#include "tv/editors/editor.h"
#include "tv/editors/indicator.h"
#include "tv/editors/memo.h"
#include "tv/stream/stream.h"

#include <algorithm>

// ---------------------------------------------------------------- TEditor

TEditor::TEditor(TStream& s)
    : TView(s), hScrollBar(nullptr), vScrollBar(nullptr), indicator(nullptr), bufSize(0)
{
    s.getPeerRef([this](TStreamable* p) {
        hScrollBar = dynamic_cast<TScrollBar*>(p);
        update(ufView);
    });
    s.getPeerRef([this](TStreamable* p) {
        vScrollBar = dynamic_cast<TScrollBar*>(p);
        update(ufView);
    });
    s.getPeerRef([this](TStreamable* p) {
        indicator = dynamic_cast<TIndicator*>(p);
        update(ufView);
    });
    bufSize = s.readWord();
    canUndo = s.readBool();
    initBuffer();
    setBufLen(0);
}

void TEditor::store(TStream& s) const
{
    TView::store(s);
    s.putPeerRef(hScrollBar);
    s.putPeerRef(vScrollBar);
    s.putPeerRef(indicator);
    s.writeWord(static_cast<ushort>(std::min<uint>(bufSize, 0xFFFF)));
    s.writeBool(canUndo);
}

TStreamable* TEditor::load(TStream& s) { return new TEditor(s); }

// ---------------------------------------------------------------- TMemo

TMemo::TMemo(TStream& s) : TEditor(s)
{
    uint length = s.readWord();
    if (s.status != stOk) return;
    if (length > bufSize) {
        // More text than the buffer the record asks for: damaged data.
        s.error(stReadError, 0);
        return;
    }
    initBuffer();
    if (length > 0) s.read(buffer.data() + bufSize - length, length);
    if (s.status == stOk) setBufLen(length);
}

void TMemo::store(TStream& s) const
{
    TEditor::store(s);
    // The text goes out in one piece: the part before the gap, then the rest.
    uint length = std::min<uint>(bufLen, 0xFFFF);
    uint before = std::min(curPtr, length);
    s.writeWord(static_cast<ushort>(length));
    if (before > 0) s.write(buffer.data(), before);
    if (length > before) s.write(buffer.data() + curPtr + gapLen, length - before);
}

TStreamable* TMemo::load(TStream& s) { return new TMemo(s); }

// ---------------------------------------------------------------- TIndicator

TIndicator::TIndicator(TStream& s) : TView(s) {}

TStreamable* TIndicator::load(TStream& s) { return new TIndicator(s); }
