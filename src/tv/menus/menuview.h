// TMenuView: what the menu bar and the pull-down boxes share: hot letters,
// hot keys, tracking with keys and mouse, and the modal menu loop.
#pragma once
#include "tv/menus/menu.h"
#include "tv/views/view.h"

class TMenuView : public TView {
public:
    TMenuView(const TRect& bounds, TMenu* aMenu = nullptr, TMenuView* aParent = nullptr);
    ushort execute() override;
    TMenuItem* findItem(char ch);
    virtual TRect getItemRect(TMenuItem* item);
    ushort getHelpCtx() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    TMenuItem* hotKey(ushort keyCode);
    TMenuView* newSubView(const TRect& bounds, TMenu* aMenu, TMenuView* aParentMenu);

    TMenuView* parentMenu;
    TMenu* menu;
    TMenuItem* current = nullptr;

protected:
    // Menu colours: normal, selected, disabled, selected and disabled.
    void menuColors(ushort& cNormal, ushort& cSelect, ushort& cNormDisabled, ushort& cSelDisabled);

private:
    void nextItem();
    void prevItem();
    void trackKey(bool findNext);
    bool mouseInOwner(TEvent& e);
    bool mouseInMenus(TEvent& e);
    void trackMouse(TEvent& e, bool& mouseActive);
    TMenuView* topMenu();
    bool updateMenu(TMenu* menu);
    void do_a_select(TEvent& event);
    TMenuItem* findHotKey(TMenuItem* p, ushort keyCode);
};
