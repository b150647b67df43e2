/*
 * Keeps a design-time long-integer input line: a live TInputLong for display and try mode, paired
 * with a packed TInputLongRecord holding what the generated control will get. The record is filled
 * with defaults for new lines, mirrored from an imported TInputLong on conversion, or read raw
 * from a stream on load, where version differences and over-long text are patched. Store writes
 * the base view, the record, the extra strings and the history peer reference in the order load
 * reads them. Events reach the base class first and then the shared design protocol, and
 * WriteScript emits the kind-7 record.
 */
#include "controls/designinputlong.h"

#include "common/language.h"
#include "common/namelist.h"
#include "common/scriptquote.h"
#include "common/strings.h"
#include "controls/commonlines.h"
#include "controls/designhistory.h"
#include "controls/inputlinekinds.h"
#include "controls/labelling.h"
#include "controls/normalizetypename.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/stream/stream.h"

#include <cstddef>

ushort InputLongDefaultWidth = 8;

namespace {
// Default record limits, symmetric around zero, so the lower one is one above the smallest int32.
const std::int32_t lowestLimit = -2147483647, highestLimit = 2147483647;

void normalizeNames(TInputLongRecord& r)
{
    NormalizeTypeName(r.TypeName, "PInputLong", "TInputLong");
    NormalizeVarName(r.VarName);
}
} // namespace

void TDesignInputLong::initRecord()
{
    // Starting from a zeroed record leaves HistoryID 0 (no history), StringWidth 0 and Flags 0 for
    // every field not set below.
    Rec = TInputLongRecord{};
    normalizeNames(Rec);
    Rec.HelpCtxName.set("hcNoContext");
    Rec.FieldName.set(NewFieldName());
    Rec.Options = DefaultOptionsRecord(inputLongDefOptions, inputLongDefEventMask);
    Rec.LowerLimit = lowestLimit;
    Rec.UpperLimit = highestLimit;
}

// The live control starts at -100..100 while the record gets the wide default limits; evBroadcast
// lets broadcast messages reach handleEvent and the common protocol.
TDesignInputLong::TDesignInputLong(const TRect& bounds, TNew) : TInputLong(bounds, fullBuffer, -100, 100, 0)
{
    eventMask |= evBroadcast;
    initRecord();
}

TDesignInputLong::TDesignInputLong(const TRect& bounds) : TDesignInputLong(bounds, TNew{})
{
    growTo(InputLongDefaultWidth, 1);
    // With StringWidth 0 the maximum length is derived from the view's current width alone.
    maxLen = MaxLenFor(0, size.x);
}

TDesignInputLong* TDesignInputLong::NewInputLong()
{
    // The view keeps its 2-column bounds; only the record's field width and maxLen take the
    // default width.
    auto* line = new TDesignInputLong(TRect(50, 7, 52, 8), TNew{});
    line->Rec.FieldWidth = InputLongDefaultWidth;
    line->maxLen = MaxLenFor(0, InputLongDefaultWidth);
    return line;
}

TDesignInputLong::TDesignInputLong(const TInputLong& source) : TDesignInputLong(source.getBounds(), TNew{})
{
    CopyViewFields(*this, source);
    data = source.data;
    maxLen = source.maxLen;
    ilOptions = source.ilOptions;
    lLim = source.lLim;
    uLim = source.uLim;
    options |= ofVersion20;
    // The record mirrors the source; it keeps the source's help context while the live view is set
    // to hcNoContext below.
    Rec.StringWidth = source.maxLen;
    Rec.FieldWidth = size.x;
    Rec.LowerLimit = source.lLim;
    Rec.UpperLimit = source.uLim;
    Rec.Flags = source.ilOptions;
    Rec.HelpCtx = source.helpCtx;
    std::string name;
    // The help context name is empty when there is no name list or the value has no name in it.
    Rec.HelpCtxName.set(HelpCtxNames && HelpCtxNames->NameOf(source.helpCtx, name) ? name : std::string());
    Rec.Options = ConvertedOptionsRecord(source.options, source.eventMask, inputLongDefOptions, inputLongDefEventMask);
    eventMask |= evBroadcast;
    options |= ofSelectable;
    helpCtx = hcNoContext;
}

