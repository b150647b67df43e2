/*
 * Keeps a design-time list box: a live TListBox filled with generated sample items, a packed
 * record of what the generated control will get, and optionally a vertical scroll bar of its own
 * that it places, moves and forgets. New and edited list boxes go through the Add/Edit dialog,
 * after which ApplyRecord turns the record into size, columns, samples and scroll bar. Store
 * writes the base list box without its items, then the record and extra strings; load reads
 * versions 0 to 3, clamps the record and rebuilds the samples. Both sides of the scroll bar link
 * are cleared on detach, unlink or removal, so neither keeps a pointer to a view that is gone.
 */
#include "controls/designlistbox.h"
#include "common/namelist.h"

#include "common/language.h"
#include "common/scriptquote.h"
#include "controls/commonlines.h"
#include "controls/controldialog.h"
#include "controls/designlabel.h"
#include "controls/labelling.h"
#include "controls/normalizetypename.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/collections/stringcollection.h"
#include "tv/stream/stream.h"
#include "tv/views/group.h"

#include <algorithm>

namespace {
// These bounds clamp records read from a stream and the view's column count.
const int maxListWidth = 80, maxListHeight = 50, maxListColumns = 20;

void normalizeNames(TListBoxRecord& rec)
{
    NormalizeTypeName(rec.TypeName, "PListBox", "TListBox");
    NormalizeVarName(rec.VarName);
}
} // namespace

// The record says 20 by 6, but the view stays 2 by 1 until the record is applied, so its samples
// are 2 items.
TDesignListBox::TDesignListBox() : TListBox(TRect(50, 7, 52, 8), 1, nullptr)
{
    eventMask |= evBroadcast;
    Rec.Width = 20;
    Rec.Height = 6;
    Rec.Columns = 1;
    Rec.FieldName.set(NewFieldName());
    Rec.HelpCtxName.set("hcNoContext");
    Rec.Options = DefaultOptionsRecord(listBoxDefOptions, listBoxDefEventMask);
    normalizeNames(Rec);
    NewSampleList();
}

TDesignListBox::TDesignListBox(const TRect& bounds) : TDesignListBox()
{
    TRect r = bounds;
    locate(r);
    // A size of 0 in the record means the view's own size counts; the samples are rebuilt for the
    // located bounds, so a height of 4 gives 8 items.
    Rec.Width = 0;
    Rec.Height = 0;
    NewSampleList();
}

TDesignListBox::TDesignListBox(const TListViewer& source, TGroup* design) : TListBox(TRect(50, 7, 52, 8), 1, nullptr)
{
    CopyViewFields(*this, source);
    numCols = source.numCols;
    topItem = source.topItem;
    focused = source.focused;
    // The list comes from NewSampleList below, so range starts at 0 and the horizontal bar is
    // dropped.
    range = 0;
    hScrollBar = nullptr;
    vScrollBar = source.vScrollBar ? ConvertListScrollBar(*source.vScrollBar, this, design) : nullptr;
    options |= ofVersion20;
    normalizeNames(Rec);
    Rec.HelpCtx = source.helpCtx;
    std::string name;
    Rec.HelpCtxName.set(HelpCtxNames && HelpCtxNames->NameOf(source.helpCtx, name) ? name : std::string());
    Rec.FieldName.set(NewFieldName());
    Rec.Columns = source.numCols;
    Rec.Scrollbar = vScrollBar ? 1 : 0;
    Rec.Options = ConvertedOptionsRecord(source.options, source.eventMask, listBoxDefOptions, listBoxDefEventMask);
    eventMask |= evBroadcast;
    options |= ofSelectable;
    helpCtx = hcNoContext;
    NewSampleList();
}

void TDesignListBox::detachScrollBar()
{
    // The bar's back-pointer is cleared only when it still names this list box; the list box
    // forgets the bar either way.
    if (auto* bar = dynamic_cast<TDesignListScrollBar*>(vScrollBar); bar && bar->ListBox == this)
        bar->ListBox = nullptr;
    vScrollBar = nullptr;
}

void TDesignListBox::shutDown()
{
    detachScrollBar();
    // The sample list and extra strings are released before the base shutdown.
    newList(nullptr);
    FreeExtras(Extras);
    TListBox::shutDown();
}

TDesignListBox::~TDesignListBox()
{
    detachScrollBar();
    SelectionList.Remove(this);
}

void TDesignListBox::NewSampleList()
{
    // The count is 2 x height x columns, with a negative height taken as 0 and columns at least 1;
    // 6 lines by 2 columns gives 24 items.
    const int n = 2 * std::max(size.y, 0) * std::max<int>(numCols, 1);
    auto* list = new TStringCollection(n, 5);
    for (int k = 1; k <= n; ++k)
        list->atInsert(k - 1, TStringCollection::newStr(("Item " + std::to_string(k)).c_str()));
    newList(list);
    // The list box is marked as owning the generated collection.
    ownsList = true;
}

