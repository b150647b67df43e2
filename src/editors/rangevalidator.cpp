// The design range validator and its "Add/Edit Range Validator" dialog.
#include "editors/designvalidators.h"

#include "common/scriptquote.h"
#include "common/scriptsink.h"
#include "editors/validatordialog.h"
#include "runtime/inputlong.h"
#include "tv/controls/button.h"
#include "tv/controls/label.h"
#include "tv/controls/radiobuttons.h"
#include "tv/controls/sitem.h"
#include "tv/stream/stream.h"
#include "tv/views/dialog.h"

namespace {
const char* const rangeTypeName = "PRangeValidator";
// The limits offered in both fields; a new validator starts with this whole range.
const std::int32_t lowestLimit = -2147483647, highestLimit = 2147483647;
// Transfer methods as radio-button indexes: item 0 is By LongInt, item 1 By String.
const std::uint16_t byLongInt = 0, byString = 1;
} // namespace

// Data order is minimum, maximum, transfer method, type name; the record must match that order and
// total size or the dialog is not run.
TDialog* NewRangeValidatorDialog()
{
    auto* d = new TDialog(TRect(33, 7, 72, 22), "Add/Edit Range Validator");
    auto* min = new TInputLong(TRect(3, 3, 17, 4), 12, lowestLimit, highestLimit, ilHex);
    min->helpCtx = hcLimitFields;
    d->insert(min);
    d->insert(new TLabel(TRect(3, 2, 11, 3), "Mi~n~imum", min));
    auto* max = new TInputLong(TRect(20, 3, 34, 4), 12, lowestLimit, highestLimit, ilHex);
    max->helpCtx = hcLimitFields;
    d->insert(max);
    d->insert(new TLabel(TRect(20, 2, 28, 3), "Ma~x~imum", max));
    auto* transfer =
        new TRadioButtons(TRect(3, 6, 34, 7), new TSItem("By ~L~ongInt", new TSItem("By ~S~tring", nullptr)));
    transfer->helpCtx = hcRangeTransfer;
    d->insert(transfer);
    d->insert(new TLabel(TRect(3, 5, 19, 6), "~T~ransfer Method", transfer));
    AddValidatorTypeName(d, TRect(3, 9, 34, 10), TRect(3, 8, 16, 9));
    d->insert(new TButton(TRect(6, 11, 16, 13), "O~k~", cmOK, bfDefault));
    d->insert(new TButton(TRect(21, 11, 31, 13), "Cancel", cmCancel, bfNormal));
    d->selectNext(false);
    return d;
}

TDesignRangeValidator::TDesignRangeValidator() : TTryModeValidator(lowestLimit, highestLimit)
{
    // The validator holds what its record offers, so that the dialog shows it.
    options = voTransfer;
    // The record starts equal to the validator, so the dialog opens on the same values.
    Rec.MinValue = lowestLimit;
    Rec.MaxValue = highestLimit;
    Rec.TransferMethod = byLongInt;
    Rec.TypeName.set(rangeTypeName);
}

TDesignRangeValidator::TDesignRangeValidator(const TRangeValidator& source)
    : TTryModeValidator(source.min, source.max)
{
    options = source.options;
    Rec.TypeName.set(rangeTypeName);
    // A validator taken over keeps its own options; the record's transfer method is derived from
    // voTransfer.
    Rec.TransferMethod = (options & voTransfer) ? byLongInt : byString;
}

void TDesignRangeValidator::applyRecord()
{
    min = Rec.MinValue;
    max = Rec.MaxValue;
    // By LongInt sets voTransfer and By String clears it; the other option bits stay.
    if (Rec.TransferMethod == byLongInt)
        options |= voTransfer;
    else
        options &= ~voTransfer;
    // The keys the generated validator lets through follow its lower limit.
    validChars = validCharsFor(min);
}

bool TDesignRangeValidator::Edit()
{
    // The record is refreshed from the live limits and options so the dialog shows what the
    // validator currently holds.
    Rec.MinValue = min;
    Rec.MaxValue = max;
    Rec.TransferMethod = (options & voTransfer) ? byLongInt : byString;
    if (RunValidatorDialog(NewRangeValidatorDialog(), Rec) == cmCancel) return false;
    applyRecord();
    return true;
}

TValidator* TDesignRangeValidator::Copy() const
{
    auto* v = new TDesignRangeValidator(static_cast<const TRangeValidator&>(*this));
    // validChars and the whole record are carried over so the copy behaves and edits like the
    // original.
    v->validChars = validChars;
    v->Rec = Rec;
    return v;
}

void TDesignRangeValidator::WriteScriptLines(TScriptSink& out) const
{
    out.Line("  1 " + QuoteScriptString(Rec.TypeName.get()));
    // Second line: minimum, maximum and 1 or 0 for voTransfer, e.g. the default validator writes
    // -2147483647 2147483647 1.
    out.Line("  " + std::to_string(min) + " " + std::to_string(max) + " " + ((options & voTransfer) ? "1" : "0"));
}

TDesignRangeValidator::TDesignRangeValidator(TStream& s) : TTryModeValidator(s)
{
    // The record is read raw after the base's data, matching the order store writes in.
    s.read(&Rec, sizeof Rec);
    Rec.TypeName.fixLength();
    // The validator's own option is what counts; the record follows it.
    Rec.TransferMethod = (options & voTransfer) ? byLongInt : byString;
}

TStreamable* TDesignRangeValidator::load(TStream& s) { return new TDesignRangeValidator(s); }

void TDesignRangeValidator::store(TStream& s) const
{
    TRangeValidator::store(s);
    s.write(&Rec, sizeof Rec);
}
