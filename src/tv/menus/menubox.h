// TMenuBox: a framed pull-down menu.
#pragma once
#include "tv/menus/menuview.h"

class TMenuBox : public TMenuView {
public:
    TMenuBox(const TRect& bounds, TMenu* aMenu, TMenuView* aParentMenu);
    void draw() override;
    TRect getItemRect(TMenuItem* item) override;

private:
    // Fills b with one frame row picked by offset n into the box's character table.
    void frameLine(TDrawBuffer& b, int n, ushort cNormal, ushort color);
};
