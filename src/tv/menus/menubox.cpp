/*
 * Sizes and draws a framed pull-down. boxRect takes the height from the item count and the width
 * from the widest entry, then fits the box inside the given bounds. draw writes the frame and one
 * row per item, and getItemRect gives each row's span for the shared menu loop.
 */
#include "tv/menus/menubox.h"

#include <algorithm>

namespace {
// Margin, corners, lines and tees of the box, five characters per row kind:
// top, bottom, item, separator.
const char frameChars[] = " \xDA\xC4\xBF  \xC0\xC4\xD9  \xB3 \xB3  \xC3\xC4\xB4 ";

TRect boxRect(const TRect& bounds, TMenu* aMenu)
{
    // The 2 rows are the top and bottom frame, and every item, separators included, adds one. The
    // width is name+6, plus 3 for a sub-menu mark or key text+2. A name of width 4 with key text
    // of width 6 gives 18.
    int w = 10, h = 2;
    if (aMenu) {
        for (TMenuItem* p = aMenu->items; p; p = p->next) {
            if (!p->isSeparator()) {
                int l = cstrlen(p->name) + 6;
                if (p->command == 0 && p->subMenu)
                    l += 3;
                else if (!p->param.empty())
                    l += cstrlen(p->param) + 2;
                w = std::max(l, w);
            }
            ++h;
        }
    }
    TRect r(bounds);
    // The box keeps the top-left corner of bounds when it fits; otherwise its right or bottom edge
    // meets the bound's. Bounds x 70-80 with w=18 give 62-80.
    if (r.a.x + w < r.b.x)
        r.b.x = r.a.x + w;
    else
        r.a.x = r.b.x - w;
    if (r.a.y + h < r.b.y)
        r.b.y = r.a.y + h;
    else
        r.a.y = r.b.y - h;
    return r;
}
} // namespace

TMenuBox::TMenuBox(const TRect& bounds, TMenu* aMenu, TMenuView* aParentMenu)
    : TMenuView(boxRect(bounds, aMenu), aMenu, aParentMenu)
{
    state |= sfShadow;
    options |= ofPreProcess;
}

void TMenuBox::frameLine(TDrawBuffer& b, int n, ushort cNormal, ushort color)
{
    // Two edge characters come from offset n, the fill at n+2 covers the interior in `color`, and
    // two more come from n+3. Offsets 0, 5, 10 and 15 are the top, bottom, item and separator
    // rows.
    b.moveBuf(0, &frameChars[n], static_cast<uchar>(cNormal), 2);
    b.moveChar(2, frameChars[n + 2], static_cast<uchar>(color), static_cast<ushort>(std::max(0, size.x - 4)));
    b.moveBuf(static_cast<ushort>(std::max(0, size.x - 2)), &frameChars[n + 3], static_cast<uchar>(cNormal), 2);
}

void TMenuBox::draw()
{
    ushort cNormal, cSelect, cNormDisabled, cSelDisabled;
    menuColors(cNormal, cSelect, cNormDisabled, cSelDisabled);
    TDrawBuffer b;
    int y = 0;
    frameLine(b, 0, cNormal, cNormal);
    writeBuf(0, y++, size.x, 1, b);
    if (menu) {
        for (TMenuItem* p = menu->items; p; p = p->next) {
            ushort color = cNormal;
            if (p->isSeparator())
                frameLine(b, 15, cNormal, cNormal);
            else {
                if (p->disabled)
                    color = (p == current) ? cSelDisabled : cNormDisabled;
                else if (p == current)
                    color = cSelect;
                frameLine(b, 10, cNormal, color);
                b.moveCStr(3, p->name, color);
                // Key text is right-aligned to end at column size.x-4, the same column as the
                // sub-menu mark.
                if (p->command == 0 && p->subMenu)
                    b.putChar(static_cast<ushort>(size.x - 4), '\x10');
                else if (!p->param.empty())
                    b.moveStr(static_cast<ushort>(size.x - 3 - static_cast<int>(p->param.size())), p->param,
                              static_cast<uchar>(color));
            }
            writeBuf(0, y++, size.x, 1, b);
        }
    }
    frameLine(b, 5, cNormal, cNormal);
    writeBuf(0, y, size.x, 1, b);
}

TRect TMenuBox::getItemRect(TMenuItem* item)
{
    // Row 1 holds the first item, and every earlier item, separators too, moves it down one. An
    // item not in the list lands on the bottom frame row.
    int y = 1;
    TMenuItem* p = menu ? menu->items : nullptr;
    while (p && p != item) {
        ++y;
        p = p->next;
    }
    return TRect(2, y, size.x - 2, y + 1);
}
