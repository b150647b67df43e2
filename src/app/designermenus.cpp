/*
 * Builds the designer's menu bar and status line. The menu bar is a TDesignerMenuBar: when it is
 * built, and again after every event it handles, it walks its whole menu tree and disables each
 * item whose command CommandBuilt rejects, redrawing only when that walk changed something. The
 * walk only ever disables items and never re-enables them. NewEmptyMenuBar gives a bar with no
 * menu at all. NewDesignerStatusLine gives a status line whose items follow the focused view's
 * help context, grouped in the ranges 0–174, 175–185, 186–199, 200–205 and 206–210.
 */
#include "app/designermenus.h"

#include "designstate/availability.h"
#include "common/commands.h"

TDesignerMenuBar::TDesignerMenuBar(const TRect& bounds, TSubMenu& aMenu) : TMenuBar(bounds, aMenu)
{
    // Locking here means the bar's first draw already shows unbuilt items as disabled.
    lockUnbuilt(menu);
}

// Recurses into submenus and returns true when any item at any depth was newly disabled; a null
// menu gives false.
bool TDesignerMenuBar::lockUnbuilt(TMenu* m)
{
    bool changed = false;
    for (TMenuItem* p = m ? m->items : nullptr; p; p = p->next) {
        // Separators carry no command and are left alone.
        if (p->isSeparator()) continue;
        // An entry with command 0 and a submenu is a menu of its own, so it is descended into
        // rather than checked. The recursive call sits on the left of || so that it always runs,
        // even once changed is already true.
        if (p->command == 0 && p->subMenu)
            changed = lockUnbuilt(p->subMenu) || changed;
        else if (!CommandBuilt(p->command) && !p->disabled) {
            p->disabled = true;
            changed = true;
        }
    }
    return changed;
}

void TDesignerMenuBar::handleEvent(TEvent& event)
{
    // The base handling runs first, so whatever it set on the items' disabled flags is overridden
    // again for unbuilt commands before the bar is drawn.
    TMenuBar::handleEvent(event);
    // The bar is redrawn only when the walk disabled something new.
    if (lockUnbuilt(menu)) drawView();
}

