/*
 * Implements the design text input line: a TInputLine plus its TInputLineRecord and extra strings.
 * Every constructor passes through the tagged one, which sets evBroadcast and a fresh record.
 * Loading reads the record layout of DesignFileVersion, turns a foreign validator into a design
 * validator and recomputes maxLen from the record's widths; storing writes the full record, the
 * extras and the history as a peer reference. The record's ValidatorKind is kept in step with the
 * validator actually held.
 */
#include "controls/designinputline.h"

#include "common/language.h"
#include "common/namelist.h"
#include "common/scriptquote.h"
#include "controls/commonlines.h"
#include "controls/designhistory.h"
#include "controls/inputlinekinds.h"
#include "controls/normalizetypename.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/stream/stream.h"

#include <algorithm>
#include <cstddef>

// New input lines take this width.
ushort InputLineDefaultWidth = 12;

namespace {
void normalizeNames(TInputLineRecord& r)
{
    NormalizeTypeName(r.TypeName, "PInputLine", "TInputLine");
    NormalizeVarName(r.VarName);
}
} // namespace

void TDesignInputLine::initRecord()
{
    // The whole record is reset before names and defaults are set.
    Rec = TInputLineRecord{};
    normalizeNames(Rec);
    Rec.HelpCtxName.set("hcNoContext");
    Rec.FieldName.set(NewFieldName());
    Rec.Options = DefaultOptionsRecord(inputLineDefOptions, inputLineDefEventMask);
}

TDesignInputLine::TDesignInputLine(const TRect& bounds, TNew) : TInputLine(bounds, fullBuffer)
{
    eventMask |= evBroadcast;
    initRecord();
}

TDesignInputLine::TDesignInputLine(const TRect& bounds) : TDesignInputLine(bounds, TNew{})
{
    growTo(InputLineDefaultWidth, 1);
    // A string width of 0 makes maxLen follow the field width.
    maxLen = MaxLenFor(0, size.x);
}

TDesignInputLine* TDesignInputLine::NewInputLine()
{
    // The width lives only in the record until the dialog applies it.
    auto* line = new TDesignInputLine(TRect(50, 7, 52, 8), TNew{});
    line->Rec.FieldWidth = InputLineDefaultWidth;
    line->maxLen = MaxLenFor(0, InputLineDefaultWidth);
    // A new line holds no validator, so the validator button starts disabled.
    TView::disableCommand(cmEditValidator);
    return line;
}

TDesignInputLine::TDesignInputLine(const TInputLine& source) : TDesignInputLine(source.getBounds(), TNew{})
{
    CopyViewFields(*this, source);
    data = source.data;
    maxLen = source.maxLen;
    options |= ofVersion20;
    Rec.StringWidth = source.maxLen;
    Rec.FieldWidth = size.x;
    Rec.HelpCtx = source.helpCtx;
    std::string name;
    // The help context name stays empty when there is no name list or no name for the number.
    Rec.HelpCtxName.set(HelpCtxNames && HelpCtxNames->NameOf(source.helpCtx, name) ? name : std::string());
    Rec.Options = ConvertedOptionsRecord(source.options, source.eventMask, inputLineDefOptions, inputLineDefEventMask);
    setValidator(DesignValidatorFrom(source.getValidator()));
    matchValidatorKind();
    if (getValidator()) TView::enableCommand(cmEditValidator);
    eventMask |= evBroadcast;
    options |= ofSelectable;
    // The number stays in the record; the view itself carries none.
    helpCtx = hcNoContext;
}

TDesignInputLine::~TDesignInputLine() { SelectionList.Remove(this); }

void TDesignInputLine::matchValidatorKind() { Rec.ValidatorKind = ValidatorChoice(getValidator()); }

// ---------------------------------------------------------------- streams

