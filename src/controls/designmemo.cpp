/*
 * A dialog-designer control for a multi-line text field that keeps its settings in a packed record
 * (Rec) apart from the live TMemo it draws. Each constructor ends in ResetEditor, so the editor
 * always owns a 255-byte buffer and empty text, whatever buffer size the record asks for. Edit and
 * AddMemo run the record dialog, and ApplyRecord then pushes the size and options into the view
 * and places the owned scroll bars to the right of and below the memo. The bar pointers and the
 * ScrollBars bits describe the same bars; ScrollBarRemoved, CheckLinks and ApplyRecord rebuild the
 * bits from the pointers. shutDown and the destructor detach the bars first, so that no bar keeps
 * a link back to a memo that is going away.
 */
#include "controls/designmemo.h"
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
#include "tv/stream/stream.h"

#include <algorithm>

namespace {
// The editor's buffer while designing.
const uint designBufSize = 255;
// Upper bounds used only when a loaded record's width and height are clamped.
const int maxMemoWidth = 80, maxMemoHeight = 50;

// Runs before the record is shown in a dialog, written to a script or taken from an imported memo,
// so the type and variable names suit the target language.
void normalizeNames(TMemoRecord& rec)
{
    NormalizeTypeName(rec.TypeName, "PMemo", "TMemo");
    NormalizeVarName(rec.VarName);
}

// Always forgets the pointer. A design list scroll bar whose ListBox is this memo also loses that
// back link; bars of any other type, or bars linked to another view, are only forgotten.
void detach(TScrollBar*& bar, const TView* memo)
{
    if (auto* b = dynamic_cast<TDesignListScrollBar*>(bar); b && b->ListBox == memo) b->ListBox = nullptr;
    bar = nullptr;
}
} // namespace

// The view starts as a 2 by 1 rectangle. The record's 20 by 6 size reaches the view only through
// growTo in AddMemo or ApplyRecord. Setting growMode to 0 keeps the memo from resizing with its
// owner.
TDesignMemo::TDesignMemo() : TMemo(TRect(50, 7, 52, 8), nullptr, nullptr, nullptr, designBufSize)
{
    growMode = 0;
    Rec.FieldWidth = 20;
    Rec.FieldHeight = 6;
    Rec.BufferSize = designBufSize;
    // The length field name and the text field name each get their own new name.
    Rec.LengthFieldName.set(NewFieldName());
    Rec.TextFieldName.set(NewFieldName());
    Rec.HelpCtxName.set("hcNoContext");
    Rec.Options = DefaultOptionsRecord(memoDefOptions, memoDefEventMask);
    normalizeNames(Rec);
    ResetEditor();
}

// The bounds are copied because locate takes a non-const rectangle. The zero sizes in the record
// replace the 20 by 6 set by the delegated constructor.
TDesignMemo::TDesignMemo(const TRect& bounds) : TDesignMemo()
{
    TRect r = bounds;
    locate(r);
    Rec.FieldWidth = 0;
    Rec.FieldHeight = 0;
}

TDesignMemo::TDesignMemo(const TMemo& source, TGroup* design)
    : TMemo(TRect(50, 7, 52, 8), nullptr, nullptr, nullptr, designBufSize)
{
    CopyViewFields(*this, source);
    growMode = 0;
    options |= ofVersion20;
    normalizeNames(Rec);
    Rec.HelpCtx = source.helpCtx;
    std::string name;
    // The help context's name is found in HelpCtxNames when that list exists and knows the number;
    // otherwise the name is empty.
    Rec.HelpCtxName.set(HelpCtxNames && HelpCtxNames->NameOf(source.helpCtx, name) ? name : std::string());
    // Each bar of the source becomes a design bar of its own, inserted into design and linked to
    // this memo; the ScrollBars bits are then derived from which ones exist.
    if (source.vScrollBar) vScrollBar = ConvertListScrollBar(*source.vScrollBar, this, design);
    if (source.hScrollBar) hScrollBar = ConvertListScrollBar(*source.hScrollBar, this, design);
    Rec.ScrollBars = (vScrollBar ? memoVScrollBar : 0) | (hScrollBar ? memoHScrollBar : 0);
    // The record holds at most 65535, so a source buffer of 100000 is recorded as 65535, while the
    // editor itself is still limited to 255 by ResetEditor.
    Rec.BufferSize = static_cast<std::int32_t>(std::min<uint>(source.bufSize, 65535));
    Rec.LengthFieldName.set(NewFieldName());
    Rec.TextFieldName.set(NewFieldName());
    Rec.Options = ConvertedOptionsRecord(source.options | ofVersion20, source.eventMask, memoDefOptions, memoDefEventMask);
    eventMask |= evBroadcast;
    options |= ofSelectable;
    // The imported help context lives only in Rec.HelpCtx; the design view itself has none.
    helpCtx = hcNoContext;
    ResetEditor();
}

