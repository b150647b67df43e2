/*
 * Builds menu data: items linked through next, sub-menus that hold their own item lists, and +
 * operators that grow these chains in place.
 */
#include "tv/menus/menu.h"

#include "tv/base/chain.h"

#include "tv/views/view.h"

TMenuItem::TMenuItem(std::string_view aName, ushort aCommand, ushort aKeyCode, ushort aHelpCtx,
                     std::string_view aParam, TMenuItem* aNext)
    : next(aNext), name(aName), command(aCommand), disabled(!TView::commandEnabled(aCommand)), keyCode(aKeyCode),
      helpCtx(aHelpCtx), param(aParam)
{
}

TMenuItem::TMenuItem(std::string_view aName, ushort aKeyCode, TMenu* aSubMenu, ushort aHelpCtx, TMenuItem* aNext)
    : next(aNext), name(aName), command(0), disabled(!TView::commandEnabled(0)), keyCode(aKeyCode),
      helpCtx(aHelpCtx), subMenu(aSubMenu)
{
}

TMenuItem::~TMenuItem()
{
    delete subMenu;
    deleteChainAfter(this);
}

void TMenuItem::append(TMenuItem* aNext)
{
    // Walks to the end of the chain, so each append costs one step per item already there.
    TMenuItem* p = this;
    while (p->next) p = p->next;
    p->next = aNext;
}

TMenuItem& newLine() { return *new TMenuItem({}, 0, 0, hcNoContext, {}, nullptr); }

TSubMenu::TSubMenu(std::string_view aName, ushort aKeyCode, ushort aHelpCtx)
    : TMenuItem(aName, aKeyCode, new TMenu, aHelpCtx)
{
}

TMenu::~TMenu() { delete items; }

TSubMenu& operator+(TSubMenu& s, TMenuItem& i)
{
    TSubMenu* sub = &s;
    while (sub->next) sub = static_cast<TSubMenu*>(sub->next);
    // The first item added also becomes the menu's default.
    if (!sub->subMenu->items) {
        sub->subMenu->items = &i;
        sub->subMenu->deflt = &i;
    } else {
        sub->subMenu->items->append(&i);
    }
    return s;
}

TSubMenu& operator+(TSubMenu& s1, TSubMenu& s2)
{
    s1.append(&s2);
    return s1;
}

TMenuItem& operator+(TMenuItem& i1, TMenuItem& i2)
{
    i1.append(&i2);
    return i1;
}
