/*
 * A dialog-designer control for a stand-alone scroll bar. Its orientation is never stored:
 * Vertical reads it from a width of 1, and sizeLimits keeps the thickness at 1, so the orientation
 * chosen at creation lasts. The record holds a length along that orientation plus names, help
 * context and options. Edit and AddScrollBar run the record dialog, then ApplyRecord grows the
 * view to that length. The stream constructor reads the record after the TScrollBar part and
 * repairs out-of-range values.
 */
#include "controls/designscrollbar.h"

#include "common/language.h"
#include "common/literalinput.h"
#include "common/namelist.h"
#include "common/scriptquote.h"
#include "controls/commonlines.h"
#include "controls/controldialog.h"
#include "controls/designlabel.h"
#include "controls/dialogparts.h"
#include "controls/labelling.h"
#include "controls/listscrollbar.h"
#include "controls/normalizetypename.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/stream/stream.h"
#include "tv/views/dialog.h"

#include <algorithm>

namespace {
const int maxBarLength = 80;

void normalizeNames(TScrollBarRecord& rec)
{
    // Fits the type and variable names to the target language before the record is shown, written
    // or converted.
    NormalizeTypeName(rec.TypeName, "PScrollBar", "TScrollBar");
    NormalizeVarName(rec.VarName);
}
} // namespace

TDesignScrollBar::TDesignScrollBar(const TRect& bounds) : TScrollBar(bounds)
{
    growMode = 0;
    eventMask |= evBroadcast;
    options |= ofSelectable;
    Rec.HelpCtxName.set("hcNoContext");
    Rec.Options = DefaultOptionsRecord(scrollBarDefOptions, scrollBarDefEventMask);
    normalizeNames(Rec);
    // BarLength stays 0 from the record's initializer, so the view's size is what counts until a
    // dialog sets a length.
    setRange(0, 100);
}

TDesignScrollBar::TDesignScrollBar(bool vertical)
    : TDesignScrollBar(vertical ? TRect(50, 7, 51, 15) : TRect(50, 7, 52, 8))
{
    Rec.BarLength = 6;
}

TDesignScrollBar::TDesignScrollBar(const TScrollBar& source) : TScrollBar(source.getBounds())
{
    CopyViewFields(*this, source);
    CopyScrollBarFields(*this, source);
    options |= ofVersion20;
    Rec.HelpCtx = source.helpCtx;
    std::string name;
    Rec.HelpCtxName.set(HelpCtxNames && HelpCtxNames->NameOf(source.helpCtx, name) ? name : std::string());
    Rec.Options = ConvertedOptionsRecord(source.options, source.eventMask, scrollBarDefOptions, scrollBarDefEventMask);
    normalizeNames(Rec);
    eventMask |= evBroadcast;
    options |= ofSelectable;
    helpCtx = hcNoContext;
}

TDesignScrollBar::~TDesignScrollBar() { SelectionList.Remove(this); }

void TDesignScrollBar::ApplyRecord()
{
    // Only the length changes, so a vertical bar with length 10 becomes 1 by 10.
    if (Vertical())
        growTo(1, Rec.BarLength);
    else
        growTo(Rec.BarLength, 1);
    options = Rec.Options.Options | ofSelectable;
}

// ---------------------------------------------------------------- streams

TDesignScrollBar::TDesignScrollBar(TStream& s) : TScrollBar(s)
{
    s.read(&Rec, sizeof Rec);
    if (DesignFileVersion == 1) Rec.Options.Options |= ofVersion20;
    if (DesignFileVersion >= 3) ReadExtras(s, Extras);
    Rec.LabelText.fixLength();
    for (TShortName* f : {&Rec.TypeName, &Rec.VarName, &Rec.HelpCtxName}) f->fixLength();
    // Copies: packed fields cannot be bound to references.
    const std::int32_t length = Rec.BarLength;
    // Repairs a damaged record: the length is clamped to 0..80, maxVal is raised to at least
    // minVal, and value is kept within the range. For example, minimum 10, maximum 5 and value 20
    // become maximum 10 and value 10.
    Rec.BarLength = std::clamp<std::int32_t>(length, 0, maxBarLength);
    maxVal = std::max(maxVal, minVal);
    value = std::clamp(value, minVal, maxVal);
    options |= ofSelectable;
    CheckLoadedControl(this);
}

TStreamable* TDesignScrollBar::load(TStream& s) { return new TDesignScrollBar(s); }

