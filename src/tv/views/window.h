// TWindow: a movable, resizable group with a frame, title and number.
#pragma once
#include "tv/views/group.h"

#include <string>

class TFrame;

// A virtual base of TWindow holding the function that makes a frame from a rectangle. Being
// virtual, it is built by the most-derived class, which is why both the TWindow and TDialog stream
// constructors pass TWindowInit(nullptr) themselves.
class TWindowInit {
public:
    explicit TWindowInit(TFrame* (*cFrame)(TRect)) : createFrame(cFrame) {}

protected:
    TFrame* (*createFrame)(TRect);
};

class TWindow : public TGroup, public virtual TWindowInit {
public:
    TWindow(const TRect& bounds, std::string_view aTitle, short aNumber);
    ~TWindow() override;
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    virtual void close();
    TPalette& getPalette() const override;
    virtual const char* getTitle(short maxSize);
    void handleEvent(TEvent& event) override;
    static TFrame* initFrame(TRect r);
    void setState(ushort aState, bool enable) override;
    void sizeLimits(TPoint& min, TPoint& max) override;
    virtual void zoom();
    void shutDown() override;

    uchar flags;
    TRect zoomRect;
    short number;
    short palette;
    // Loading sets this from the stored index or from the first TFrame sub-view; it stays null
    // when the window has none.
    TFrame* frame = nullptr;
    std::string title;
    static TPoint minWinSize;

protected:
    explicit TWindow(TStream& s);
};
