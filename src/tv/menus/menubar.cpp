/*
 * Draws the one-row menu bar and gives each item's column span. The shared menu loop uses those
 * spans for mouse hits and for placing pull-down boxes.
 */
#include "tv/menus/menubar.h"

TMenuBar::TMenuBar(const TRect& bounds, TMenu* aMenu) : TMenuView(bounds, aMenu)
{
    growMode = gfGrowHiX;
    options |= ofPreProcess;
}

TMenuBar::TMenuBar(const TRect& bounds, TSubMenu& aMenu) : TMenuBar(bounds, new TMenu(aMenu)) {}

// Both constructors leave the TMenu owned by the bar; the TSubMenu one wraps the chain in a new
// TMenu.
TMenuBar::~TMenuBar() { delete menu; }

void TMenuBar::draw()
{
    ushort cNormal, cSelect, cNormDisabled, cSelDisabled;
    menuColors(cNormal, cSelect, cNormDisabled, cSelDisabled);
    TDrawBuffer b;
    b.moveChar(0, ' ', static_cast<uchar>(cNormal), static_cast<ushort>(size.x));
    if (menu) {
        int x = 1;
        for (TMenuItem* p = menu->items; p; p = p->next) {
            if (p->isSeparator()) continue;
            int l = cstrlen(p->name);
            // An item that would reach the right edge is not drawn, yet x still advances by its
            // width plus two, so later items stay off too.
            if (x + l < size.x) {
                ushort color;
                if (p->disabled)
                    color = (p == current) ? cSelDisabled : cNormDisabled;
                else
                    color = (p == current) ? cSelect : cNormal;
                b.moveChar(static_cast<ushort>(x), ' ', static_cast<uchar>(color), 1);
                b.moveCStr(static_cast<ushort>(x + 1), p->name, color);
                b.moveChar(static_cast<ushort>(x + l + 1), ' ', static_cast<uchar>(color), 1);
            }
            x += l + 2;
        }
    }
    writeBuf(0, 0, size.x, 1, b);
}

TRect TMenuBar::getItemRect(TMenuItem* item)
{
    // Spans match draw, starting at column 1, with each item taking its name width plus two.
    // "File" first covers columns 1 to 6 and the next item starts at 7; a separator gets an empty
    // span.
    TRect r(1, 0, 1, 1);
    for (TMenuItem* p = menu ? menu->items : nullptr; p; p = p->next) {
        r.a.x = r.b.x;
        if (!p->isSeparator()) r.b.x += cstrlen(p->name) + 2;
        if (p == item) return r;
    }
    return TRect(0, 0, 0, 0);
}