TDesignInputLine::TDesignInputLine(TStream& s) : TInputLine(s)
{
    switch (DesignFileVersion) {
    case 0: {
        // String width, field width, history ID, FieldName, HelpCtxName,
        // HelpCtx, TypeName.
        auto* r = reinterpret_cast<unsigned char*>(&Rec);
        // One block from StringWidth up to VarName; this relies on the packed field order.
        s.read(r + offsetof(TInputLineRecord, StringWidth),
               offsetof(TInputLineRecord, VarName) - offsetof(TInputLineRecord, StringWidth));
        Rec.VarName.set(DefaultVarName());
        Rec.Options = DefaultOptionsRecord(inputLineDefOptions, inputLineDefEventMask);
        break;
    }
    case 1:
        // Version 1 stops before ValidatorKind, which matchValidatorKind fills in later.
        s.read(&Rec, offsetof(TInputLineRecord, ValidatorKind));
        s.read(&Rec.Options, sizeof Rec.Options);
        Rec.Options.Options |= ofVersion20;
        break;
    default:
        // Version 2 has the full record; extra strings exist only from version 3.
        s.read(&Rec, sizeof Rec);
        if (DesignFileVersion >= 3) ReadExtras(s, Extras);
        break;
    }
    // The history is always found through cmFindHistory; its reference only
    // completes the record.
    s.getPeerRef([](TStreamable*) {});
    for (TShortName* f : {&Rec.FieldName, &Rec.HelpCtxName, &Rec.TypeName, &Rec.VarName}) f->fixLength();
    Rec.LabelText.fixLength();
    CheckLoadedWidths(Rec);
    // A validator of a kind the designer does not describe is converted or dropped.
    if (getValidator() && !dynamic_cast<TDesignValidator*>(getValidator()))
        setValidator(DesignValidatorFrom(getValidator()));
    matchValidatorKind();
    // maxLen is recomputed from the record rather than trusted from the stream.
    maxLen = MaxLenFor(Rec.StringWidth, Rec.FieldWidth);
    // For example, 20 characters with maxLen 10 are cut to 10.
    if (static_cast<int>(data.size()) > maxLen) data.resize(static_cast<std::size_t>(maxLen));
    CheckLoadedControl(this);
}

TStreamable* TDesignInputLine::load(TStream& s) { return new TDesignInputLine(s); }

void TDesignInputLine::store(TStream& s) const
{
    {
        // full lasts only through TInputLine::store, not through the record writes below.
        TFullBuffer full(*this);
        TInputLine::store(s);
    }
    s.write(&Rec, sizeof Rec);
    WriteExtras(s, Extras);
    // FindHistory takes a non-const view, hence the const_cast; a line with no history writes a
    // null reference.
    s.putPeerRef(FindHistory(const_cast<TDesignInputLine*>(this)));
}

// ---------------------------------------------------------------- view

TPalette& TDesignInputLine::getPalette() const
{
    static TPalette selected("\x21\x21\x21\x21", 4);
    return ShowsSelected(this) ? selected : TInputLine::getPalette();
}

void TDesignInputLine::sizeLimits(TPoint& min, TPoint& max)
{
    // Width ranges from minLineWidth to 132; height is always 1.
    min = {minLineWidth, 1};
    max = {132, 1};
}

void TDesignInputLine::handleEvent(TEvent& event)
{
    TInputLine::handleEvent(event);
    AnswerCommonProtocol(*this, *this, Rec, &Extras, event);
}

// ---------------------------------------------------------------- script

void TDesignInputLine::WriteScript(TScriptSink& out)
{
    // Normalizing changes the stored record, not only the script.
    normalizeNames(Rec);
    out.Line("4  \"TInputLine\"  " + QuoteScriptString(Rec.TypeName.get()));
    WriteCommonLines(out, *this, inputLineDefOptions, Rec.Options.Options, inputLineDefEventMask,
                     Rec.Options.EventMask, static_cast<ushort>(Rec.HelpCtx), &Extras, Rec.HelpCtxName.get(),
                     Rec.FieldName.get(), Rec.VarName.get());
    // The line holds maxLen, not the record's string width.
    out.Line("  " + std::to_string(maxLen));
    auto* validator = dynamic_cast<const TDesignValidator*>(getValidator());
    // Validator lines are written only for Pascal; otherwise the line -1 "" is written.
    if (TargetLanguagePascal && validator)
        validator->WriteScriptLines(out);
    else
        out.Line("  -1 \"\"");
    // The history's record is written inside this line's record.
    WriteHistoryScript(out, this, Extras, Rec.VarName.get());
}