// ---------------------------------------------------------------- scroll bar

TRect TDesignListBox::ScrollBarBounds() const
{
    // This uses the record's width and height, not the view's: origin (10,3), width 20 and height
    // 6 give (30,3)-(31,9).
    const int x = origin.x + Rec.Width, y = origin.y;
    return TRect(x, y, x + 1, y + Rec.Height);
}

void TDesignListBox::unlink(TView* target)
{
    // A bar cut off here is forgotten first, so the record no longer claims it.
    if (target && target == vScrollBar) ScrollBarRemoved(vScrollBar);
    TListBox::unlink(target);
}

void TDesignListBox::ScrollBarRemoved(const TScrollBar* bar)
{
    // Any other bar, or null, leaves the list box as it is.
    if (!bar || bar != vScrollBar) return;
    vScrollBar = nullptr;
    Rec.Scrollbar = 0;
}

bool TDesignListBox::CheckLinks(const std::function<bool(const TView*)>& isControl)
{
    // The horizontal link is always dropped; CheckOwnedScrollBar may clear vScrollBar, the record
    // follows, and the result is always true.
    hScrollBar = nullptr;
    CheckOwnedScrollBar(vScrollBar, this, isControl);
    Rec.Scrollbar = vScrollBar ? 1 : 0;
    return true;
}

// ---------------------------------------------------------------- streams

TDesignListBox::TDesignListBox(TStream& s) : TListBox(s)
{
    loadRecord(s);
    // The raw stream value drives the view, so it is clamped to 1..20 like the record.
    numCols = static_cast<short>(std::clamp<int>(numCols, 1, maxListColumns));
    options |= ofSelectable;
    CheckLoadedControl(this);
    // Store wrote no items, so the samples are rebuilt; setting LastFocused to match keeps the
    // first event from redrawing needlessly.
    NewSampleList();
    LastFocused = focused;
}

void TDesignListBox::loadRecord(TStream& s)
{
    if (DesignFileVersion == 0) {
        // Version 0 skips one byte and then reads fields one by one, height before width; it has
        // no label, variable name or options, so default options apply.
        s.readByte();
        Rec.Height = s.readLong();
        Rec.Width = s.readLong();
        Rec.Columns = s.readLong();
        Rec.Scrollbar = s.readWord();
        s.read(&Rec.FieldName, sizeof Rec.FieldName);
        s.read(&Rec.HelpCtxName, sizeof Rec.HelpCtxName);
        Rec.HelpCtx = s.readLong();
        s.read(&Rec.TypeName, sizeof Rec.TypeName);
        Rec.Options = DefaultOptionsRecord(listBoxDefOptions, listBoxDefEventMask);
    } else {
        s.read(&Rec, sizeof Rec);
        // Version 1 records lack ofVersion20; extra strings exist only from version 3.
        if (DesignFileVersion == 1) Rec.Options.Options |= ofVersion20;
        if (DesignFileVersion >= 3) ReadExtras(s, Extras);
    }
    Rec.Label.fixLength();
    for (TShortName* f : {&Rec.FieldName, &Rec.TypeName, &Rec.VarName, &Rec.HelpCtxName}) f->fixLength();
    // Version 0 has no variable name, so the names are normalized to fill it.
    if (DesignFileVersion == 0) normalizeNames(Rec);
    // Copies: packed fields cannot be bound to references.
    const std::int32_t width = Rec.Width, height = Rec.Height, columns = Rec.Columns;
    // A stored width of 120 becomes 80, for example, and a column count of 0 becomes 1.
    Rec.Width = std::clamp<std::int32_t>(width, 0, maxListWidth);
    Rec.Height = std::clamp<std::int32_t>(height, 0, maxListHeight);
    Rec.Columns = std::clamp<std::int32_t>(columns, 1, maxListColumns);
}

TStreamable* TDesignListBox::load(TStream& s) { return new TDesignListBox(s); }

void TDesignListBox::store(TStream& s) const
{
    // The sample items are not part of the design.
    auto* self = const_cast<TDesignListBox*>(this);
    // The items are hidden from the base store and restored after, so the samples never reach the
    // stream.
    TCollection* samples = self->items;
    self->items = nullptr;
    TListBox::store(s);
    self->items = samples;
    s.write(&Rec, sizeof Rec);
    WriteExtras(s, Extras);
}

// ---------------------------------------------------------------- view

TPalette& TDesignListBox::getPalette() const
{
    static TPalette selected("\x21\x21\x21\x21\x21", 5);
    return ShowsSelected(this) ? selected : TListBox::getPalette();
}

void TDesignListBox::setState(ushort aState, bool enable)
{
    // This skips the list viewer's own setState and redraws on any change of selection, activity
    // or visibility.
    TView::setState(aState, enable);
    if (aState & (sfSelected | sfActive | sfVisible)) drawView();
}

