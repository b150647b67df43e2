/*
 * Holds the behaviour shared by the menu bar and the pull-down boxes. handleEvent turns a press, a
 * hot letter or cmMenu into a modal run through do_a_select, and it turns hot keys into commands
 * without opening anything. execute is that run. It moves current with keys and mouse, opens each
 * sub-menu as a new view whose parent is the calling view and runs it nested, and returns the
 * command chosen. A height of 1 is what marks a view as a bar. current is set only during execute,
 * and its last value is kept in menu->deflt.
 */
#include "tv/menus/menuview.h"

#include "tv/menus/menubox.h"
#include "tv/views/group.h"

#include <cctype>

TMenuView::TMenuView(const TRect& bounds, TMenu* aMenu, TMenuView* aParent)
    : TView(bounds), parentMenu(aParent), menu(aMenu)
{
    // Broadcasts are needed for cmCommandSetChanged, which refreshes the disabled flags.
    eventMask |= evBroadcast;
}

TPalette& TMenuView::getPalette() const
{
    static TPalette palette("\x02\x03\x04\x05\x06\x07", 6);
    return palette;
}

void TMenuView::menuColors(ushort& cNormal, ushort& cSelect, ushort& cNormDisabled, ushort& cSelDisabled)
{
    cNormal = getColor(0x0301);
    cSelect = getColor(0x0604);
    cNormDisabled = getColor(0x0202);
    cSelDisabled = getColor(0x0505);
}

TRect TMenuView::getItemRect(TMenuItem*) { return TRect(0, 0, 0, 0); }

void TMenuView::nextItem()
{
    // Wraps from the last item to the first; current must not be null.
    if ((current = current->next) == nullptr) current = menu->items;
}

void TMenuView::prevItem()
{
    // Items have no back link, so this walks forward around the ring until it reaches the item
    // whose next is the old current. With A,B,C and current B it goes to C, then A, and A->next is
    // B, so it stops on A. From A, p is null and the walk stops on C.
    TMenuItem* p = current;
    if (p == menu->items) p = nullptr;
    do {
        nextItem();
    } while (current->next != p);
}

void TMenuView::trackKey(bool findNext)
{
    // Needs at least one item that is not a separator, or the loop never ends.
    if (!current) return;
    do {
        if (findNext)
            nextItem();
        else
            prevItem();
    } while (current->isSeparator());
}

bool TMenuView::mouseInOwner(TEvent& e)
{
    // True when the mouse is on the parent bar's current item, the title this box was opened from;
    // a parent that is not a bar never counts.
    if (!parentMenu || parentMenu->size.y != 1) return false;
    TPoint mouse = parentMenu->makeLocal(e.mouse.where);
    TRect r = parentMenu->getItemRect(parentMenu->current);
    return r.contains(mouse);
}

bool TMenuView::mouseInMenus(TEvent& e)
{
    // Only ancestors are checked, not this view.
    TMenuView* p = parentMenu;
    while (p && !p->mouseInView(e.mouse.where)) p = p->parentMenu;
    return p != nullptr;
}

void TMenuView::trackMouse(TEvent& e, bool& mouseActive)
{
    // current ends null when the point is on no item. mouseActive, once set, stays set for the
    // rest of the run.
    TPoint mouse = makeLocal(e.mouse.where);
    for (current = menu->items; current; current = current->next) {
        TRect r = getItemRect(current);
        if (r.contains(mouse)) {
            mouseActive = true;
            return;
        }
    }
}

TMenuView* TMenuView::topMenu()
{
    TMenuView* p = this;
    while (p->parentMenu) p = p->parentMenu;
    return p;
}