TMenuBar* NewDesignerMenuBar(TRect r)
{
    // The menu bar takes only the top row of r.
    r.b.y = r.a.y + 1;
    // Each TSubMenu starts a new top-level menu, and the TMenuItems after it belong to it until
    // the next TSubMenu. The number after each key is the item's help context, where hcNoTopic
    // (174) marks an item without a topic. Redo has no key here: Shift-Alt-Backspace and Ctrl-Y
    // reach it through TranslateEditingKey.
    TSubMenu& menus =
        *new TSubMenu("~F~ile", kbAltF, hcNoTopic) +
        *new TMenuItem("~L~oad...", cmLoad, kbF3, 100, "F3") +
        *new TMenuItem("~M~erge...", cmMerge, kbCtrlF3, 101, "Ctrl-F3") +
        *new TMenuItem("~S~ave", cmSave, kbF2, 102, "F2") +
        *new TMenuItem("Save ~A~s...", cmSaveAs, kbNoKey, 102) +
        *new TMenuItem("~N~ew", cmNew, kbNoKey, 103) +
        newLine() +
        *new TMenuItem("~C~hange dir...", cmChangeDirectory, kbNoKey, 104) +
        *new TMenuItem("~D~os", cmDosShell, kbNoKey, 105) +
        *new TMenuItem("E~x~it", cmQuit, kbAltX, hcNoTopic, "Alt-X") +
        *new TSubMenu("~A~dd", kbAltA, 48) +
        *new TMenuItem("~S~tatic text", cmAddStaticText, kbCtrlS, 88, "Ctrl-S") +
        *new TMenuItem("~I~nput line", cmAddInputLine, kbCtrlI, 61, "Ctrl-I") +
        *new TMenuItem("Input lon~g~int", cmAddInputLong, kbCtrlG, 75, "Ctrl-G") +
        *new TMenuItem("~B~utton", cmAddButton, kbCtrlB, 87, "Ctrl-B") +
        *new TMenuItem("~C~heck boxes", cmAddCheckBoxes, kbCtrlC, 89, "Ctrl-C") +
        *new TMenuItem("Mul~t~iCheck boxes", cmAddMultiCheckBoxes, kbCtrlT, 90, "Ctrl-T") +
        *new TMenuItem("~R~adio buttons", cmAddRadioButtons, kbCtrlR, 91, "Ctrl-R") +
        *new TMenuItem("List bo~x~", cmAddListBox, kbCtrlX, 86, "Ctrl-X") +
        *new TMenuItem("~M~emo", cmAddMemo, kbCtrlM, 79, "Ctrl-M") +
        *new TMenuItem("~H~. Scrollbar", cmAddHScrollBar, kbCtrlH, 84, "Ctrl-H") +
        *new TMenuItem("~V~. Scrollbar", cmAddVScrollBar, kbCtrlV, 85, "Ctrl-V") +
        *new TMenuItem("~L~abel", cmAddLabel, kbCtrlL, 49, "Ctrl-L") +
        *new TSubMenu("~E~dit", kbAltE, hcNoTopic) +
        *new TMenuItem("Dialog ~P~arameters...", cmDialogParameters, kbNoKey, 10) +
        *new TMenuItem("~E~dit selected", cmEditSelected, kbF7, 24, "F7") +
        *new TMenuItem("~S~elect All", cmSelectAll, kbF4, 26, "F4") +
        *new TMenuItem("~D~elete selected", cmDeleteSelected, kbCtrlDel, 25, "Ctrl-Del") +
        newLine() +
        *new TMenuItem("~U~ndo", cmUndoChange, kbAltBack, hcUndoChange, "Alt-BkSp") +
        // Shift-Alt-Backspace has the key code of Alt-Backspace: the
        // application tells them apart by the Shift state.
        *new TMenuItem("~R~edo", cmRedoChange, kbNoKey, hcRedoChange, "Shift-Alt-BkSp") +
        newLine() +
        *new TMenuItem("Cu~t~", cmCutControls, kbShiftDel, hcCutControls, "Shift-Del") +
        *new TMenuItem("~C~opy", cmCopyControls, kbCtrlIns, hcCopyControls, "Ctrl-Ins") +
        *new TMenuItem("P~a~ste", cmPasteControls, kbShiftIns, hcPasteControls, "Shift-Ins") +
        *new TMenuItem("Dup~l~icate", cmDuplicateControls, kbCtrlD, hcDuplicateControls, "Ctrl-D") +
        *new TSubMenu("O~p~erations", kbAltP, hcNoTopic) +
        *new TMenuItem("~T~ry", cmTry, kbF9, 115, "F9") +
        *new TMenuItem("~O~rder", cmOrder, kbF8, 114, "F8") +
        newLine() +
        *new TMenuItem("Write type ~1~ source code...", cmWriteSource1, kbNoKey, 96) +
        *new TMenuItem("Write type ~2~ source code...", cmWriteSource2, kbNoKey, 96) +
        *new TMenuItem("Write ~r~esource file...", cmWriteResource, kbNoKey, 97) +
        *new TMenuItem("Write scri~p~t file...", cmWriteScriptFile, kbNoKey, 98) +
        newLine() +
        *new TMenuItem("~L~oad Pascal resource file...", cmLoadPascalResource, kbNoKey, 99) +
        *new TSubMenu("~O~ptions", kbAltO, hcNoTopic) +
        *new TMenuItem("Load ~H~elp ctx file...", cmLoadHelpCtxFile, kbNoKey, 33) +
        *new TMenuItem("~2~5 Line display", cmLines25, kbNoKey, hcNoTopic) +
        *new TMenuItem("~4~3/50 Line display", cmLines43, kbNoKey, hcNoTopic) +
        *new TMenuItem("~C~onfiguration...", cmConfiguration, kbNoKey, 106) +
        *new TSubMenu("~W~indow", kbAltW, hcNoTopic) +
        *new TMenuItem("~R~esize/move", cmResize, kbCtrlF5, 95, "Ctrl-F5") +
        *new TMenuItem("~Z~oom", cmZoom, kbF5, hcNoTopic, "F5") +
        *new TMenuItem("~N~ext", cmNext, kbF6, 116, "F6") +
        *new TMenuItem("~C~lose", cmClose, kbAltF3, 117, "Alt-F3") +
        *new TSubMenu("~H~elp", kbAltH, hcNoTopic) +
        *new TMenuItem("~G~eneral Help", cmGeneralHelp, kbNoKey, 1) +
        newLine() +
        *new TMenuItem("A~b~out", cmAbout, kbNoKey, hcNoTopic);
    // The constructor disables the unbuilt items before the bar is returned.
    return new TDesignerMenuBar(r, menus);
}