void TDesignMemo::detachScrollBars()
{
    detach(vScrollBar, this);
    detach(hScrollBar, this);
}

// The bars are detached before the extras are freed and the base shutDown runs.
void TDesignMemo::shutDown()
{
    detachScrollBars();
    FreeExtras(Extras);
    TMemo::shutDown();
}

TDesignMemo::~TDesignMemo()
{
    detachScrollBars();
    // Removing the memo from the selection list keeps that list from holding a destroyed view.
    SelectionList.Remove(this);
}

// bufSize is the record's buffer size clamped to 0..255, so 40 gives 40, 1000 gives 255 and a
// negative value gives 0. The buffer is always 255 zero bytes with a length of 0.
void TDesignMemo::ResetEditor()
{
    const std::int32_t bufferSize = Rec.BufferSize;
    bufSize = static_cast<uint>(std::clamp<std::int32_t>(bufferSize, 0, designBufSize));
    buffer.assign(designBufSize, '\0');
    setBufLen(0);
    drawView();
}

// ---------------------------------------------------------------- scroll bars

TRect TDesignMemo::VScrollBarBounds() const
{
    // Uses the record's width and height, not the view's size; ApplyRecord copies the view's size
    // into the record before calling this. With origin (10,3) and a 20 by 6 record the bar covers
    // (30,3) to (31,9).
    const int x = origin.x + Rec.FieldWidth, y = origin.y;
    return TRect(x, y, x + 1, y + Rec.FieldHeight);
}

TRect TDesignMemo::HScrollBarBounds() const
{
    // With the same origin and size the bar covers (10,9) to (30,10).
    const int x = origin.x, y = origin.y + Rec.FieldHeight;
    return TRect(x, y, x + Rec.FieldWidth, y + 1);
}

void TDesignMemo::unlink(TView* target)
{
    // The bar is recognised before the base unlink, so the record's bit is cleared together with
    // the pointer.
    if (target && (target == vScrollBar || target == hScrollBar)) ScrollBarRemoved(static_cast<TScrollBar*>(target));
    TMemo::unlink(target);
}

void TDesignMemo::ScrollBarRemoved(const TScrollBar* bar)
{
    // A null bar is ignored. Both slots are checked, so one bar held in both slots is cleared from
    // both.
    if (!bar) return;
    if (bar == vScrollBar) {
        vScrollBar = nullptr;
        Rec.ScrollBars &= ~memoVScrollBar;
    }
    if (bar == hScrollBar) {
        hScrollBar = nullptr;
        Rec.ScrollBars &= ~memoHScrollBar;
    }
}

bool TDesignMemo::CheckLinks(const std::function<bool(const TView*)>& isControl)
{
    // The indicator is always dropped. When both checks leave the same bar in both slots, only the
    // vertical slot keeps it. The bits are then rebuilt, and the result is always true.
    indicator = nullptr;
    CheckOwnedScrollBar(vScrollBar, this, isControl);
    CheckOwnedScrollBar(hScrollBar, this, isControl);
    if (hScrollBar == vScrollBar) hScrollBar = nullptr;
    Rec.ScrollBars = static_cast<std::uint16_t>((vScrollBar ? memoVScrollBar : 0) | (hScrollBar ? memoHScrollBar : 0));
    return true;
}

