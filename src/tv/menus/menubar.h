// TMenuBar: the one-line menu at the top of the screen.
#pragma once
#include "tv/menus/menuview.h"

class TMenuBar : public TMenuView {
public:
    TMenuBar(const TRect& bounds, TMenu* aMenu);
    TMenuBar(const TRect& bounds, TSubMenu& aMenu);
    ~TMenuBar() override;
    void draw() override;
    TRect getItemRect(TMenuItem* item) override;
};
