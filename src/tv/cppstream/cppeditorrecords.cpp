// C++ stream records of the editors: TEditor, TMemo and TIndicator.
#include <algorithm>

#include "tv/controls/scrollbar.h"
#include "tv/stream/cppclasses.h"
#include "tv/cppstream/cpprecords.h"
#include "tv/stream/cppstream.h"
#include "tv/editors/editor.h"
#include "tv/editors/indicator.h"
#include "tv/editors/memo.h"
#include "tv/stream/stream.h"

namespace cpprecords {

namespace {
// Buffers larger than this are taken for damaged data.
const uint32 maxBufSize = 0x100000;
} // namespace

void writeEditor(TCppWriter& w, const TEditor& e)
{
    writeView(w, e);
    w.writeObject(e.hScrollBar);
    w.writeObject(e.vScrollBar);
    w.writeObject(e.indicator);
    w.writeUInt32(e.bufSize);
    w.writeUChar(e.canUndo ? 1 : 0);
    w.writeUChar(0); // line ending: CR LF
    w.writeUChar(0); // encoding: the default
}

void readEditor(TCppReader& r, TEditor& e)
{
    readView(r, e);
    e.hScrollBar = r.readPointerAs<TScrollBar>();
    e.vScrollBar = r.readPointerAs<TScrollBar>();
    e.indicator = r.readPointerAs<TIndicator>();
    const uint32 size = r.readUInt32();
    e.canUndo = r.readUChar() != 0;
    r.readUChar();
    r.readUChar();
    if (size > maxBufSize) r.fail();
    if (r.stream.status != stOk) return;
    e.bufSize = size;
    e.initBuffer();
    e.setBufLen(0);
}

namespace {

TEditor* makeEditor() { return new TEditor(TRect(), nullptr, nullptr, nullptr, 0); }
TMemo* makeMemo() { return new TMemo(TRect(), nullptr, nullptr, nullptr, 0); }
TIndicator* makeIndicator() { return new TIndicator(TRect()); }

void writeMemo(TCppWriter& w, const TMemo& m)
{
    writeEditor(w, m);
    // The text in one piece: the part before the gap, then the rest.
    const uint before = std::min(m.curPtr, m.bufLen);
    w.writeUInt32(m.bufLen);
    if (before > 0) w.stream.write(m.buffer.data(), before);
    if (m.bufLen > before) w.stream.write(m.buffer.data() + m.curPtr + m.gapLen, m.bufLen - before);
}

void readMemo(TCppReader& r, TMemo& m)
{
    readEditor(r, m);
    const uint32 length = r.readUInt32();
    if (r.stream.status != stOk) return;
    if (length > m.bufSize) {
        // More text than the buffer the record asks for: damaged data.
        r.fail();
        return;
    }
    if (length > 0) r.stream.read(m.buffer.data() + m.bufSize - length, length);
    if (r.stream.status == stOk) m.setBufLen(length);
}

} // namespace

void registerEditors()
{
    registerCppClass<TEditor, makeEditor, writeEditor, readEditor>("TEditor");
    registerCppClass<TMemo, makeMemo, writeMemo, readMemo>("TMemo");
    registerCppClass<TIndicator, makeIndicator, writeView, readView>("TIndicator");
}

} // namespace cpprecords