// ---------------------------------------------------------------- streams

TDesignMemo::TDesignMemo(TStream& s) : TMemo(s)
{
    // The record follows the TMemo part in the same order that store writes them. Version 1 files
    // lack the ofVersion20 option, and only version 3 and later files carry extras.
    s.read(&Rec, sizeof Rec);
    if (DesignFileVersion == 1) Rec.Options.Options |= ofVersion20;
    if (DesignFileVersion >= 3) ReadExtras(s, Extras);
    Rec.LabelText.fixLength();
    for (TShortName* f : {&Rec.LengthFieldName, &Rec.TextFieldName, &Rec.TypeName, &Rec.VarName, &Rec.HelpCtxName})
        f->fixLength();
    // Copies: packed fields cannot be bound to references.
    const std::int32_t width = Rec.FieldWidth, height = Rec.FieldHeight, bufferSize = Rec.BufferSize;
    // Out-of-range numbers from a damaged file are pulled back: width 0..80, height 0..50, buffer
    // size 0..65535. The scroll bar bits are masked to the two known flags.
    Rec.FieldWidth = std::clamp<std::int32_t>(width, 0, maxMemoWidth);
    Rec.FieldHeight = std::clamp<std::int32_t>(height, 0, maxMemoHeight);
    Rec.BufferSize = std::clamp<std::int32_t>(bufferSize, 0, 0xFFFF);
    Rec.ScrollBars &= memoVScrollBar | memoHScrollBar;
    options |= ofSelectable;
    eventMask |= evBroadcast;
    // The text typed in a try is not part of the design.
    ResetEditor();
    CheckLoadedControl(this);
}

TStreamable* TDesignMemo::load(TStream& s) { return new TDesignMemo(s); }

void TDesignMemo::store(TStream& s) const
{
    // The memo's own record always names the design-time buffer.
    auto* self = const_cast<TDesignMemo*>(this);
    // store is const, so the capacity is changed through a cast and restored right after the base
    // store, which leaves the live editor's limit as it was.
    const uint capacity = bufSize;
    self->bufSize = designBufSize;
    TMemo::store(s);
    self->bufSize = capacity;
    s.write(&Rec, sizeof Rec);
    WriteExtras(s, Extras);
}

// ---------------------------------------------------------------- view

TPalette& TDesignMemo::getPalette() const
{
    // While the memo shows as selected, both palette entries map to the same colour.
    static TPalette selected("\x21\x21", 2);
    return ShowsSelected(this) ? selected : TMemo::getPalette();
}

void TDesignMemo::setState(ushort aState, bool enable)
{
    // Activation goes to TView only, followed by updateCommands, skipping TMemo's handling of that
    // state. Every other state goes through TMemo, and a selection change redraws so the selected
    // palette appears or disappears.
    if (aState == sfActive) {
        TView::setState(aState, enable);
        updateCommands();
        return;
    }
    TMemo::setState(aState, enable);
    if (aState & sfSelected) drawView();
}

void TDesignMemo::sizeLimits(TPoint& min, TPoint& max)
{
    min = {4, 1};
    max = {132, 70};
}

void TDesignMemo::handleEvent(TEvent& event)
{
    // If the event was answered as a scroll-bar-removed notice, the common design protocol is
    // skipped.
    TMemo::handleEvent(event);
    if (AnswerScrollBarRemoved(*this, *this, event)) return;
    AnswerCommonProtocol(*this, *this, Rec, &Extras, event);
}

// ---------------------------------------------------------------- script