// The menu's modal loop: returns the chosen command, or 0.
ushort TMenuView::execute()
{
    enum menuAction { doNothing, doSelect, doReturn };
    bool autoSelect = false;
    bool mouseActive = false;
    menuAction action;
    ushort result = 0;
    TMenuItem* itemShown = nullptr;
    TEvent e;
    // The run starts on the remembered default, which is null for a menu that never got items.
    current = menu->deflt;
    do {
        action = doNothing;
        // The highlight shows before the menu waits for the next event.
        if (itemShown != current) {
            itemShown = current;
            drawView();
        }
        getEvent(e);
        switch (e.what) {
        case evMouseDown:
            // A press outside this view and its title ends this level. The press is not cleared,
            // so it is put back for the parent menu.
            if (mouseInView(e.mouse.where) || mouseInOwner(e)) {
                trackMouse(e, mouseActive);
                // On a bar a press turns on autoSelect, so the item under the mouse opens its box
                // at once.
                if (size.y == 1) autoSelect = true;
            } else
                action = doReturn;
            break;
        case evMouseUp:
            trackMouse(e, mouseActive);
            // A release on the title keeps the box open on its default. On an item it selects that
            // item. On a separator or an empty spot after the mouse was active it closes;
            // otherwise the default returns.
            if (mouseInOwner(e))
                current = menu->deflt;
            else if (current && !current->isSeparator())
                action = doSelect;
            else if (mouseActive || mouseInView(e.mouse.where))
                action = doReturn;
            else {
                current = menu->deflt;
                if (!current) current = menu->items;
            }
            break;
        case evMouseMove:
            // Moves count only while a button is held. Dragging into an ancestor menu closes this
            // level so the ancestor can track the mouse.
            if (e.mouse.buttons) {
                trackMouse(e, mouseActive);
                if (!(mouseInView(e.mouse.where) || mouseInOwner(e)) && mouseInMenus(e)) action = doReturn;
            }
            break;
        case evKeyDown:
            switch (e.keyDown.keyCode) {
            case kbUp:
            case kbDown:
                // In a box Up and Down move; on a bar Down opens the current item through
                // autoSelect.
                if (size.y != 1)
                    trackKey(e.keyDown.keyCode == kbDown);
                else if (e.keyDown.keyCode == kbDown)
                    autoSelect = true;
                break;
            case kbLeft:
            case kbRight:
                // Left and Right move along a top menu. A sub-menu closes and the key is put back,
                // so the parent bar, with autoSelect still on, moves and opens its neighbour.
                if (!parentMenu)
                    trackKey(e.keyDown.keyCode == kbRight);
                else
                    action = doReturn;
                break;
            case kbHome:
            case kbEnd:
                if (size.y != 1) {
                    current = menu->items;
                    // End goes to the first item and steps back, which wraps to the last item that
                    // is not a separator.
                    if (e.keyDown.keyCode == kbEnd) trackKey(false);
                }
                break;
            case kbEnter:
                if (size.y == 1) autoSelect = true;
                action = doSelect;
                break;
            case kbEsc:
                action = doReturn;
                // Esc closes one level. The key is kept only when the parent is a bar, so Esc in a
                // bar's box also ends the bar's run, while in a nested box it closes only that
                // box.
                if (!parentMenu || parentMenu->size.y != 1) clearEvent(e);
                break;
            default: {
                // A letter from getAltChar is looked up in the top menu and a plain character in
                // this one. With no match, a hot key anywhere in the tree ends the run with its
                // command. A match here selects. A match in the top menu returns and puts the key
                // back for it, unless it is the title this box hangs from.
                TMenuView* target = this;
                char ch = getAltChar(e.keyDown.keyCode);
                if (ch == 0)
                    ch = static_cast<char>(e.keyDown.charScan.charCode);
                else
                    target = topMenu();
                TMenuItem* p = target->findItem(ch);
                if (!p) {
                    p = topMenu()->hotKey(e.keyDown.keyCode);
                    if (p && commandEnabled(p->command)) {
                        result = p->command;
                        action = doReturn;
                    }
                } else if (target == this) {
                    if (size.y == 1) autoSelect = true;
                    action = doSelect;
                    current = p;
                } else if (parentMenu != target || parentMenu->current != p) {
                    action = doReturn;
                }
                break;
            }
            }
            break;
        case evCommand:
            // cmMenu turns autoSelect off and closes sub-menus back to the top. Any other command
            // closes this level; it is not cleared, so it is put back for the owner.
            if (e.message.command == cmMenu) {
                autoSelect = false;
                if (parentMenu) action = doReturn;
            } else
                action = doReturn;
            break;
        default:
            break;
        }
        // The highlight is redrawn before a sub-menu opens.
        if (itemShown != current) {
            itemShown = current;
            drawView();
        }
        // With autoSelect, a sub-menu item opens as soon as it becomes current, while a command
        // item still needs an explicit select.
        if ((action == doSelect || (action == doNothing && autoSelect)) && current && !current->isSeparator()) {
            if (current->command == 0 && current->subMenu) {
                if (!current->disabled) {
                    // A press or drag is put back, so the new box handles it first and tracks from
                    // it.
                    if (e.what & (evMouseDown | evMouseMove)) putEvent(e);
                    // The box area starts just below the item row at its left edge and reaches the
                    // owner's far corner, one column further left from a bar. A bar item at
                    // columns 7-12 of row 0 gives an area starting at (6,1).
                    TRect r = getItemRect(current);
                    r.a.x += origin.x;
                    r.a.y = r.b.y + origin.y;
                    r.b = owner->size;
                    if (size.y == 1) r.a.x--;
                    // The box is built by the top menu's newSubView with this view as parent, and
                    // it is destroyed once its nested run returns a command.
                    TMenuView* target = topMenu()->newSubView(r, current->subMenu, this);
                    result = owner->execView(target);
                    TObject::destroy(target);
                }
            } else if (action == doSelect && !current->disabled)
                result = current->command;
        }
        // Only an enabled command ends the run. Its event is cleared so it is not put back; any
        // other result is reset to 0.
        if (result != 0 && commandEnabled(result)) {
            action = doReturn;
            clearEvent(e);
        } else
            result = 0;
    } while (action != doReturn);
    // Events left over go back to the queue for the parent menu; a top menu passes on only
    // commands.
    if (e.what != evNothing && (parentMenu || e.what == evCommand)) putEvent(e);
    if (current) {
        // The last current item becomes the next default, and the highlight is removed.
        menu->deflt = current;
        current = nullptr;
        drawView();
    }
    return result;
}

