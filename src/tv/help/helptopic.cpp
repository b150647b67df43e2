/*
 * Builds a topic from paragraphs and cross references, and moves it to and from a stream. Adding a
 * paragraph appends it to the joined text that reference offsets index, and drops the cached
 * layout.
 */
#include "tv/help/helptopic.h"

#include "tv/stream/stream.h"

void THelpTopic::addParagraph(std::string_view text, bool wrap)
{
    paras.push_back({std::string(text), wrap});
    joined += text;
    laidOut = false;
}

void THelpTopic::addCrossRef(TCrossRef ref) { refs.push_back(ref); }

void THelpTopic::store(TStream& s) const
{
    s.writeInt16(static_cast<int16>(paras.size()));
    for (const TParagraph& p : paras) {
        s.writeWord(static_cast<ushort>(p.text.size()));
        s.writeBool(p.wrap);
        s.write(p.text.data(), p.text.size());
    }
    s.writeInt16(static_cast<int16>(refs.size()));
    for (const TCrossRef& r : refs) {
        s.writeInt16(static_cast<int16>(r.ref));
        s.writeInt16(static_cast<int16>(r.offset));
        s.writeByte(r.length);
    }
}

THelpTopic* THelpTopic::load(TStream& s)
{
    auto* t = new THelpTopic;
    const int count = s.readInt16();
    // A negative count marks the stream and skips the paragraph loop.
    if (count < 0) s.error(stReadError, 0);
    for (int i = 0; i < count && s.status == stOk; ++i) {
        const ushort size = s.readWord();
        const bool wrap = s.readBool();
        std::string text(size, '\0');
        s.read(text.data(), size);
        // A paragraph is added only when it was read whole.
        if (s.status == stOk) t->addParagraph(text, wrap);
    }
    const int refCount = s.readInt16();
    if (s.status == stOk && refCount < 0) s.error(stReadError, 0);
    // The text is complete here: with 50 bytes, an offset of 45 with length 5 fits, but length 6
    // does not.
    const int textSize = static_cast<int>(t->joined.size());
    for (int i = 0; i < refCount && s.status == stOk; ++i) {
        TCrossRef r;
        r.ref = s.readInt16();
        r.offset = s.readInt16();
        r.length = s.readByte();
        if (s.status != stOk) break;
        // A reference must show bytes of this topic's text.
        if (r.offset < 0 || r.offset + r.length > textSize) {
            s.error(stReadError, 0);
            break;
        }
        t->refs.push_back(r);
    }
    // On damaged data the topic read so far is still returned, so the caller must check the
    // stream's status.
    return t;
}
