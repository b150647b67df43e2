// TView: the base of everything on screen. A view owns a rectangle of its
// owner group, draws itself, takes events and has state and options flags.
#pragma once
#include "tv/base/commandset.h"
#include "tv/base/event.h"
#include "tv/base/object.h"
#include "tv/base/palette.h"
#include "tv/base/point.h"
#include "tv/stream/streamable.h"
#include "tv/views/drawbuffer.h"
#include "tv/views/viewconst.h"

#include <string_view>
#include <vector>

class TGroup;

class TView : public TObject, public TStreamable {
public:
    enum phaseType { phFocused, phPreProcess, phPostProcess };
    enum selectMode { normalSelect, enterSelect, leaveSelect };

    explicit TView(const TRect& bounds);
    ~TView() override;

    // --- streams: the record of TView (22 bytes) ---
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);
    void shutDown() override;

    // --- geometry ---
    virtual void sizeLimits(TPoint& min, TPoint& max);
    TRect getBounds() const;
    TRect getExtent() const;
    TRect getClipRect() const;
    bool mouseInView(TPoint mouse);
    bool containsMouse(TEvent& event);
    void locate(TRect& bounds);
    virtual void dragView(TEvent& event, uchar mode, TRect& limits, TPoint minSize, TPoint maxSize);
    virtual void calcBounds(TRect& bounds, TPoint delta);
    virtual void changeBounds(const TRect& bounds);
    void growTo(int x, int y);
    void moveTo(int x, int y);
    void setBounds(const TRect& bounds);
    TPoint makeGlobal(TPoint source);
    TPoint makeLocal(TPoint source);

    // --- help, validity, data ---
    virtual ushort getHelpCtx();
    virtual bool valid(ushort command);
    virtual ushort dataSize();
    virtual void getData(void* rec);
    virtual void setData(void* rec);
    virtual void awaken();

    // --- drawing ---
    void hide();
    void show();
    virtual void draw();
    void drawView();
    bool exposed();
    void drawHide(TView* lastView);
    void drawShow(TView* lastView);
    void drawUnderRect(TRect& r, TView* lastView);
    void drawUnderView(bool doShadow, TView* lastView);
    ushort getColor(ushort color);
    virtual TPalette& getPalette() const;
    uchar mapColor(uchar index);
    // w * h cells of b, row by row. From a draw buffer, only the rows that
    // lie wholly in it are written, and no row is wider than it.
    void writeBuf(int x, int y, int w, int h, const TScreenCell* b);
    void writeBuf(int x, int y, int w, int h, const TDrawBuffer& b);
    void writeChar(int x, int y, char c, uchar color, int count);
    // The same w cells of b on each of h rows; from a draw buffer, at most
    // its width.
    void writeLine(int x, int y, int w, int h, const TScreenCell* b);
    void writeLine(int x, int y, int w, int h, const TDrawBuffer& b);
    void writeStr(int x, int y, std::string_view str, uchar color);

    // --- cursor ---
    void blockCursor();
    void normalCursor();
    virtual void resetCursor();
    void setCursor(int x, int y);
    void showCursor();
    void hideCursor();
    void drawCursor();

    // --- events ---
    void clearEvent(TEvent& event);
    bool eventAvail();
    virtual void getEvent(TEvent& event);
    virtual void handleEvent(TEvent& event);
    virtual void putEvent(TEvent& event);
    void keyEvent(TEvent& event);
    bool mouseEvent(TEvent& event, ushort mask);

    // --- commands ---
    static bool commandEnabled(ushort command);
    static void disableCommands(TCommandSet& commands);
    static void enableCommands(TCommandSet& commands);
    static void disableCommand(ushort command);
    static void enableCommand(ushort command);
    static void getCommands(TCommandSet& commands);
    static void setCommands(TCommandSet& commands);
    static void setCmdState(TCommandSet& commands, bool enable);

    // --- modal ---
    virtual void endModal(ushort command);
    virtual ushort execute();

    // --- state and focus ---
    bool getState(ushort aState) const { return (state & aState) == aState; }
    void select();
    virtual void setState(ushort aState, bool enable);
    bool focus();

    // --- references to other views of the same owner ---
    // Appends the views this one refers to (a label's link, a scroller's
    // scroll bars, an editor's indicator). Whoever takes views out of a group
    // or disposes of them uses these to keep no reference to a view that is gone.
    virtual void getLinks(std::vector<TView*>& links) const;
    // Forgets every reference to `target`.
    virtual void unlink(TView* target);

    // --- Z-order ---
    TView* nextView();
    TView* prevView();
    TView* prev();
    void makeFirst();
    void putInFrontOf(TView* target);
    TView* TopView();

    TView* next = nullptr;
    TPoint size;
    ushort options = 0;
    ushort eventMask = evMouseDown | evKeyDown | evCommand;
    ushort state = sfVisible;
    TPoint origin;
    TPoint cursor;
    uchar growMode = 0;
    uchar dragMode = dmLimitLoY;
    ushort helpCtx = hcNoContext;
    TGroup* owner = nullptr;

    static bool commandSetChanged;
    static TCommandSet curCommandSet;
    static bool showMarkers;
    static uchar errorAttr;
    static TPoint shadowSize;
    static uchar shadowAttr;

protected:
    // Reads the view's record (the Load constructor).
    explicit TView(TStream& s);

private:
    void moveGrow(TPoint p, TPoint s, TRect& limits, TPoint minSize, TPoint maxSize, uchar mode);
    // Gives the view Bounds as they are (no size limits) and redraws what
    // the change uncovered.
    void relocate(const TRect& bounds);
    void change(uchar mode, TPoint delta, TPoint& p, TPoint& s, ushort ctrlState);
    friend class TGroup;
};

// Sends a message event to receiver; returns the infoPtr when the receiver
// cleared the event (handled it), else null.
void* message(TView* receiver, ushort what, ushort command, void* infoPtr);
// Puts a message event (evCommand or evBroadcast) into the event queue
// through the view, to be handled after the current event.
void postMessage(TView* view, ushort what, ushort command, void* infoPtr = nullptr);