TMenuItem* TMenuView::findItem(char ch)
{
    // Matches the character after the first '~' in the name, ignoring case, on enabled items that
    // are not separators. "E~x~it" is found by 'x' or 'X'; a name ending in '~' matches nothing.
    if (!menu || ch == 0) return nullptr;
    int up = std::toupper(static_cast<uchar>(ch));
    for (TMenuItem* p = menu->items; p; p = p->next) {
        if (p->isSeparator() || p->disabled) continue;
        size_t loc = p->name.find('~');
        if (loc != std::string::npos && loc + 1 < p->name.size() &&
            std::toupper(static_cast<uchar>(p->name[loc + 1])) == up)
            return p;
    }
    return nullptr;
}

ushort TMenuView::getHelpCtx()
{
    TMenuView* c = this;
    while (c && (!c->current || c->current->helpCtx == hcNoContext || c->current->isSeparator())) c = c->parentMenu;
    return c ? c->current->helpCtx : helpCtx;
}

TMenuItem* TMenuView::findHotKey(TMenuItem* p, ushort keyCode)
{
    // The search is depth first with sub-menus in place, so the first match in menu order wins.
    // Disabled command items and kbNoKey never match.
    for (; p; p = p->next) {
        if (p->isSeparator()) continue;
        if (p->command == 0 && p->subMenu) {
            if (TMenuItem* t = findHotKey(p->subMenu->items, keyCode)) return t;
        } else if (!p->disabled && p->keyCode != kbNoKey && p->keyCode == keyCode)
            return p;
    }
    return nullptr;
}

TMenuItem* TMenuView::hotKey(ushort keyCode) { return menu ? findHotKey(menu->items, keyCode) : nullptr; }

TMenuView* TMenuView::newSubView(const TRect& bounds, TMenu* aMenu, TMenuView* aParentMenu)
{
    return new TMenuBox(bounds, aMenu, aParentMenu);
}

bool TMenuView::updateMenu(TMenu* m)
{
    // Brings each disabled flag in line with the command set, recursing into sub-menus. It reports
    // whether any flag changed, so the caller redraws only then.
    bool res = false;
    if (!m) return false;
    for (TMenuItem* p = m->items; p; p = p->next) {
        if (p->isSeparator()) continue;
        if (p->command == 0 && p->subMenu) {
            if (updateMenu(p->subMenu)) res = true;
        } else {
            bool commandState = commandEnabled(p->command);
            if (p->disabled == commandState) {
                p->disabled = !commandState;
                res = true;
            }
        }
    }
    return res;
}

void TMenuView::do_a_select(TEvent& event)
{
    // The triggering event is put back first, so the modal run begins by handling the same press,
    // letter or cmMenu. An enabled command that comes back is posted as evCommand, and the
    // original event is cleared in every case.
    putEvent(event);
    event.message.command = owner->execView(this);
    if (event.message.command != 0 && commandEnabled(event.message.command)) {
        event.what = evCommand;
        event.message.infoPtr = nullptr;
        putEvent(event);
    }
    clearEvent(event);
}

void TMenuView::handleEvent(TEvent& event)
{
    if (!menu) return;
    switch (event.what) {
    case evMouseDown:
        do_a_select(event);
        break;
    case evKeyDown:
        // A hot letter opens the menu. Otherwise a hot key anywhere in the tree posts its command
        // without opening it.
        if (findItem(getAltChar(event.keyDown.keyCode)))
            do_a_select(event);
        else {
            TMenuItem* p = hotKey(event.keyDown.keyCode);
            if (p && commandEnabled(p->command)) {
                postMessage(this, evCommand, p->command);
                clearEvent(event);
            }
        }
        break;
    case evCommand:
        if (event.message.command == cmMenu) do_a_select(event);
        break;
    case evBroadcast:
        if (event.message.command == cmCommandSetChanged) {
            if (updateMenu(menu)) drawView();
        }
        break;
    default:
        break;
    }
}