void TDesignListBox::sizeLimits(TPoint& min, TPoint& max)
{
    min = {4, 2};
    max = {132, 70};
}

void TDesignListBox::handleEvent(TEvent& event)
{
    // For non-message events, a change of focused item since the last draw redraws the whole view.
    TListBox::handleEvent(event);
    if (!(event.what & evMessage)) {
        // Keys and the mouse of try mode move the focused item.
        if (focused != LastFocused) {
            drawView();
            LastFocused = focused;
        }
        return;
    }
    // A handled scroll bar removal ends the handling; other messages go to the common protocol.
    if (AnswerScrollBarRemoved(*this, *this, event)) return;
    AnswerCommonProtocol(*this, *this, Rec, &Extras, event);
}

// ---------------------------------------------------------------- script

void TDesignListBox::WriteScript(TScriptSink& out)
{
    // The scroll bar's record comes first, named with the default variable name that the list
    // box's last line refers to.
    if (vScrollBar) WriteOwnedScrollBar(out, *vScrollBar, &Extras, DefaultVarName());
    normalizeNames(Rec);
    // The head shares its line with the first common line.
    out.Write("11 \"TListBox\"  " + QuoteScriptString(Rec.TypeName.get()));
    WriteCommonLines(out, *this, listBoxDefOptions, Rec.Options.Options, listBoxDefEventMask, Rec.Options.EventMask,
                     static_cast<ushort>(Rec.HelpCtx), &Extras, Rec.HelpCtxName.get(), Rec.FieldName.get(),
                     Rec.VarName.get());
    const std::int32_t columns = Rec.Columns;
    // For example, 2 columns with a bar give 2 and the quoted default name; without a bar, an
    // empty quoted string follows the column count.
    out.Line("  " + std::to_string(columns) + " " + (vScrollBar ? QuoteScriptString(DefaultVarName()) : "\"\""));
}

// ---------------------------------------------------------------- dialog

void TDesignListBox::ApplyRecord(bool moved)
{
    // ofSelectable is always added for the design view.
    options = Rec.Options.Options | ofSelectable;
    // The size keeps within the list box's limits; the record follows it.
    growTo(Rec.Width, Rec.Height);
    // growTo keeps within sizeLimits, so a record width of 200 becomes 132 both here and in the
    // record.
    Rec.Width = size.x;
    Rec.Height = size.y;
    const std::int32_t columns = Rec.Columns; // a copy: packed fields cannot bind to references
    // maxListColumns caps the view's columns even if the record holds more.
    numCols = static_cast<short>(std::clamp<int>(columns, 1, maxListColumns));
    // Focus restarts at item 0 with fresh samples for the new size and columns.
    LastFocused = 0;
    NewSampleList();
    PlaceOwnedScrollBar(vScrollBar, this, Rec.Scrollbar == 1, ScrollBarBounds(), moved);
    if (vScrollBar) {
        // The page step is one less than the height; setRange passes the current range on to the
        // bar.
        vScrollBar->setStep(Rec.Height - 1, 1);
        setRange(range);
    }
    Rec.Scrollbar = vScrollBar ? 1 : 0;
}

void TDesignListBox::Edit()
{
    TDesignLabel* label = FindLabel(this);
    normalizeNames(Rec);
    Rec.Width = size.x;
    Rec.Height = size.y;
    Rec.Label.set(label ? label->Rec.Text.get() : std::string());
    if (!RunRecordDialog(NewListBoxDialog(), Rec, Extras)) return;
    // The comparison is made before ApplyRecord changes the size.
    const bool moved = Rec.Width != size.x || Rec.Height != size.y;
    hide();
    ApplyRecord(moved);
    // AttachLabel gets the label found before the dialog, or null if there was none, together with
    // the dialog's label text.
    AttachLabel(label, Rec.Label.get(), this);
    FinishEdit(this);
}

void AddListBox(TGroup* design)
{
    if (!design) return;
    auto* b = new TDesignListBox();
    // The list box was never inserted, so a cancelled dialog destroys it.
    if (!RunRecordDialog(NewListBoxDialog(), b->Rec, b->Extras)) {
        TObject::destroy(b);
        return;
    }
    b->options = b->Rec.Options.Options | ofSelectable;
    // Options and size are set before FinishAdd, so placement uses the final size.
    b->growTo(b->Rec.Width, b->Rec.Height);
    // One column and one line further up and left: room for the scroll bar.
    FinishAdd(design, b, TPoint{-1, -1});
    // The record is applied after placement, so the scroll bar is put at the list box's final
    // position.
    b->ApplyRecord(true);
    AddNewLabel(b, b->Rec.Label.get());
    // An active list box shows its scroll bar.
    if (design->state & sfActive) b->setState(sfActive, true);
}
