// The design filter validator and its "Add/Edit Filter Validator" dialog.
#include "editors/designvalidators.h"

#include "common/scriptquote.h"
#include "common/scriptsink.h"
#include "editors/charsetparser.h"
#include "editors/setdefinitionvalidator.h"
#include "editors/validatordialog.h"
#include "tv/controls/button.h"
#include "tv/controls/history.h"
#include "tv/controls/label.h"
#include "tv/stream/stream.h"
#include "tv/views/dialog.h"

#include <cstring>

namespace {
// Both constructors write this into the record's type name; a loaded validator keeps whatever its
// stream held.
const char* const filterTypeName = "PFilterValidator";
}

TDialog* NewFilterValidatorDialog()
{
    auto* d = new TDialog(TRect(33, 8, 76, 19), "Add/Edit Filter Validator");
    // The definition line holds up to 100 characters, the size of the record's CharsText, and uses
    // history list 101.
    auto* chars = new TSetDefinitionLine(TRect(3, 3, 38, 4), 100);
    chars->helpCtx = hcFilterChars;
    d->insert(chars);
    d->insert(new THistory(TRect(38, 3, 41, 4), chars, 101));
    d->insert(new TLabel(TRect(3, 2, 20, 3), "~V~alid Characters", chars));
    // The type-name field is added after the definition line, so the dialog's data record lines up
    // with TFilterValidatorRecord: the definition, then the type name.
    AddValidatorTypeName(d, TRect(3, 5, 38, 6), TRect(3, 4, 16, 5));
    d->insert(new TButton(TRect(9, 7, 19, 9), "O~k~", cmOK, bfDefault));
    d->insert(new TButton(TRect(24, 7, 34, 9), "Cancel", cmCancel, bfNormal));
    d->selectNext(false);
    return d;
}

// Rec is zero-initialised, so the definition text starts empty while the set holds 'A' to 'Z'.
TDesignFilterValidator::TDesignFilterValidator() : TTryModeValidator(TCharSet('A', 'Z'))
{
    Rec.TypeName.set(filterTypeName);
}

TDesignFilterValidator::TDesignFilterValidator(const TFilterValidator& source)
    : TTryModeValidator(source.validChars)
{
    options = source.options;
    Rec.TypeName.set(filterTypeName);
    // CharSetText cuts its text at 100 characters, which fits CharsText.
    Rec.CharsText.set(CharSetText(validChars));
}

bool TDesignFilterValidator::Edit()
{
    if (RunValidatorDialog(NewFilterValidatorDialog(), Rec) == cmCancel) return false;
    // The field's validator let only a definition through that parses.
    ParseCharSet(Rec.CharsText.get(), validChars);
    return true;
}

TValidator* TDesignFilterValidator::Copy() const
{
    // Building from the TFilterValidator part copies the set and options; the record is then
    // replaced, so the definition keeps the text as typed and the type name stays as edited.
    auto* v = new TDesignFilterValidator(static_cast<const TFilterValidator&>(*this));
    v->Rec = Rec;
    return v;
}

void TDesignFilterValidator::WriteScriptLines(TScriptSink& out) const
{
    // 2 is the filter kind that ValidatorKind reports.
    out.Line("  2 " + QuoteScriptString(Rec.TypeName.get()));
    // The set as eight signed little-endian 32-bit groups.
    std::string line = "  " + QuoteScriptString(Rec.CharsText.get());
    for (std::size_t i = 0; i < validChars.bytes.size(); i += 4) {
        std::int32_t group;
        std::memcpy(&group, validChars.bytes.data() + i, sizeof group);
        line += " " + std::to_string(group);
    }
    out.Line(line);
}

TDesignFilterValidator::TDesignFilterValidator(TStream& s) : TTryModeValidator(s)
{
    // The base constructor has already read the base part, matching store's order; the record
    // bytes come straight from the stream, so fixLength is applied to both strings.
    s.read(&Rec, sizeof Rec);
    Rec.CharsText.fixLength();
    Rec.TypeName.fixLength();
}

TStreamable* TDesignFilterValidator::load(TStream& s) { return new TDesignFilterValidator(s); }

void TDesignFilterValidator::store(TStream& s) const
{
    TFilterValidator::store(s);
    s.write(&Rec, sizeof Rec);
}
