// TProgram and TApplication: the top group that owns the desktop, the menu
// bar and the status line, runs the event loop and executes dialogs.
#pragma once
#include "tv/views/group.h"

class TStatusLine;
class TMenuBar;
class TDeskTop;
class TDialog;
class TWindow;

// Application palettes.
enum { apColor, apBlackWhite, apMonochrome };

class TProgInit {
public:
    TProgInit(TStatusLine* (*cStatusLine)(TRect), TMenuBar* (*cMenuBar)(TRect), TDeskTop* (*cDeskTop)(TRect))
        : createStatusLine(cStatusLine), createMenuBar(cMenuBar), createDeskTop(cDeskTop)
    {
    }

protected:
    TStatusLine* (*createStatusLine)(TRect);
    TMenuBar* (*createMenuBar)(TRect);
    TDeskTop* (*createDeskTop)(TRect);
};

class TProgram : public TGroup, public virtual TProgInit {
public:
    TProgram();
    ~TProgram() override;
    void shutDown() override;

    virtual bool canMoveFocus();
    virtual ushort executeDialog(TDialog* pD, void* data = nullptr);
    void getEvent(TEvent& event) override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    virtual void idle();
    virtual void initScreen();
    virtual void outOfMemory();
    void putEvent(TEvent& event) override;
    virtual void run();
    virtual TWindow* insertWindow(TWindow* pWin);
    void setScreenMode(ushort mode);
    TView* validView(TView* p);
    // Called when the terminal changed its size: re-lays everything.
    virtual void screenResized();

    // True when an event is waiting (pending, or input from the terminal).
    bool eventPending();
    // Processes every event that is available now without waiting (tests and
    // short loops); returns the number handled.
    int processPendingEvents();
    // Draws what changed on the terminal, with the cursor of the focused view.
    void flushScreen();

    static TStatusLine* initStatusLine(TRect r);
    static TMenuBar* initMenuBar(TRect r);
    static TDeskTop* initDeskTop(TRect r);

    // Milliseconds the loop may sleep when idle before calling idle() again;
    // negative sleeps until input arrives.
    long idleTimeoutMs = -1;

    static TProgram* application;
    static TStatusLine* statusLine;
    static TMenuBar* menuBar;
    static TDeskTop* deskTop;
    static int appPalette;
    static TEvent pending;
    // Set when an allocation failed; lowMemory() reports it.
    static bool memoryLow;
    static bool lowMemory() { return memoryLow; }

private:
    static TRect screenRect();
    void fetchEvent(TEvent& event);
};

class TApplication : public TProgram {
public:
    TApplication();
    ~TApplication() override;
    virtual void suspend();
    virtual void resume();
    void handleEvent(TEvent& event) override;
    virtual void dosShell();
    virtual void writeShellMsg();
    virtual TRect getTileRect();
    void cascade();
    void tile();
};
