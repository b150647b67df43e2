/*
 * Implements the design scroll bar tied to a list box or memo, plus the helpers owners use to
 * create, move, check, remove and script their bars. The link runs both ways: the bar keeps
 * ListBox, and the owner answers OwnsScrollBar and ScrollBarRemoved. When the bar goes, leaveOwner
 * clears ListBox, tells the owner directly, then broadcasts cmScrollBarRemoved to its group, which
 * owners answer through AnswerScrollBarRemoved. SelectionList is updated when a bar is inserted
 * and when it goes.
 */
#include "controls/listscrollbar.h"

#include <algorithm>
#include <iterator>

#include "common/language.h"
#include "controls/commonlines.h"
#include "designstate/selection.h"
#include "tv/stream/stream.h"
#include "tv/views/group.h"

#include <algorithm>

namespace {
// dynamic_cast yields null for a null view or one that owns no scroll bars.
TScrollBarOwner* ownerOf(TView* v) { return dynamic_cast<TScrollBarOwner*>(v); }
} // namespace

bool AnswerScrollBarRemoved(TView& owner, TScrollBarOwner& bars, TEvent& event)
{
    if (event.what != evBroadcast || event.message.command != cmScrollBarRemoved) return false;
    auto* bar = static_cast<const TScrollBar*>(event.message.infoPtr);
    // A bar belonging to another owner is left unanswered, so the broadcast goes on to other
    // views.
    if (!bars.OwnsScrollBar(bar)) return false;
    bars.ScrollBarRemoved(bar);
    owner.clearEvent(event);
    return true;
}

TDesignListScrollBar::TDesignListScrollBar(const TRect& bounds, TView* owner) : TScrollBar(bounds), ListBox(owner)
{
    options = ofSelectable;
    growMode = 0;
    eventMask |= evBroadcast;
}

void TDesignListScrollBar::leaveOwner()
{
    // ListBox is cleared first. If both shutDown and the destructor run, the second call finds
    // null and does not call the owner's ScrollBarRemoved again.
    TView* owner = ListBox;
    ListBox = nullptr;
    if (TScrollBarOwner* o = ownerOf(owner)) o->ScrollBarRemoved(this);
    if (this->owner) message(this->owner, evBroadcast, cmScrollBarRemoved, this);
}

void TDesignListScrollBar::shutDown()
{
    leaveOwner();
    SelectionList.Remove(this);
    TScrollBar::shutDown();
}

TDesignListScrollBar::~TDesignListScrollBar()
{
    leaveOwner();
    SelectionList.Remove(this);
}

TDesignListScrollBar::TDesignListScrollBar(TStream& s) : TScrollBar(s)
{
    // The owner arrives as a peer reference. ListBox is set when the stream resolves it through
    // this callback.
    s.getPeerRef([this](TStreamable* p) { ListBox = dynamic_cast<TView*>(p); });
    options |= ofSelectable;
    growMode = 0;
    // A bar stored while hidden is shown: it belongs to the design.
    state |= sfVisible;
    // A thumb outside the bar's range comes only from a damaged file.
    maxVal = std::max(maxVal, minVal);
    value = std::clamp(value, minVal, maxVal);
    CheckLoadedControl(this);
}

TStreamable* TDesignListScrollBar::load(TStream& s) { return new TDesignListScrollBar(s); }

void TDesignListScrollBar::store(TStream& s) const
{
    TScrollBar::store(s);
    // Field order must match the loading constructor: scroll bar fields, then the owner reference.
    s.putPeerRef(ListBox);
}

void TDesignListScrollBar::getLinks(std::vector<TView*>& links) const
{
    if (ListBox) links.push_back(ListBox);
}

void TDesignListScrollBar::unlink(TView* target)
{
    if (target && target == ListBox) ListBox = nullptr;
}

bool TDesignListScrollBar::CheckLinks(const std::function<bool(const TView*)>& isControl)
{
    const TScrollBarOwner* o = ownerOf(ListBox);
    // The link survives only if the owner is among the design's controls, owns scroll bars, and
    // claims this bar. Otherwise ListBox is cleared and false is returned.
    if (ListBox && isControl(ListBox) && o && o->OwnsScrollBar(this)) return true;
    ListBox = nullptr;
    return false;
}

TPalette& TDesignListScrollBar::getPalette() const
{
    static TPalette selected("\x21\x21\x21", 3);
    return (state & sfSelected) || SelectionList.IsSelected(this) ? selected : TScrollBar::getPalette();
}