void TDesignMemo::WriteScript(TScriptSink& out)
{
    normalizeNames(Rec);
    // The bars are named from the memo's default variable name, with "1" appended for the
    // horizontal one so the two names differ. A missing bar is written as an empty name.
    const std::string vName = vScrollBar ? DefaultVarName() : std::string();
    const std::string hName = hScrollBar ? DefaultVarName() + "1" : std::string();
    // The bars are written before the memo line, and the memo's last line refers to them by the
    // names chosen above.
    if (vScrollBar) WriteOwnedScrollBar(out, *vScrollBar, &Extras, vName);
    if (hScrollBar) WriteOwnedScrollBar(out, *hScrollBar, &Extras, hName);
    out.Line("12 \"TMemo\" " + QuoteScriptString(Rec.TypeName.get()));
    WriteCommonLines(out, *this, memoDefOptions, Rec.Options.Options, memoDefEventMask, Rec.Options.EventMask,
                     static_cast<ushort>(Rec.HelpCtx), &Extras, Rec.HelpCtxName.get(), Rec.LengthFieldName.get(),
                     Rec.VarName.get());
    out.Line("  " + QuoteScriptString(Rec.TextFieldName.get()));
    const std::int32_t bufferSize = Rec.BufferSize;
    out.Line("  " + std::to_string(bufferSize) + " " + QuoteScriptString(vName) + " " + QuoteScriptString(hName));
}

// ---------------------------------------------------------------- dialog

void TDesignMemo::ApplyRecord(bool resized)
{
    options = Rec.Options.Options | ofSelectable;
    // The record takes back the size the view accepted, so a requested width of 200 is recorded as
    // the limit of 132.
    growTo(Rec.FieldWidth, Rec.FieldHeight);
    Rec.FieldWidth = size.x;
    Rec.FieldHeight = size.y;
    // The record bit decides whether a bar should exist, and the bounds come from the size synced
    // just above. The bits are then rebuilt from the bars that really exist.
    PlaceOwnedScrollBar(vScrollBar, this, Rec.ScrollBars & memoVScrollBar, VScrollBarBounds(), resized);
    PlaceOwnedScrollBar(hScrollBar, this, Rec.ScrollBars & memoHScrollBar, HScrollBarBounds(), resized);
    Rec.ScrollBars = static_cast<std::uint16_t>((vScrollBar ? memoVScrollBar : 0) | (hScrollBar ? memoHScrollBar : 0));
    // The bars take the editor's range and steps.
    update(ufView);
}

void TDesignMemo::Edit()
{
    // The record is filled from the current size and label so the dialog shows them. The old
    // buffer size is kept so that the editor is reset only when that size changes.
    TDesignLabel* label = FindLabel(this);
    normalizeNames(Rec);
    Rec.FieldWidth = size.x;
    Rec.FieldHeight = size.y;
    Rec.LabelText.set(label ? label->Rec.Text.get() : std::string());
    const std::int32_t oldBufferSize = Rec.BufferSize;
    if (!RunRecordDialog(NewMemoDialog(), Rec, Extras)) return;
    // Compared before ApplyRecord overwrites the record's size with the view's size; the result
    // decides whether existing bars move.
    const bool resized = Rec.FieldWidth != size.x || Rec.FieldHeight != size.y;
    hide();
    if (Rec.BufferSize != oldBufferSize) ResetEditor();
    ApplyRecord(resized);
    AttachLabel(label, Rec.LabelText.get(), this);
    FinishEdit(this);
}

void AddMemo(TGroup* design)
{
    if (!design) return;
    auto* m = new TDesignMemo();
    // A cancelled dialog destroys the memo before it was ever inserted.
    if (!RunRecordDialog(NewMemoDialog(), m->Rec, m->Extras)) {
        TObject::destroy(m);
        return;
    }
    m->options = m->Rec.Options.Options | ofSelectable;
    m->growTo(m->Rec.FieldWidth, m->Rec.FieldHeight);
    m->ResetEditor();
    // One column and one line further up and left: room for the scroll bars.
    FinishAdd(design, m, TPoint{-1, -1});
    // The bars are placed only after FinishAdd has inserted and positioned the memo, so their
    // bounds follow its final origin.
    m->ApplyRecord(true);
    AddNewLabel(m, m->Rec.LabelText.get());
}
