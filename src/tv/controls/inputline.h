// TInputLine: a one-line text field. Text scrolls sideways with arrows at the
// edges, Shift+movement keys and mouse drags select, typing replaces the
// selection, and an optional validator checks keystrokes and the final text.
//
// Insert/overwrite: Ins toggles sfCursorIns; while it is set, typed characters
// overwrite (block cursor), otherwise they are inserted.
//
// Data record: a length byte followed by maxLen characters (maxLen + 1 bytes),
// unless the validator transfers the data itself (TValidator::transfer).
#pragma once
#include "tv/views/view.h"

#include <string>

class TValidator;

class TInputLine : public TView {
public:
    // aMaxLen is the most characters the line holds (1..255); the validator,
    // if any, is owned by the line.
    TInputLine(const TRect& bounds, int aMaxLen, TValidator* aValid = nullptr);
    ~TInputLine() override;

    // Record: the view's, MaxLen, CurPos, FirstPos, SelStart, SelEnd (int16
    // each), the text, then the validator as an object. The validator is part
    // of the record only when options carry ofVersion20.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    ushort dataSize() override;
    void draw() override;
    void getData(void* rec) override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    // Selects the whole text (cursor at its end) or nothing (cursor at 0).
    void selectAll(bool enable);
    void setData(void* rec) override;
    void setState(ushort aState, bool enable) override;
    bool valid(ushort cmd) override;
    // Replaces (and deletes) the validator.
    void setValidator(TValidator* aValid);
    TValidator* getValidator() const { return validator; }

    std::string data;
    int maxLen;
    int curPos = 0;
    int firstPos = 0;
    int selStart = 0;
    int selEnd = 0;

protected:
    explicit TInputLine(TStream& s);
    bool canScroll(int delta);
    TValidator* validator = nullptr;

private:
    int mouseDelta(const TEvent& event);
    int mousePos(const TEvent& event);
    void deleteSelect();
    void adjustSelectBlock();
    void saveState();
    void restoreState();
    bool checkValid(bool noAutoFill);
    void handleKey(TEvent& event);

    int anchor = 0;
    std::string oldData;
    int oldCurPos = 0, oldFirstPos = 0, oldSelStart = 0, oldSelEnd = 0;
    bool wasAppending = false;
};
