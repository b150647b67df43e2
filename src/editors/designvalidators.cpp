// What the four design validators share: their kinds, creating one of a
// chosen kind and converting a Turbo Vision validator.
#include "editors/designvalidators.h"

int ValidatorKind(const TValidator* v)
{
    if (dynamic_cast<const TDesignPictureValidator*>(v)) return 0;
    if (dynamic_cast<const TDesignRangeValidator*>(v)) return 1;
    if (dynamic_cast<const TDesignFilterValidator*>(v)) return 2;
    if (dynamic_cast<const TDesignLookupValidator*>(v)) return 3;
    return 4;
}

TValidatorChoice ValidatorChoice(const TValidator* v)
{
    switch (ValidatorKind(v)) {
    case 0: return vcPicture;
    case 1: return vcRange;
    case 2: return vcFilter;
    case 3: return vcLookup;
    default: return vcNone;
    }
}

namespace {
// Runs a new validator's dialog; disposes it when cancelled.
template <class V>
TValidator* created(V* v)
{
    if (v->Edit()) return v;
    TObject::destroy(v);
    return nullptr;
}
} // namespace

TValidator* NewDesignValidator(TValidatorChoice choice)
{
    switch (choice) {
    case vcPicture: return created(new TDesignPictureValidator);
    case vcRange: return created(new TDesignRangeValidator);
    case vcLookup: return created(new TDesignLookupValidator);
    case vcFilter: return created(new TDesignFilterValidator);
    default: return nullptr;
    }
}

TValidator* DesignValidatorFrom(const TValidator* source)
{
    if (auto* d = dynamic_cast<const TDesignValidator*>(source)) return d->Copy();
    // The range validator is a filter validator: ask for it first.
    if (auto* r = dynamic_cast<const TRangeValidator*>(source)) return new TDesignRangeValidator(*r);
    if (auto* f = dynamic_cast<const TFilterValidator*>(source)) return new TDesignFilterValidator(*f);
    if (auto* p = dynamic_cast<const TPXPictureValidator*>(source)) return new TDesignPictureValidator(*p);
    if (auto* l = dynamic_cast<const TStringLookupValidator*>(source)) {
        auto* v = new TDesignLookupValidator;
        v->options = l->options;
        return v;
    }
    return nullptr;
}
