// TDesignListBox: the design control for a list box (stream type 508, script
// kind 11). The generated list box gets its items at run time, so the design
// view shows sample items ("Item 1", "Item 2" ...) filling its area. Its
// vertical scroll bar, when it has one, is a TDesignListScrollBar of its own
// in the design dialog, created, moved and removed through the list box's
// Add/Edit dialog; its script record is written by the list box.
#pragma once
#include "controls/designcontrol.h"
#include "controls/listscrollbar.h"
#include "controls/recordfields.h"
#include "tv/controls/listbox.h"

class TDialog;
class TGroup;

const ushort DesignListBoxType = 508;

#pragma pack(push, 1)
struct TListBoxRecord {
    TLabelText Label;
    std::int32_t Width;     // Size.X
    std::int32_t Height;    // Size.Y
    std::int32_t Columns;   // 1 to 20
    std::uint16_t Scrollbar; // 1: the list box has a vertical scroll bar
    TShortName FieldName;
    TShortName TypeName; // "PListBox" / "TListBox"
    TShortName VarName;
    TShortName HelpCtxName;
    std::int32_t HelpCtx;
    TOptionsRecord Options;
};
#pragma pack(pop)
static_assert(sizeof(TListBoxRecord) == 207);

const ushort listBoxDefOptions = 0x1005, listBoxDefEventMask = 0x0311;

class TDesignListBox : public TListBox, public TDesignControl, public TScrollBarOwner {
public:
    // A new list box: 20 by 6, one column, no scroll bar, a new field name.
    TDesignListBox();
    // A Tools window sample in the given bounds: width and height 0 (the
    // view's size counts), one column.
    explicit TDesignListBox(const TRect& bounds);
    // Conversion of a Turbo Vision list box or list viewer (resource
    // import): its list-viewer fields and no list; its vertical scroll bar,
    // when it has one, converted into a bar of its own inserted into Design.
    TDesignListBox(const TListViewer& source, TGroup* design);
    ~TDesignListBox() override;
    void shutDown() override;

    // Record: the list box's without its items (the scroll bar as a
    // peer-view reference), the 207 record bytes and the six extra strings
    // (version 0: a 93-byte record; versions 0 to 2 no extra strings).
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    // The scroll bar stays in view when the list box is not active, as in
    // the generated dialog.
    void setState(ushort aState, bool enable) override;
    void sizeLimits(TPoint& min, TPoint& max) override;

    void Edit() override;
    void WriteScript(TScriptSink& out) override;
    bool CheckLinks(const std::function<bool(const TView*)>& isControl) override;

    // A scroll bar cut off by the rules that keep linked views together is
    // forgotten like one removed.
    void unlink(TView* target) override;
    void ScrollBarRemoved(const TScrollBar* bar) override;
    bool OwnsScrollBar(const TScrollBar* bar) const override { return bar && bar == vScrollBar; }

    // The bounds of the scroll bar: the column right of the list box (the
    // record's width and height from the origin), as tall as the list box.
    TRect ScrollBarBounds() const;
    // The sample items for the size and the columns: 2 x height x columns.
    void NewSampleList();
    // The record into the view: Options, size (within the limits; the record
    // follows), columns, the sample items, and the scroll bar: made, moved
    // (only when Moved) or removed as the record says.
    void ApplyRecord(bool moved);

    TListBoxRecord Rec{};
    TExtras Extras;
    // The focused item when the view was last drawn whole.
    int LastFocused = 0;

protected:
    explicit TDesignListBox(TStream& s);

private:
    void loadRecord(TStream& s);
    void detachScrollBar();
};

// A new "Add/Edit Listbox" dialog; its data record is a
// TDialogData<TListBoxRecord>.
TDialog* NewListBoxDialog();

// cmAddListBox: a new list box through its dialog, with its label and
// scroll bar.
void AddListBox(TGroup* design);
