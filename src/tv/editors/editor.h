// TEditor: a text editor view over a gap buffer of fixed capacity bufSize.
// Positions are logical offsets 0..bufLen into the text; the gap always sits
// at the cursor (curPtr). Lines end with CR LF (a lone CR or LF also ends a
// line). The last contiguous edit at the cursor can be undone.
#pragma once
#include "tv/editors/editcmds.h"
#include "tv/views/view.h"

#include <string>
#include <string_view>
#include <vector>

class TScrollBar;
class TIndicator;

// Called for editor messages (edOutOfMemory ...); returns the user's answer.
typedef ushort (*TEditorDialog)(int dialog, void* info);
ushort defEditorDialog(int dialog, void* info);

class TEditor : public TView {
public:
    TEditor(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar, TIndicator* aIndicator,
            uint aBufSize);
    void shutDown() override;
    void getLinks(std::vector<TView*>& links) const override;
    void unlink(TView* target) override;

    // Record: the view's, the two scroll bars and the indicator as peer
    // references, BufSize (word), CanUndo (bool). The text is not part of it.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    // --- the text ---
    char bufChar(uint p) const { return buffer[bufPtr(p)]; }
    uint bufPtr(uint p) const { return p < curPtr ? p : p + gapLen; }
    // The whole text (for callers that want it in one piece).
    std::string getText() const;
    // Capacity check: true when the text may grow to newSize bytes.
    virtual bool setBufSize(uint newSize);
    // Allocates the buffer for bufSize bytes (at least).
    virtual void initBuffer();
    virtual void doneBuffer();
    // Takes the last `length` bytes of the buffer (buffer[bufSize - length ..
    // bufSize)) as the text, puts the cursor at its start and clears selection,
    // undo and the modified flag. setBufLen(0) empties the editor.
    void setBufLen(uint length);

    // --- editing ---
    // Replaces the selection with text[offset .. offset+length). With allowUndo
    // the edit joins the undo record; with selectText the new text is selected.
    // Returns false (and changes nothing) when the result would exceed bufSize.
    bool insertBuffer(const char* p, uint offset, uint length, bool allowUndo, bool selectText);
    bool insertText(const void* text, uint length, bool selectText);
    virtual bool insertFrom(TEditor* editor);
    void deleteSelect();
    void deleteRange(uint startPtr, uint endPtr, bool delSelect);
    void undo();
    bool clipCopy();
    void clipCut();
    void clipPaste();
    void newLine();
    void toggleInsMode();

    // --- selection and cursor ---
    bool hasSelection() const { return selStart != selEnd; }
    void hideSelect();
    void setSelect(uint newStart, uint newEnd, bool curStart);
    void setCurPtr(uint p, uchar selectMode);
    void startSelect();
    void scrollTo(int x, int y);
    void trackCursor(bool center);
    bool cursorVisible();
    uint getMousePtr(TPoint m);

    // --- text navigation ---
    int charPos(uint p, uint target) const;
    uint charPtr(uint p, int target) const;
    uint lineEnd(uint p) const;
    uint lineStart(uint p) const;
    uint lineMove(uint p, int count) const;
    uint nextChar(uint p) const;
    uint prevChar(uint p) const;
    uint nextLine(uint p) const;
    uint prevLine(uint p) const;
    uint nextWord(uint p) const;
    uint prevWord(uint p) const;
    // Bounds of the word (letters, digits, "_") around p.
    uint wordStart(uint p) const;
    uint wordEnd(uint p) const;
    // Number of line ends in text[start .. end).
    int countLines(uint start, uint end) const;

    // --- view ---
    void changeBounds(const TRect& bounds) override;
    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(ushort aState, bool enable) override;
    bool valid(ushort command) override;
    virtual void convertEvent(TEvent& event);
    virtual void updateCommands();
    void setCmdState(ushort command, bool enable);
    void lock() { ++lockCount; }
    void unlock();
    void update(uchar aFlags);
    void doUpdate();
    bool isClipboard() const { return false; }

    TScrollBar* hScrollBar;
    TScrollBar* vScrollBar;
    TIndicator* indicator;
    std::vector<char> buffer;
    uint bufSize;
    uint bufLen = 0;
    uint gapLen = 0;
    uint selStart = 0;
    uint selEnd = 0;
    uint curPtr = 0;
    TPoint curPos;
    TPoint delta;
    TPoint limit;
    // Undo record: the bytes the last edit removed, and how many bytes just
    // before the cursor it inserted.
    std::string delText;
    uint insCount = 0;
    bool isValid = true;
    bool canUndo = true;
    bool modified = false;
    bool selecting = false;
    bool overwrite = false;
    bool autoIndent = false;
    uchar lockCount = 0;
    uchar updateFlags = 0;
    // Pending Ctrl-K (1) or Ctrl-Q (2) prefix.
    int keyState = 0;

    // The text cut or copied last, shared by all editors.
    static std::string clipboard;
    static TEditorDialog editorDialog;

protected:
    explicit TEditor(TStream& s);

private:
    // Moves the gap to logical position p.
    void moveGap(uint p);
    void recount();
    void drawLine(TDrawBuffer& b, uint linePtr, ushort colors);
    void scrollBarChanged(TScrollBar* bar);
    bool handleKeyDown(TEvent& event, bool centerCursor);
    void handleMouse(TEvent& event, uchar selectMode);
};
