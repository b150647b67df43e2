// TDesignListScrollBar (stream type 509): a scroll bar that a list box or a
// memo owns. It is a design view of its own in the design dialog, linked to
// its owner both ways: the owner holds it as one of its scroll bars, the bar
// holds its owner. It is created, moved and removed through the owner's
// Add/Edit dialog, goes with its owner when that is deleted, and its script
// record is written by its owner. It has no record or dialog of its own.
#pragma once
#include "controls/designcontrol.h"
#include "tv/controls/scrollbar.h"

#include <functional>
#include <vector>

const ushort DesignListScrollBarType = 509;

// A control that owns design scroll bars (a list box, a memo).
class TScrollBarOwner {
public:
    virtual ~TScrollBarOwner() = default;
    // Bar is going away: the owner forgets it and clears its flag.
    virtual void ScrollBarRemoved(const TScrollBar* bar) = 0;
    // Bar is one of the owner's scroll bars.
    virtual bool OwnsScrollBar(const TScrollBar* bar) const = 0;
};

// The owner's answer to cmScrollBarRemoved: when the bar named is one of
// its own, it forgets it and the event is cleared. True when answered.
bool AnswerScrollBarRemoved(TView& owner, TScrollBarOwner& bars, TEvent& event);

class TDesignListScrollBar : public TScrollBar, public TDesignControl {
public:
    // A bar for Owner (a TScrollBarOwner): Options ofSelectable only, grow
    // mode 0, broadcasts taken.
    TDesignListScrollBar(const TRect& bounds, TView* owner);
    ~TDesignListScrollBar() override;
    void shutDown() override;

    // Record: the scroll bar's, then the owner as a peer-view reference.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(ushort aState, bool enable) override;
    void sizeLimits(TPoint& min, TPoint& max) override;

    // The bar has no dialog: F7 on it does nothing.
    void Edit() override {}
    TView* LinkedView() const override { return ListBox; }
    void Unlink() override { ListBox = nullptr; }
    // The bar's link for the rules that keep linked views together.
    void getLinks(std::vector<TView*>& links) const override;
    void unlink(TView* target) override;
    bool MayHaveLabel() const override { return false; }
    bool CheckLinks(const std::function<bool(const TView*)>& isControl) override;

    // The list box or memo the bar belongs to; null once that is gone.
    TView* ListBox = nullptr;

protected:
    explicit TDesignListScrollBar(TStream& s);

private:
    // Tells the owner that the bar goes, and forgets it.
    void leaveOwner();
};

// The scroll bar fields of From (value, range, steps, characters) copied to To.
void CopyScrollBarFields(TScrollBar& to, const TScrollBar& from);

// Conversion of a list box's or memo's Turbo Vision scroll bar (resource
// import): a bar for Owner with the source's bounds and fields, grow mode 0,
// selectable, taking broadcasts, inserted into Design at once.
TDesignListScrollBar* ConvertListScrollBar(const TScrollBar& source, TView* owner, TGroup* design);

// A new bar for Owner at Bounds, inserted into the owner's group and added
// to the selection.
TDesignListScrollBar* InsertListScrollBar(TView* owner, const TRect& bounds);

// Takes Bar (one of Owner's) out of its group and disposes it; Owner forgets
// it. Bar becomes null.
void RemoveListScrollBar(TScrollBar*& bar);

// Makes one of Owner's scroll bars what its dialog asked for: Wanted and
// missing, a new bar at Bounds; Wanted and there, moved to Bounds only when
// Moved; not Wanted, removed.
void PlaceOwnedScrollBar(TScrollBar*& bar, TView* owner, bool wanted, const TRect& bounds, bool moved);

// The owner side of the link check after a design was read: Bar must be a
// design scroll bar among the design's controls that names Owner; otherwise
// Owner forgets it (Bar becomes null).
void CheckOwnedScrollBar(TScrollBar*& bar, const TView* owner, const std::function<bool(const TView*)>& isControl);

// The scroll-bar record a list box or a memo writes for one of its bars:
// "13 "TScrollBar" "PScrollBar"" (or "TScrollBar" twice in C++), then the
// common lines with Options 0x1000, EventMask 0x0111, no help context, the
// owner's extra strings and VarName.
void WriteOwnedScrollBar(TScriptSink& out, const TScrollBar& bar, const TExtras* extras, std::string_view varName);
