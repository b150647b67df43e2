// TMemo: an editor inside a dialog. Its data record is a 16-bit length
// followed by bufSize bytes of text (unused bytes zero). Tab is left to the
// dialog for moving the focus.
#pragma once
#include "tv/editors/editor.h"

class TMemo : public TEditor {
public:
    TMemo(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar, TIndicator* aIndicator,
          uint aBufSize);
    ushort dataSize() override;
    void getData(void* rec) override;
    void setData(void* rec) override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;

    // Record: the editor's, BufLen (word), then the text.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

protected:
    explicit TMemo(TStream& s);
};
