// The design validators: a Turbo Vision validator of one of the four standard
// kinds, so that an input line validates in try mode as the generated dialog
// will, plus the names and texts the generated code needs. Each has its own
// record (the data record of its Add/Edit dialog), a stream type (515 to 518)
// and two script lines. Outside try mode their final check (isValid) accepts
// any text; the keystroke check works in both modes.
#pragma once
#include "common/shortstring.h"
#include "designstate/designstate.h"
#include "tv/validators/filter.h"
#include "tv/validators/lookup.h"
#include "tv/validators/pxpicture.h"
#include "tv/validators/range.h"

#include <cstdint>

class TDialog;
class TScriptSink;

const ushort DesignPictureValidatorType = 515, DesignRangeValidatorType = 516, DesignFilterValidatorType = 517,
             DesignLookupValidatorType = 518;

// What every design validator offers besides its Turbo Vision class.
class TDesignValidator {
public:
    virtual ~TDesignValidator() = default;
    // Runs the kind's dialog on the validator; true (and the values taken)
    // on OK.
    virtual bool Edit() = 0;
    // A copy the input line's dialog works on.
    virtual TValidator* Copy() const = 0;
    // The two script lines: kind and type name, then the kind's values.
    virtual void WriteScriptLines(TScriptSink& out) const = 0;
};

// Design validators pass every text outside try mode.
template <class Base>
class TTryModeValidator : public Base, public TDesignValidator {
public:
    using Base::Base;
    bool isValid(const std::string& s) override { return TryMode ? Base::isValid(s) : true; }
};

#pragma pack(push, 1)
struct TPictureValidatorRecord {
    TShortString<80> PictureText; // the picture while the dialog is open
    TShortString<24> TypeName;    // "PPXPictureValidator"
    std::uint16_t AutoFill;       // the "Auto Fill" box while the dialog is open
};
struct TRangeValidatorRecord {
    std::int32_t MinValue;
    std::int32_t MaxValue;
    std::uint16_t TransferMethod; // 0 by LongInt (voTransfer), 1 by string
    TShortString<24> TypeName;    // "PRangeValidator"
};
struct TFilterValidatorRecord {
    TShortString<100> CharsText; // the set as a set definition
    TShortString<24> TypeName;   // "PFilterValidator"
};
struct TLookupValidatorRecord {
    TShortString<35> CollectionName; // the string collection in generated code, "Nil"
    TShortString<24> TypeName;       // "PStringLookupValidator"
};
#pragma pack(pop)
static_assert(sizeof(TPictureValidatorRecord) == 108);
static_assert(sizeof(TRangeValidatorRecord) == 35);
static_assert(sizeof(TFilterValidatorRecord) == 126);
static_assert(sizeof(TLookupValidatorRecord) == 61);

class TDesignPictureValidator : public TTryModeValidator<TPXPictureValidator> {
public:
    // Picture "*@", no automatic fill, "PPXPictureValidator".
    TDesignPictureValidator();
    // Conversion of a Turbo Vision picture validator (its picture and voFill).
    explicit TDesignPictureValidator(const TPXPictureValidator& source);

    bool Edit() override;
    TValidator* Copy() const override;
    void WriteScriptLines(TScriptSink& out) const override;

    // Record: TPXPictureValidator's, then the type name (25 bytes).
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    TPictureValidatorRecord Rec{};

protected:
    explicit TDesignPictureValidator(TStream& s);

private:
    // Takes the picture and Auto Fill from the record.
    void applyRecord();
};

class TDesignRangeValidator : public TTryModeValidator<TRangeValidator> {
public:
    // -2147483647 to 2147483647 by LongInt, "PRangeValidator".
    TDesignRangeValidator();
    explicit TDesignRangeValidator(const TRangeValidator& source);

    bool Edit() override;
    TValidator* Copy() const override;
    void WriteScriptLines(TScriptSink& out) const override;

    // Record: TRangeValidator's, then the 35 record bytes.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    TRangeValidatorRecord Rec{};

protected:
    explicit TDesignRangeValidator(TStream& s);

private:
    void applyRecord();
};

class TDesignFilterValidator : public TTryModeValidator<TFilterValidator> {
public:
    // The capital letters, an empty definition, "PFilterValidator".
    TDesignFilterValidator();
    // Conversion: the set is written as a set definition.
    explicit TDesignFilterValidator(const TFilterValidator& source);

    bool Edit() override;
    TValidator* Copy() const override;
    void WriteScriptLines(TScriptSink& out) const override;

    // Record: TFilterValidator's, then the 126 record bytes.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    TFilterValidatorRecord Rec{};

protected:
    explicit TDesignFilterValidator(TStream& s);
};

class TDesignLookupValidator : public TTryModeValidator<TStringLookupValidator> {
public:
    // No strings (the generated code passes its own), "Nil",
    // "PStringLookupValidator".
    TDesignLookupValidator();

    bool Edit() override;
    TValidator* Copy() const override;
    void WriteScriptLines(TScriptSink& out) const override;

    // Record: TStringLookupValidator's, then the 61 record bytes.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    TLookupValidatorRecord Rec{};

protected:
    explicit TDesignLookupValidator(TStream& s);
};

// The validator kind written into scripts: 0 picture, 1 range, 2 filter,
// 3 string lookup, 4 for anything else (no script lines).
int ValidatorKind(const TValidator* v);

// The validator choices of the input line's dialog, in the order of its
// radio buttons.
enum TValidatorChoice : std::uint16_t { vcNone = 0, vcPicture = 1, vcRange = 2, vcLookup = 3, vcFilter = 4 };
// The choice a validator stands for (vcNone for null and foreign ones).
TValidatorChoice ValidatorChoice(const TValidator* v);

// A new design validator of the chosen kind, through its dialog; null when
// the dialog is cancelled (or for vcNone).
TValidator* NewDesignValidator(TValidatorChoice choice);
// The design validator matching a Turbo Vision validator (a copy for a design
// validator); null for kinds the designer has none of.
TValidator* DesignValidatorFrom(const TValidator* source);

// The validators' dialogs; their data records are the records above.
TDialog* NewPictureValidatorDialog();
TDialog* NewRangeValidatorDialog();
TDialog* NewFilterValidatorDialog();
TDialog* NewLookupValidatorDialog();

// Help contexts of the validator dialogs' fields.
const ushort hcRangeTransfer = 64, hcFilterChars = 66, hcPictureString = 72, hcPictureAutoFill = 73,
             hcLookupCollection = 74, hcLimitFields = 76;
