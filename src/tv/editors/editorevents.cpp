// Keyboard, mouse and command handling of TEditor. Keys become editor
// commands (WordStar keys, Ctrl-K and Ctrl-Q prefixes, and the PC keys);
// printable characters are typed into the text.
#include "tv/editors/editor.h"

#include "tv/controls/scrollbar.h"

#include <algorithm>
#include <cctype>

namespace {

// Maps a key code, or a letter in the Ctrl and prefix tables, to a command.
struct KeyCommand {
    ushort key;
    ushort command;
};

// Keys with their own key codes.
const KeyCommand namedKeys[] = {
    {kbLeft, cmCharLeft},       {kbRight, cmCharRight},     {kbCtrlLeft, cmWordLeft},
    {kbCtrlRight, cmWordRight}, {kbHome, cmLineStart},      {kbEnd, cmLineEnd},
    {kbUp, cmLineUp},           {kbDown, cmLineDown},       {kbPgUp, cmPageUp},
    {kbPgDn, cmPageDown},       {kbCtrlHome, cmTextStart},  {kbCtrlEnd, cmTextEnd},
    {kbCtrlPgUp, cmTextStart},  {kbCtrlPgDn, cmTextEnd},    {kbIns, cmInsMode},
    {kbDel, cmDelChar},         {kbShiftIns, cmPaste},      {kbShiftDel, cmCut},
    {kbCtrlIns, cmCopy},        {kbCtrlDel, cmClear},       {kbEnter, cmNewLine},
    {kbBack, cmBackSpace},      {kbCtrlBack, cmDelWordLeft},
};

// Ctrl-letters, by letter (WordStar keys). 0xFF01/0xFF02 are the prefixes.
const ushort prefixBlock = 0xFF01, prefixQuick = 0xFF02;
// The prefixes are markers that convertEvent turns into keyState, not commands.
const KeyCommand ctrlKeys[] = {
    {'A', cmWordLeft},  {'C', cmPageDown},   {'D', cmCharRight},  {'E', cmLineUp},
    {'F', cmWordRight}, {'G', cmDelChar},    {'H', cmBackSpace},  {'K', prefixBlock},
    {'L', cmSearchAgain}, {'M', cmNewLine},  {'O', cmIndentMode}, {'Q', prefixQuick},
    {'R', cmPageUp},    {'S', cmCharLeft},   {'T', cmDelWord},    {'U', cmUndo},
    {'V', cmInsMode},   {'X', cmLineDown},   {'Y', cmDelLine},
};

// Second keys after Ctrl-Q.
const KeyCommand quickKeys[] = {
    {'A', cmReplace}, {'C', cmTextEnd},   {'D', cmLineEnd}, {'F', cmFind},
    {'H', cmDelStart}, {'R', cmTextStart}, {'S', cmLineStart}, {'Y', cmDelEnd},
};

// Second keys after Ctrl-K.
const KeyCommand blockKeys[] = {
    {'B', cmStartSelect}, {'C', cmPaste}, {'H', cmHideSelect}, {'K', cmCopy}, {'Y', cmCut},
};

// Linear search; 0 stands for no match.
template <size_t N>
ushort lookUp(const KeyCommand (&table)[N], ushort key)
{
    for (const KeyCommand& k : table)
        if (k.key == key) return k.command;
    return 0;
}

// The letter of a Ctrl-letter key, or 0 (Backspace, Tab and Enter are not).
ushort ctrlLetter(ushort keyCode)
{
    // A low byte of 1 to 26 is Ctrl-A to Ctrl-Z: 4 gives 'D'.
    uchar ch = keyCode & 0xFF;
    if (ch < 1 || ch > 26) return 0;
    // These keys share such a low byte but are not Ctrl-letters.
    if (keyCode == kbBack || keyCode == kbTab || keyCode == kbEnter || keyCode == kbCtrlEnter) return 0;
    return static_cast<ushort>('A' + ch - 1);
}

// The letter of a second key: the letter itself in either case, or Ctrl-letter.
ushort secondLetter(ushort keyCode)
{
    // 'y', 'Y' and Ctrl-Y all give 'Y'.
    if (ushort c = ctrlLetter(keyCode)) return c;
    return static_cast<ushort>(std::toupper(keyCode & 0xFF));
}

} // namespace

