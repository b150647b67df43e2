// THistoryWindow: the frame, scroll bars and THistoryViewer that THistory runs
// modally below its input line.
#pragma once
#include "tv/views/window.h"

class THistoryViewer;

class THistoryInit {
public:
    explicit THistoryInit(THistoryViewer* (*cListViewer)(TRect, TWindow*, ushort)) : createListViewer(cListViewer) {}

protected:
    THistoryViewer* (*createListViewer)(TRect, TWindow*, ushort);
};

class THistoryWindow : public TWindow, public virtual THistoryInit {
public:
    THistoryWindow(const TRect& bounds, ushort historyId);

    TPalette& getPalette() const override;
    // The text of the focused entry.
    virtual std::string getSelection();
    static THistoryViewer* initViewer(TRect r, TWindow* win, ushort historyId);
    void shutDown() override;

    THistoryViewer* viewer = nullptr;
};
