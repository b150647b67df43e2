// Menu data: items (command, key, help context, key text) and sub-menus,
// chained through `next`; built with the + operators.
#pragma once
#include "tv/views/viewconst.h"

#include <string>
#include <string_view>

class TMenu;

class TMenuItem {
public:
    // A command item; `aParam` is the key text shown at the right.
    TMenuItem(std::string_view aName, ushort aCommand, ushort aKeyCode, ushort aHelpCtx = hcNoContext,
              std::string_view aParam = {}, TMenuItem* aNext = nullptr);
    // A sub-menu item.
    TMenuItem(std::string_view aName, ushort aKeyCode, TMenu* aSubMenu, ushort aHelpCtx = hcNoContext,
              TMenuItem* aNext = nullptr);
    virtual ~TMenuItem();
    void append(TMenuItem* aNext);
    bool isSeparator() const { return name.empty(); }

    TMenuItem* next;
    std::string name; // empty for a separator line
    ushort command;
    bool disabled;
    ushort keyCode;
    ushort helpCtx;
    std::string param;
    TMenu* subMenu = nullptr;
};

// A separator line.
TMenuItem& newLine();

class TSubMenu : public TMenuItem {
public:
    TSubMenu(std::string_view aName, ushort aKeyCode, ushort aHelpCtx = hcNoContext);
};

class TMenu {
public:
    TMenu() : items(nullptr), deflt(nullptr) {}
    explicit TMenu(TMenuItem& itemList) : items(&itemList), deflt(&itemList) {}
    TMenu(TMenuItem& itemList, TMenuItem& theDefault) : items(&itemList), deflt(&theDefault) {}
    ~TMenu();

    TMenuItem* items;
    TMenuItem* deflt;
};

// Adds an item to the sub-menu's list.
TSubMenu& operator+(TSubMenu& s, TMenuItem& i);
// Adds a sub-menu after another.
TSubMenu& operator+(TSubMenu& s1, TSubMenu& s2);
// Chains two items.
TMenuItem& operator+(TMenuItem& i1, TMenuItem& i2);