// Turns key events into editor commands in place, keeping a Ctrl-K or Ctrl-Q prefix in keyState
// between calls.
void TEditor::convertEvent(TEvent& event)
{
    if (event.what != evKeyDown) return;
    ushort key = event.keyDown.keyCode;
    ushort command = 0;
    // A pending prefix: keyState 1 is Ctrl-K, 2 is Ctrl-Q; it is reset whatever the second key is.
    if (keyState != 0) {
        ushort letter = secondLetter(key);
        command = keyState == 1 ? lookUp(blockKeys, letter) : lookUp(quickKeys, letter);
        keyState = 0;
        if (command == 0) {
            // An unknown second key ends the prefix and is dropped.
            clearEvent(event);
            return;
        }
    } else {
        ushort mods = event.keyDown.controlKeyState;
        // Shift or Ctrl with Ins/Del reported as modifiers of the plain key.
        if (key == kbDel && (mods & kbShift)) key = kbShiftDel;
        else if (key == kbDel && (mods & kbCtrlShift)) key = kbCtrlDel;
        else if (key == kbIns && (mods & kbShift)) key = kbShiftIns;
        else if (key == kbIns && (mods & kbCtrlShift)) key = kbCtrlIns;
        // Named keys first, then Ctrl-letters; a key whose low byte is 0 has no letter.
        command = lookUp(namedKeys, key);
        if (command == 0 && (key & 0xFF) != 0) {
            if (ushort letter = ctrlLetter(key)) command = lookUp(ctrlKeys, letter);
        }
        if (command == prefixBlock || command == prefixQuick) {
            // The prefix key itself is swallowed; the next key completes it.
            keyState = command == prefixBlock ? 1 : 2;
            clearEvent(event);
            return;
        }
    }
    // The event is rewritten in place; keys with no command stay key events, so handleKeyDown can
    // type them.
    if (command != 0) {
        event.what = evCommand;
        event.message.command = command;
        event.message.infoPtr = nullptr;
    }
}

// Types a printable character or Tab at the cursor; returns false to leave other keys unhandled.
bool TEditor::handleKeyDown(TEvent& event, bool centerCursor)
{
    uchar ch = event.keyDown.charScan.charCode;
    // Control characters other than Tab are left for other views.
    if (ch != '\t' && ch < 32) return false;
    // Locked so the insert and any scroll draw once.
    lock();
    // Overwrite selects the next character so typing replaces it; at a line end, or with a
    // selection, it inserts.
    if (overwrite && !hasSelection() && curPtr != lineEnd(curPtr)) selEnd = nextChar(curPtr);
    char c = static_cast<char>(ch);
    insertText(&c, 1, false);
    trackCursor(centerCursor);
    unlock();
    return true;
}

void TEditor::handleMouse(TEvent& event, uchar selectMode)
{
    // A double click selects the word under the mouse, if there is one.
    if (event.mouse.eventFlags & meDoubleClick) {
        uint p = getMousePtr(event.mouse.where);
        uint s = wordStart(p), e = wordEnd(p);
        if (s != e) setSelect(s, e, false);
        return;
    }
    // Follows the drag until mouseEvent reports no more move or auto events.
    do {
        lock();
        if (event.what == evMouseAuto) {
            // Held outside the view: scroll towards the mouse.
            TPoint mouse = makeLocal(event.mouse.where);
            TPoint d = delta;
            // One column or row per auto event, towards the side the mouse is past.
            if (mouse.x < 0) d.x--;
            if (mouse.x >= size.x) d.x++;
            if (mouse.y < 0) d.y--;
            if (mouse.y >= size.y) d.y++;
            scrollTo(d.x, d.y);
        }
        setCurPtr(getMousePtr(event.mouse.where), selectMode);
        // After the first position, the selection grows from it.
        selectMode |= smExtend;
        unlock();
    } while (mouseEvent(event, evMouseMove | evMouseAuto));
}

