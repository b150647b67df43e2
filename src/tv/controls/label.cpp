/*
 * Draws a caption and passes the focus to its linked view. A click, the Alt code of the hot
 * letter, or the bare letter during post-processing focuses the link. Focus broadcasts relight the
 * caption to match the link's focus state.
 */
#include "tv/controls/label.h"

#include "tv/controls/button.h"
#include "tv/views/group.h"

#include <cctype>

TLabel::TLabel(const TRect& bounds, std::string_view aText, TView* aLink) : TStaticText(bounds, aText), link(aLink)
{
    // Pre- and post-processing let the label see keys before and after the focused view does.
    options |= ofPreProcess | ofPostProcess;
    eventMask |= evBroadcast;
}

TPalette& TLabel::getPalette() const
{
    static TPalette palette("\x07\x08\x09\x09", 4);
    return palette;
}

void TLabel::draw()
{
    ushort color;
    int scOff;
    if (light) {
        color = getColor(0x0402);
        scOff = 0;
    } else {
        color = getColor(0x0301);
        scOff = 4;
    }
    static const char specialChars[] = "\xAF\xAE\x1A\x1B  ";
    TDrawBuffer b;
    b.moveChar(0, ' ', static_cast<uchar>(color), static_cast<ushort>(size.x));
    b.moveCStr(1, text, color);
    if (showMarkers) b.putChar(0, specialChars[scOff]);
    writeLine(0, 0, size.x, 1, b);
}

void TLabel::focusLink(TEvent& event)
{
    // A link that cannot be selected is not focused, but the event is still consumed.
    if (link && (link->options & ofSelectable)) link->focus();
    clearEvent(event);
}

void TLabel::handleEvent(TEvent& event)
{
    TStaticText::handleEvent(event);
    if (event.what == evMouseDown) {
        focusLink(event);
    } else if (event.what == evKeyDown) {
        char c = hotKey(text);
        if (c == 0) return;
        // The bare letter counts only in the post-processing phase, after the focused view has
        // passed on the key, and its case is ignored.
        if (event.keyDown.keyCode == getAltCode(c) ||
            (owner && owner->phase == phPostProcess &&
             std::toupper(event.keyDown.charScan.charCode) == static_cast<uchar>(c)))
            focusLink(event);
    } else if (event.what == evBroadcast && link &&
               (event.message.command == cmReceivedFocus || event.message.command == cmReleasedFocus)) {
        // Any focus broadcast re-reads the link's own state, because the broadcast may concern
        // another view.
        light = (link->state & sfFocused) != 0;
        drawView();
    }
}

void TLabel::getLinks(std::vector<TView*>& links) const
{
    if (link) links.push_back(link);
}

void TLabel::unlink(TView* target)
{
    // The link is dropped only when it is the target.
    if (link == target) link = nullptr;
}
