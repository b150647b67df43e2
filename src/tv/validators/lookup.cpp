/*
 * isValid defers to lookup, which the base always answers false. The string variant searches a
 * collection it owns. newStringList and the destructor destroy the old collection, and the stream
 * constructor loads one with get() and discards any other kind of object.
 */
#include "tv/validators/lookup.h"

#include "tv/collections/stringcollection.h"
#include "tv/stream/stream.h"

bool TLookupValidator::isValid(const std::string& s)
{
    return lookup(s);
}

bool TLookupValidator::lookup(const std::string&)
{
    return false;
}

TStreamable* TLookupValidator::load(TStream& s)
{
    return new TLookupValidator(s);
}

TStringLookupValidator::TStringLookupValidator(TStringCollection* aStrings) : strings(aStrings) {}

TStringLookupValidator::TStringLookupValidator(TStream& s) : TLookupValidator(s)
{
    TStreamable* obj = s.get();
    strings = dynamic_cast<TStringCollection*>(obj);
    // A non-collection object is freed the way its kind requires, and strings stays null, so every
    // lookup fails.
    if (strings == nullptr && obj != nullptr) {
        TObject* asObject = dynamic_cast<TObject*>(obj);
        if (asObject)
            TObject::destroy(asObject);
        else
            delete obj;
    }
}

TStringLookupValidator::~TStringLookupValidator()
{
    // Passing null destroys the owned collection.
    newStringList(nullptr);
}

void TStringLookupValidator::error()
{
    validatorMessage("Input not in valid-list");
}

bool TStringLookupValidator::lookup(const std::string& s)
{
    int index = 0;
    // The index search finds is not used; with no list nothing is valid.
    return strings != nullptr && strings->search(s.c_str(), index);
}

void TStringLookupValidator::newStringList(TStringCollection* aStrings)
{
    // Passing the current list again keeps it rather than destroying it.
    if (strings != aStrings)
        TObject::destroy(strings);
    strings = aStrings;
}

void TStringLookupValidator::store(TStream& s) const
{
    TValidator::store(s);
    // A null list is written as the word 0.
    s.put(strings);
}

TStreamable* TStringLookupValidator::load(TStream& s)
{
    return new TStringLookupValidator(s);
}
