// TDeskTop: the group between menu bar and status line that holds the windows.
#pragma once
#include "tv/views/group.h"

class TBackground;

class TDeskInit {
public:
    explicit TDeskInit(TBackground* (*cBackground)(TRect)) : createBackground(cBackground) {}

protected:
    TBackground* (*createBackground)(TRect);
};

class TDeskTop : public TGroup, public virtual TDeskInit {
public:
    explicit TDeskTop(const TRect& bounds);
    void shutDown() override;
    void cascade(const TRect& r);
    void tile(const TRect& r);
    void handleEvent(TEvent& event) override;
    static TBackground* initBackground(TRect r);
    virtual void tileError();

    TBackground* background = nullptr;
    static char defaultBkgrnd;
};