// Dropping the control from the selection list keeps that list free of a destroyed view.
TDesignInputLong::~TDesignInputLong() { SelectionList.Remove(this); }

// cmQuit passes whatever the text holds, so the design can always close; other commands use the
// base check.
bool TDesignInputLong::valid(ushort command) { return command == cmQuit || TInputLong::valid(command); }

// ---------------------------------------------------------------- streams

TDesignInputLong::TDesignInputLong(TStream& s) : TInputLong(s)
{
    s.read(&Rec, sizeof Rec);
    // Version 1 records lack ofVersion20 in their options, so it is added; extra strings exist
    // only from version 3.
    if (DesignFileVersion == 1) Rec.Options.Options |= ofVersion20;
    if (DesignFileVersion >= 3) ReadExtras(s, Extras);
    // The history peer reference is read to keep the stream in step, and the empty callback
    // discards it.
    s.getPeerRef([](TStreamable*) {});
    // The raw bytes came from the file, so each string is fixed to a valid length before use.
    for (TShortName* f : {&Rec.FieldName, &Rec.TypeName, &Rec.VarName, &Rec.HelpCtxName}) f->fixLength();
    Rec.LabelText.fixLength();
    CheckLoadedWidths(Rec);
    maxLen = MaxLenFor(Rec.StringWidth, Rec.FieldWidth);
    // The text is cut to the recomputed maxLen; for example, 10 characters with a maxLen of 6 keep
    // the first 6.
    if (static_cast<int>(data.size()) > maxLen) data.resize(static_cast<std::size_t>(maxLen));
    CheckLoadedControl(this);
}

TStreamable* TDesignInputLong::load(TStream& s) { return new TDesignInputLong(s); }

void TDesignInputLong::store(TStream& s) const
{
    {
        // The guard lives only while the base class writes its part; the block closes before the
        // record follows.
        TFullBuffer full(*this);
        TInputLong::store(s);
    }
    s.write(&Rec, sizeof Rec);
    WriteExtras(s, Extras);
    // FindHistory takes a non-const view, hence the cast.
    s.putPeerRef(FindHistory(const_cast<TDesignInputLong*>(this)));
}

// ---------------------------------------------------------------- view

TPalette& TDesignInputLong::getPalette() const
{
    static TPalette selected("\x21\x21\x21\x21", 4);
    // While the control is shown selected, a fixed four-entry palette replaces the base one;
    // because it is static, the returned reference stays valid.
    return ShowsSelected(this) ? selected : TInputLong::getPalette();
}

void TDesignInputLong::sizeLimits(TPoint& min, TPoint& max)
{
    // One line high, with a width from minLineWidth to 132.
    min = {minLineWidth, 1};
    max = {132, 1};
}

void TDesignInputLong::handleEvent(TEvent& event)
{
    TInputLong::handleEvent(event);
    // The base handles try-mode input first; the common protocol then answers design messages.
    AnswerCommonProtocol(*this, *this, Rec, &Extras, event);
}

// ---------------------------------------------------------------- script

void TDesignInputLong::WriteScript(TScriptSink& out)
{
    normalizeNames(Rec);
    out.Line("7  \"TInputLong\"  " + QuoteScriptString(Rec.TypeName.get()));
    WriteCommonLines(out, *this, inputLongDefOptions, Rec.Options.Options, inputLongDefEventMask,
                     Rec.Options.EventMask, static_cast<ushort>(Rec.HelpCtx), &Extras, Rec.HelpCtxName.get(),
                     Rec.FieldName.get(), Rec.VarName.get());
    const std::uint16_t flags = Rec.Flags;
    // The length and limits come from the live view and the flags from the record; for maxLen 6,
    // limits -100 and 100 and flags 0, the quoted label is followed by 6 -100  100 0.
    out.Line("  " + QuoteScriptString(StripTildes(LabelTextOf(this))) + " " + std::to_string(maxLen) + " " +
             std::to_string(lLim) + "  " + std::to_string(uLim) + " " + std::to_string(flags));
    WriteHistoryScript(out, this, Extras, Rec.VarName.get());
}
