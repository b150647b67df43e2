/*
 * Draws a push button with a shadow and turns mouse clicks, keys and broadcasts into its command.
 * handleEvent sends a mouse press into a tracking loop that redraws through drawState(down)
 * whenever the pointer enters or leaves the face. Matching keys and cmDefault broadcasts go to
 * press(), which announces cmRecordHistory and then delivers command either as a broadcast or as a
 * posted evCommand. Default status lives in amDefault: bfDefault buttons give it up on
 * cmGrabDefault and take it back on cmReleaseDefault, and other buttons claim it through
 * makeDefault while focused. The stream constructor reads title, command, flags and amDefault in
 * the order store writes them.
 */
#include "tv/controls/button.h"

#include "tv/stream/stream.h"
#include "tv/views/group.h"

#include <cctype>

namespace {
// By use, index 0 goes in the right column of the top row, index 1 in the right column of the
// lower face rows, and index 2 along the bottom shadow row.
const char shadows[] = "\xDC\xDB\xDF";
const char markers[] = "[]";
// Used in pairs: indices 0 and 1 when selected, 2 and 3 when default, 4 and 5 otherwise.
const char specialChars[] = "\xAF\xAE\x1A\x1B  ";
} // namespace

// Uses only the first '~'. The letter after it is upper-cased, so "~O~K" gives 'O'. A missing '~',
// or a '~' in last place, gives 0.
char hotKey(std::string_view s)
{
    size_t p = s.find('~');
    if (p == std::string_view::npos || p + 1 >= s.size()) return 0;
    // The char goes through uchar first because std::toupper is undefined for negative values
    // other than EOF.
    return static_cast<char>(std::toupper(static_cast<uchar>(s[p + 1])));
}

// The flags are narrowed to a byte. amDefault starts true only when bfDefault is given.
TButton::TButton(const TRect& bounds, std::string_view aTitle, ushort aCommand, ushort aFlags)
    : TView(bounds), title(aTitle), command(aCommand), flags(static_cast<uchar>(aFlags)),
      amDefault((aFlags & bfDefault) != 0)
{
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    eventMask |= evBroadcast;
    // The button starts disabled if its command is disabled now; cmCommandSetChanged keeps this up
    // to date later.
    if (!commandEnabled(aCommand)) state |= sfDisabled;
}

TPalette& TButton::getPalette() const
{
    static TPalette palette("\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F", 8);
    return palette;
}

void TButton::draw() { drawState(false); }

void TButton::drawTitle(TDrawBuffer& b, int s, int i, ushort cButton, bool down)
{
    int l;
    if (flags & bfLeftJust)
        l = 1;
    else {
        // Centres the title within the s cells. For example, with s = 11 and a title 2 cells wide,
        // l = (11 - 2 - 1) / 2 = 4. Narrow buttons clamp l to 1.
        l = (s - cstrlen(title) - 1) / 2;
        if (l < 1) l = 1;
    }
    b.moveCStr(static_cast<ushort>(i + l), title, cButton);
    if (showMarkers && !down) {
        // Picks the marker pair: selected beats default, and default beats plain. The pair goes at
        // column 0 and column s.
        int scOff = (state & sfSelected) ? 0 : (amDefault ? 2 : 4);
        b.putChar(0, specialChars[scOff]);
        b.putChar(static_cast<ushort>(s), specialChars[scOff + 1]);
    }
}

void TButton::drawState(bool down)
{
    ushort cButton;
    // Disabled beats every other state. The selected and default colours apply only while the
    // button is active.
    if (state & sfDisabled)
        cButton = getColor(0x0404);
    else {
        cButton = getColor(0x0501);
        if (state & sfActive) {
            if (state & sfSelected)
                cButton = getColor(0x0703);
            else if (amDefault)
                cButton = getColor(0x0602);
        }
    }
    uchar cShadow = static_cast<uchar>(getColor(8));
    // s is the right shadow column and t is the title row; for example, size.y 2 gives t = 0.
    int s = size.x - 1;
    int t = size.y / 2 - 1;
    char ch = ' ';
    TDrawBuffer b;
    // Every row but the last is face; the last row is drawn after the loop as the bottom shadow.
    for (int y = 0; y <= size.y - 2; ++y) {
        int i;
        b.moveChar(0, ' ', static_cast<uchar>(cButton), static_cast<ushort>(size.x));
        b.putAttribute(0, cShadow);
        // When pressed, the face moves one cell right: column 1 takes the shadow colour, the title
        // starts at 2, and the bottom row loses its shadow character.
        if (down) {
            b.putAttribute(1, cShadow);
            ch = ' ';
            i = 2;
        } else {
            b.putAttribute(static_cast<ushort>(s), cShadow);
            if (showMarkers)
                ch = ' ';
            else {
                b.putChar(static_cast<ushort>(s), y == 0 ? shadows[0] : shadows[1]);
                ch = shadows[2];
            }
            i = 1;
        }
        if (y == t && !title.empty()) drawTitle(b, s, i, cButton, down);
        if (showMarkers && !down) {
            b.putChar(1, markers[0]);
            b.putChar(static_cast<ushort>(s - 1), markers[1]);
        }
        writeLine(0, y, size.x, 1, b);
    }
    // The bottom row has two blank cells in shadow colour, then ch from column 2. The s > 1 guard
    // keeps the count non-negative for buttons one or two cells wide.
    b.moveChar(0, ' ', cShadow, 2);
    b.moveChar(2, ch, cShadow, static_cast<ushort>(s > 1 ? s - 1 : 0));
    writeLine(0, size.y - 1, size.x, 1, b);
}

