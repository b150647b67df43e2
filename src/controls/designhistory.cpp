/*
 * Implements the history button of a design input line. It keeps a link to that line and has no
 * record or dialog of its own; Edit forwards to the line. It answers cmFindDependent and
 * cmFindHistory by clearing the broadcast when the pointer is its link, and FindHistory relies on
 * that to locate a line's history. In try mode it is not selectable.
 */
#include "controls/designhistory.h"

#include "common/commands.h"
#include "designstate/selection.h"
#include "tv/controls/inputline.h"
#include "tv/views/group.h"

namespace {
void designSettings(TView& v)
{
    v.options |= ofSelectable;
    // growMode 0 keeps the button fixed when its owner is resized.
    v.growMode = 0;
    v.eventMask |= evBroadcast;
}
} // namespace

TDesignHistory::TDesignHistory(const TRect& bounds, TInputLine* aLink, ushort aHistoryId)
    : THistory(bounds, aLink, aHistoryId)
{
    designSettings(*this);
}

TDesignHistory::TDesignHistory(const THistory& source, TInputLine* designLink)
    : THistory(source.getBounds(), designLink, source.historyId)
{
    CopyViewFields(*this, source);
    options |= ofVersion20 | ofSelectable;
    eventMask |= evBroadcast;
}

TDesignHistory::~TDesignHistory() { SelectionList.Remove(this); }

TDesignHistory::TDesignHistory(TStream& s) : THistory(s)
{
    options |= ofSelectable;
    CheckLoadedControl(this);
}

TStreamable* TDesignHistory::load(TStream& s) { return new TDesignHistory(s); }

TView* TDesignHistory::LinkedView() const { return link; }

void TDesignHistory::Edit()
{
    // F7 on a history edits its input line.
    if (auto* line = AsDesignControl(link)) line->Edit();
}

TPalette& TDesignHistory::getPalette() const
{
    static TPalette selected("\x21\x17", 2);
    return ShowsSelected(this) ? selected : THistory::getPalette();
}

void TDesignHistory::sizeLimits(TPoint& min, TPoint& max)
{
    // A fixed 3 by 1 size, so the button can never be resized.
    min = max = {3, 1};
}

void TDesignHistory::setState(ushort aState, bool enable)
{
    THistory::setState(aState, enable);
    // The palette depends on sfSelected through ShowsSelected, so a selection change must redraw.
    if (aState & sfSelected) drawView();
}

void TDesignHistory::handleEvent(TEvent& event)
{
    THistory::handleEvent(event);
    if (event.what != evBroadcast) return;
    switch (event.message.command) {
    case cmFindDependent:
    case cmFindHistory:
        // Clearing the event makes message() return this view; both sides are compared as TView
        // pointers.
        if (link && event.message.infoPtr == static_cast<void*>(static_cast<TView*>(link))) clearEvent(event);
        break;
    case cmBeginTry:
        options &= ~ofSelectable;
        break;
    case cmEndTry:
        options |= ofSelectable;
        break;
    default:
        break;
    }
}

TDesignHistory* FindHistory(TView* line)
{
    if (!line || !line->owner) return nullptr;
    // message() returns the view that cleared the broadcast, or null; the cast rejects any other
    // kind of view that answered.
    return dynamic_cast<TDesignHistory*>(static_cast<TView*>(message(line->owner, evBroadcast, cmFindHistory, line)));
}