void TDesignScrollBar::store(TStream& s) const
{
    TScrollBar::store(s);
    s.write(&Rec, sizeof Rec);
    WriteExtras(s, Extras);
}

// ---------------------------------------------------------------- view

TPalette& TDesignScrollBar::getPalette() const
{
    static TPalette selected("\x21\x21\x21", 3);
    return ShowsSelected(this) ? selected : TScrollBar::getPalette();
}

void TDesignScrollBar::sizeLimits(TPoint& min, TPoint& max)
{
    // The minimum and maximum width are both 1 for a vertical bar, and at least 4 for a horizontal
    // one, so no resize can change what Vertical reports.
    if (Vertical()) {
        min = {1, 4};
        max = {1, 70};
    } else {
        min = {4, 1};
        max = {132, 1};
    }
}

void TDesignScrollBar::handleEvent(TEvent& event)
{
    TScrollBar::handleEvent(event);
    AnswerCommonProtocol(*this, *this, Rec, &Extras, event);
}

// ---------------------------------------------------------------- script

void TDesignScrollBar::WriteScript(TScriptSink& out)
{
    normalizeNames(Rec);
    out.Line("13 \"TScrollBar\"  " + QuoteScriptString(Rec.TypeName.get()));
    // An empty string goes where other controls pass a data field name.
    WriteCommonLines(out, *this, scrollBarDefOptions, Rec.Options.Options, scrollBarDefEventMask,
                     Rec.Options.EventMask, static_cast<ushort>(Rec.HelpCtx), &Extras, Rec.HelpCtxName.get(), "",
                     Rec.VarName.get());
}

// ---------------------------------------------------------------- dialog

TDialog* NewScrollBarDialog()
{
    auto* d = new TDialog(TRect(16, 1, 65, 19), "Add/Edit Scrollbar");
    AddField(d, new TLiteralInputLine(TRect(3, 2, 46, 3), 80), hcLabelField, "~L~abel", TRect(3, 1, 9, 2));
    AddField(d, new TInputLong(TRect(6, 5, 32, 6), 6, 4, maxBarLength, 0), hcNoContext, "~S~crollbar Length",
             TRect(6, 4, 23, 5));
    AddField(d, new TInputLine(TRect(6, 7, 32, 8), 24), hcTypeNameField, TypeNameLabel(), TRect(6, 6, 19, 7));
    AddField(d, new TInputLine(TRect(6, 9, 32, 10), 24), hcVarNameField, "~V~ariable Name", TRect(6, 8, 20, 9));
    auto* helpName =
        AddField(d, new TInputLine(TRect(6, 11, 32, 12), 24), hcHelpCtxField, "Help ~C~ontext", TRect(6, 10, 19, 11));
    AddNumberWithPicker(d, helpName, TRect(33, 11, 40, 12), hcHelpCtxField, TPoint{40, 11}, HelpCtxNames,
                        TRect(32, 10, 38, 11), ilBlankEqZero, "Valu~e~");
    AddOptionsAndExtra(d, TRect(2, 14, 13, 16), TRect(13, 14, 24, 16), scrollBarDefOptions, scrollBarDefEventMask);
    AddOkCancel(d, TRect(24, 14, 35, 16), TRect(35, 14, 46, 16));
    d->selectNext(false);
    return d;
}

void TDesignScrollBar::Edit()
{
    TDesignLabel* label = FindLabel(this);
    normalizeNames(Rec);
    // The dialog starts with the current length along the bar's orientation.
    Rec.BarLength = Vertical() ? size.y : size.x;
    Rec.LabelText.set(label ? label->Rec.Text.get() : std::string());
    if (!RunRecordDialog(NewScrollBarDialog(), Rec, Extras)) return;
    hide();
    ApplyRecord();
    AttachLabel(label, Rec.LabelText.get(), this);
    FinishEdit(this);
}

void AddScrollBar(TGroup* design, bool vertical)
{
    if (!design) return;
    auto* bar = new TDesignScrollBar(vertical);
    if (!RunRecordDialog(NewScrollBarDialog(), bar->Rec, bar->Extras)) {
        TObject::destroy(bar);
        return;
    }
    // Unlike the memo, the bar takes its length before FinishAdd inserts it; a cancelled dialog
    // destroys it before insertion.
    bar->ApplyRecord();
    FinishAdd(design, bar);
    AddNewLabel(bar, bar->Rec.LabelText.get());
}