void TButton::handleEvent(TEvent& event)
{
    // The click area leaves out the left column, the right shadow column and the bottom shadow
    // row. A press outside it is cleared before anything else sees it.
    TRect clickRect = getExtent();
    clickRect.a.x++;
    clickRect.b.x--;
    clickRect.b.y--;
    if (event.what == evMouseDown) {
        TPoint mouse = makeLocal(event.mouse.where);
        if (!clickRect.contains(mouse)) clearEvent(event);
    }
    // Only buttons with bfGrabFocus pass the event to TView::handleEvent first.
    if (flags & bfGrabFocus) TView::handleEvent(event);
    switch (event.what) {
    case evMouseDown:
        if (!(state & sfDisabled)) {
            // While tracking, the area grows one column to the right, so the face drawn shifted
            // still counts as inside.
            clickRect.b.x++;
            bool down = false;
            // Redraws only when the pointer crosses the edge. Releasing inside presses the button
            // and redraws it up; a disabled button just swallows the click.
            do {
                TPoint mouse = makeLocal(event.mouse.where);
                if (down != clickRect.contains(mouse)) {
                    down = !down;
                    drawState(down);
                }
            } while (mouseEvent(event, evMouseMove));
            if (down) {
                press();
                drawState(false);
            }
        }
        clearEvent(event);
        break;
    case evKeyDown: {
        // Only keys need the hot key; broadcasts come far more often.
        const char c = hotKey(title);
        // Three triggers: the Alt code of the hot letter; the hot letter alone during the owner's
        // post-process phase; Space while focused. A disabled button still swallows a matching
        // key.
        if ((c != 0 && event.keyDown.keyCode == getAltCode(c)) ||
            (owner && owner->phase == phPostProcess && c != 0 &&
             std::toupper(event.keyDown.charScan.charCode) == static_cast<uchar>(c)) ||
            ((state & sfFocused) && event.keyDown.charScan.charCode == ' ')) {
            if (!(state & sfDisabled)) press();
            clearEvent(event);
        }
        break;
    }
    case evBroadcast:
        switch (event.message.command) {
        case cmDefault:
            // Only the button that now holds default status answers, and it clears the broadcast
            // so no other button presses as well.
            if (amDefault && !(state & sfDisabled)) {
                press();
                clearEvent(event);
            }
            break;
        case cmGrabDefault:
        case cmReleaseDefault:
            // Only bfDefault buttons react. A grab (from another button getting focus) makes them
            // drop default status, and a release gives it back.
            if (flags & bfDefault) {
                amDefault = event.message.command == cmReleaseDefault;
                drawView();
            }
            break;
        case cmCommandSetChanged:
            setState(sfDisabled, !commandEnabled(command));
            drawView();
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

void TButton::makeDefault(bool enable)
{
    // bfDefault buttons never call this path. For the others, the grab or release broadcast makes
    // the bfDefault button yield or reclaim before amDefault changes here.
    if (!(flags & bfDefault)) {
        message(owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
        amDefault = enable;
        drawView();
    }
}

void TButton::setState(ushort aState, bool enable)
{
    TView::setState(aState, enable);
    // Losing selection or activity also drops focus and default status, so the markers and default
    // colour disappear together.
    if (aState & (sfSelected | sfActive)) {
        if (!enable) {
            state &= ~sfFocused;
            makeDefault(false);
        }
        drawView();
    }
    // Focus and default status go together for non-bfDefault buttons.
    if (aState & sfFocused) makeDefault(enable);
}

void TButton::press()
{
    // The history broadcast comes first, so the input lines' THistory views record their text
    // before the command is acted on.
    message(owner, evBroadcast, cmRecordHistory, nullptr);
    // bfBroadcast delivers the command to the owner at once, with this button as info; otherwise
    // it is queued as evCommand.
    if (flags & bfBroadcast)
        message(owner, evBroadcast, command, this);
    else
        postMessage(this, evCommand, command, this);
}

// ---------------------------------------------------------------- streams

TButton::TButton(TStream& s) : TView(s)
{
    title = s.readStr();
    command = s.readWord();
    flags = s.readByte();
    amDefault = s.readBool();
    // The disabled state comes from the current command set, not from the stored view state.
    if (!commandEnabled(command))
        state |= sfDisabled;
    else
        state &= ~sfDisabled;
}

// The field order must match the stream constructor.
void TButton::store(TStream& s) const
{
    TView::store(s);
    s.writeStr(title);
    s.writeWord(command);
    s.writeByte(flags);
    s.writeBool(amDefault);
}

TStreamable* TButton::load(TStream& s) { return new TButton(s); }