// The base handler runs first; key events are then converted, so keys and commands share the
// command switch.
void TEditor::handleEvent(TEvent& event)
{
    TView::handleEvent(event);
    // Taken before the event: if the cursor was off screen, the move recentres it.
    bool centerCursor = !cursorVisible();
    uchar selectMode = selecting ? smExtend : 0;
    // Shift with a movement key extends the selection.
    if (event.what == evKeyDown && (event.keyDown.controlKeyState & kbShift)) selectMode |= smExtend;
    convertEvent(event);

    switch (event.what) {
    case evMouseDown:
        // Ctrl held with a press counts as Shift: terminals often keep Shift-click.
        if (event.mouse.controlKeyState & (kbShift | kbCtrlShift)) selectMode |= smExtend;
        handleMouse(event, selectMode);
        clearEvent(event);
        break;
    case evMouseWheel:
        // Three lines per wheel step.
        if (event.mouse.wheel & mwUp) scrollTo(delta.x, delta.y - 3);
        if (event.mouse.wheel & mwDown) scrollTo(delta.x, delta.y + 3);
        clearEvent(event);
        break;
    case evKeyDown:
        if (handleKeyDown(event, centerCursor)) clearEvent(event);
        break;
    case evCommand: {
        lock();
        bool handled = true;
        // A page is one row less than the view, at least 1.
        int page = std::max(1, size.y - 1);
        switch (event.message.command) {
        case cmCharLeft: setCurPtr(prevChar(curPtr), selectMode); break;
        case cmCharRight: setCurPtr(nextChar(curPtr), selectMode); break;
        case cmWordLeft: setCurPtr(prevWord(curPtr), selectMode); break;
        case cmWordRight: setCurPtr(nextWord(curPtr), selectMode); break;
        case cmLineStart: setCurPtr(lineStart(curPtr), selectMode); break;
        case cmLineEnd: setCurPtr(lineEnd(curPtr), selectMode); break;
        case cmLineUp: setCurPtr(lineMove(curPtr, -1), selectMode); break;
        case cmLineDown: setCurPtr(lineMove(curPtr, 1), selectMode); break;
        // The view and the cursor move by the same page, so the cursor keeps its row unless the
        // scroll is clamped.
        case cmPageUp:
            scrollTo(delta.x, delta.y - page);
            setCurPtr(lineMove(curPtr, -page), selectMode);
            break;
        case cmPageDown:
            scrollTo(delta.x, delta.y + page);
            setCurPtr(lineMove(curPtr, page), selectMode);
            break;
        case cmTextStart: setCurPtr(0, selectMode); break;
        case cmTextEnd: setCurPtr(bufLen, selectMode); break;
        case cmNewLine: newLine(); break;
        // Backspace and Del remove the selection instead when there is one; the word and line
        // deletes ignore it.
        case cmBackSpace: deleteRange(prevChar(curPtr), curPtr, true); break;
        case cmDelChar: deleteRange(curPtr, nextChar(curPtr), true); break;
        case cmDelWord: deleteRange(curPtr, nextWord(curPtr), false); break;
        case cmDelWordLeft: deleteRange(prevWord(curPtr), curPtr, false); break;
        case cmDelStart: deleteRange(lineStart(curPtr), curPtr, false); break;
        case cmDelEnd: deleteRange(curPtr, lineEnd(curPtr), false); break;
        case cmDelLine: deleteRange(lineStart(curPtr), nextLine(curPtr), false); break;
        case cmInsMode: toggleInsMode(); break;
        case cmStartSelect: startSelect(); break;
        case cmHideSelect: hideSelect(); break;
        case cmIndentMode: autoIndent = !autoIndent; break;
        case cmCut: clipCut(); break;
        case cmCopy: clipCopy(); break;
        case cmPaste: clipPaste(); break;
        case cmUndo: undo(); break;
        case cmClear: deleteSelect(); break;
        default: handled = false; break;
        }
        // Unhandled commands stay for other views; the unlock below draws once.
        if (handled) {
            trackCursor(centerCursor);
            clearEvent(event);
        }
        unlock();
        break;
    }
    case evBroadcast:
        // Only broadcasts from this editor's bars count; the null check keeps a broadcast without
        // a sender from matching a missing bar.
        if (event.message.command == cmScrollBarChanged &&
            (event.message.infoPtr == hScrollBar || event.message.infoPtr == vScrollBar) && event.message.infoPtr)
            scrollBarChanged(static_cast<TScrollBar*>(event.message.infoPtr));
        break;
    default:
        break;
    }
}