void TDesignListScrollBar::setState(ushort aState, bool enable)
{
    const ushort before = state;
    TScrollBar::setState(aState, enable);
    // getPalette depends on sfSelected, so a change of that bit alone redraws the bar.
    if ((before ^ state) & sfSelected) drawView();
}

void TDesignListScrollBar::sizeLimits(TPoint& min, TPoint& max)
{
    // A one-column bar is vertical, 4 to 70 rows tall. Any other is horizontal, 4 to 132 columns
    // wide.
    if (size.x == 1) {
        min = {1, 4};
        max = {1, 70};
    } else {
        min = {4, 1};
        max = {132, 1};
    }
}

void TDesignListScrollBar::handleEvent(TEvent& event)
{
    TScrollBar::handleEvent(event);
    if (event.what != evBroadcast) return;
    switch (event.message.command) {
    // While cmBeginTry is in effect the bar cannot be selected. cmEndTry makes it selectable
    // again.
    case cmBeginTry:
        options &= ~ofSelectable;
        break;
    case cmEndTry:
        options |= ofSelectable;
        break;
    case cmFindDependent:
        // Clearing the event answers a cmFindDependent about the bar's owner, telling the sender
        // this bar depends on it.
        if (ListBox && event.message.infoPtr == ListBox) clearEvent(event);
        break;
    default:
        break;
    }
}

void CopyScrollBarFields(TScrollBar& to, const TScrollBar& from)
{
    to.value = from.value;
    to.minVal = from.minVal;
    to.maxVal = from.maxVal;
    to.pgStep = from.pgStep;
    to.arStep = from.arStep;
    std::copy(std::begin(from.chars), std::end(from.chars), std::begin(to.chars));
}

TDesignListScrollBar* ConvertListScrollBar(const TScrollBar& source, TView* owner, TGroup* design)
{
    auto* bar = new TDesignListScrollBar(source.getBounds(), owner);
    CopyViewFields(*bar, source);
    CopyScrollBarFields(*bar, source);
    bar->growMode = 0;
    bar->options |= ofVersion20 | ofSelectable;
    bar->eventMask |= evBroadcast;
    design->insert(bar);
    return bar;
}

TDesignListScrollBar* InsertListScrollBar(TView* owner, const TRect& bounds)
{
    if (!owner || !owner->owner) return nullptr;
    TGroup* design = owner->owner;
    auto* bar = new TDesignListScrollBar(bounds, owner);
    // Inserting a selectable view focuses it; the focus stays where it was.
    TView* focused = design->current;
    design->insert(bar);
    // The design's previous focus is restored only if the insert moved it.
    if (focused && design->current != focused) design->setCurrent(focused, TView::normalSelect);
    SelectionList.Insert(bar);
    return bar;
}

void RemoveListScrollBar(TScrollBar*& bar)
{
    TScrollBar* gone = bar;
    // The caller's pointer is nulled before destruction. Turbo Vision's destroy runs the bar's
    // shutDown, which tells the owner.
    bar = nullptr;
    if (!gone) return;
    if (gone->owner) gone->owner->remove(gone);
    TObject::destroy(gone);
}

void PlaceOwnedScrollBar(TScrollBar*& bar, TView* owner, bool wanted, const TRect& bounds, bool moved)
{
    if (!wanted) {
        RemoveListScrollBar(bar);
    } else if (!bar) {
        // This stays null when the owner is not in a group.
        bar = InsertListScrollBar(owner, bounds);
    } else if (moved) {
        // locate takes a non-const rectangle, hence the copy.
        TRect r = bounds;
        bar->locate(r);
    }
}

void CheckOwnedScrollBar(TScrollBar*& bar, const TView* owner, const std::function<bool(const TView*)>& isControl)
{
    const auto* design = dynamic_cast<const TDesignListScrollBar*>(bar);
    // Any other pointer, including one to a bar naming a different owner, is dropped.
    if (!design || !isControl(design) || design->ListBox != owner) bar = nullptr;
}

void WriteOwnedScrollBar(TScriptSink& out, const TScrollBar& bar, const TExtras* extras, std::string_view varName)
{
    out.Line(TargetLanguagePascal ? "13 \"TScrollBar\" \"PScrollBar\"" : "13 \"TScrollBar\" \"TScrollBar\"");
    // Every owned bar's record gets these fixed Options and EventMask values, whatever the bar's
    // own fields hold.
    const ushort barOptions = 0x1000, barEventMask = 0x0111;
    WriteCommonLines(out, bar, barOptions, barOptions, barEventMask, barEventMask, 0, extras, "", "", varName);
}
