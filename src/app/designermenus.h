// The designer's menu bar and status line.
#pragma once
#include "tv/menus/menubar.h"
#include "tv/menus/statusline.h"

// A menu bar that keeps the items of features still to come disabled, also
// those whose command numbers are above 255 (which the command set cannot disable).
class TDesignerMenuBar : public TMenuBar {
public:
    TDesignerMenuBar(const TRect& bounds, TSubMenu& aMenu);
    void handleEvent(TEvent& event) override;

private:
    bool lockUnbuilt(TMenu* m);
};

// The full menu bar: File, Add, Edit, Operations, Options, Window, Help.
TMenuBar* NewDesignerMenuBar(TRect r);
// A menu bar with no menu (used during try and ordering mode).
TMenuBar* NewEmptyMenuBar(TRect r);
// The status line with its five help-context ranges.
TStatusLine* NewDesignerStatusLine(TRect r);
