// The design string-lookup validator and its " Add/Edit String Lookup
// Validator" dialog. It holds no strings: the generated code passes the
// collection named in the record.
#include "editors/designvalidators.h"

#include "common/scriptquote.h"
#include "common/scriptsink.h"
#include "editors/validatordialog.h"
#include "tv/controls/button.h"
#include "tv/controls/inputline.h"
#include "tv/controls/label.h"
#include "tv/stream/stream.h"
#include "tv/views/dialog.h"

// The dialog's data is the collection line's 35-character text followed by the type-name field's,
// in insertion order, and RunValidatorDialog runs it only when that total size equals the
// record's.
TDialog* NewLookupValidatorDialog()
{
    auto* d = new TDialog(TRect(33, 8, 76, 19), " Add/Edit String Lookup Validator");
    auto* collection = new TInputLine(TRect(3, 3, 38, 4), 35);
    collection->helpCtx = hcLookupCollection;
    d->insert(collection);
    d->insert(new TLabel(TRect(3, 2, 34, 3), "~S~tring Collection Pointer Name", collection));
    AddValidatorTypeName(d, TRect(3, 5, 38, 6), TRect(3, 4, 16, 5));
    d->insert(new TButton(TRect(9, 7, 19, 9), "O~k~", cmOK, bfDefault));
    d->insert(new TButton(TRect(24, 7, 34, 9), "Cancel", cmCancel, bfNormal));
    d->selectNext(false);
    return d;
}

// The base gets no collection; a new validator names the collection Nil and takes
// PStringLookupValidator as its type name.
TDesignLookupValidator::TDesignLookupValidator() : TTryModeValidator(nullptr)
{
    Rec.CollectionName.set("Nil");
    Rec.TypeName.set("PStringLookupValidator");
}

bool TDesignLookupValidator::Edit()
{
    // On OK the dialog has already written the record back, and the record is all there is to
    // change.
    if (RunValidatorDialog(NewLookupValidatorDialog(), Rec) == cmCancel) return false;
    return true;
}

TValidator* TDesignLookupValidator::Copy() const
{
    auto* v = new TDesignLookupValidator;
    v->options = options;
    v->Rec = Rec;
    return v;
}

void TDesignLookupValidator::WriteScriptLines(TScriptSink& out) const
{
    // The 3 fills the slot where the picture validator writes 0 and the range validator 1; the
    // collection name follows on its own line.
    out.Line("  3 " + QuoteScriptString(Rec.TypeName.get()));
    out.Line("  " + QuoteScriptString(Rec.CollectionName.get()));
}

TDesignLookupValidator::TDesignLookupValidator(TStream& s) : TTryModeValidator(s)
{
    // The record is read as raw bytes after the base's data, the order store writes them in, so
    // its layout must be the same when storing and loading.
    s.read(&Rec, sizeof Rec);
    Rec.CollectionName.fixLength();
    Rec.TypeName.fixLength();
}

TStreamable* TDesignLookupValidator::load(TStream& s) { return new TDesignLookupValidator(s); }

void TDesignLookupValidator::store(TStream& s) const
{
    TStringLookupValidator::store(s);
    s.write(&Rec, sizeof Rec);
}