TMenuBar* NewEmptyMenuBar(TRect r)
{
    r.b.y = r.a.y + 1;
    // The cast selects the TMenu* constructor. The result is a plain TMenuBar, so there is no
    // unbuilt-item walk.
    return new TMenuBar(r, static_cast<TMenu*>(nullptr));
}

TStatusLine* NewDesignerStatusLine(TRect r)
{
    // The status line takes only the bottom row of r.
    r.a.y = r.b.y - 1;
    // The texts are written as char arrays so that the glyph byte sits between the tildes that
    // highlight it.
    const char up[] = {'~', '\x18', '~', ' ', 'M', 'o', 'v', 'e', ' ', 'U', 'p', 0};
    const char down[] = {'~', '\x19', '~', ' ', 'M', 'o', 'v', 'e', ' ', 'D', 'o', 'w', 'n', 0};
    // Each TStatusDef covers an inclusive range of help contexts. Items with empty text show
    // nothing but still bind their key, such as F10 to the menu and F5 to zoom. Items with command
    // 0 are hints only. The 186–199 range holds hcOrderingMode (186) and the 200–205 range holds
    // hcTryMode (200). In the 206–210 range, F1 sends cmGeneralHelp instead of cmHelp.
    return new TStatusLine(
        r, *new TStatusDef(0, 174) + *new TStatusItem("", kbF10, cmMenu) +
               *new TStatusItem("~F1~ Help", kbF1, cmHelp) + *new TStatusItem("~Alt-X~ Exit", kbAltX, cmQuit) +
               *new TStatusItem("~F4~ Select All", kbF4, cmSelectAll) +
               *new TStatusItem("~F7~ Edit", kbF7, cmEditSelected) + *new TStatusItem("~F8~ Order", kbF8, cmOrder) +
               *new TStatusItem("~F9~ Try", kbF9, cmTry) +
               *new TStatusItem("~^F6~ Toolbox", kbCtrlF6, cmToggleToolbox) +
               *new TStatusItem("", kbF5, cmZoom) + *new TStatusItem("", kbCtrlF5, cmResize) +
               *new TStatusDef(175, 185) + *new TStatusItem("~^N~ Insert Label", 0, 0) +
               *new TStatusItem("~^Y~ Delete Label", 0, 0) + *new TStatusItem(up, 0, 0) +
               *new TStatusItem(down, 0, 0) + *new TStatusItem("", kbF1, cmHelp) +
               *new TStatusItem("", kbF5, cmZoom) + *new TStatusItem("", kbCtrlF5, cmResize) +
               *new TStatusDef(186, 199) + *new TStatusItem("~F1~ Help", kbF1, cmHelp) +
               *new TStatusItem("~F8~ Exit Ordering Mode", kbF8, cmOrder) +
               *new TStatusDef(200, 205) + *new TStatusItem("~F1~ Help", kbF1, cmHelp) +
               *new TStatusItem("~F9~ Exit Try Mode", kbF9, cmTry) + *new TStatusItem("", kbF5, cmZoom) +
               *new TStatusItem("", kbCtrlF5, cmResize) +
               *new TStatusDef(206, 210) + *new TStatusItem("~F1~ Help", kbF1, cmGeneralHelp) +
               *new TStatusItem("~Esc~ Close", kbEsc, cmClose));
}
