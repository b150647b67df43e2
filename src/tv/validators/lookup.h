// TLookupValidator: accepts an entry that lookup() finds; the base finds
// nothing, derived classes say where to look.
// TStringLookupValidator: looks the entry up in a string collection.
#pragma once
#include "tv/validators/validator.h"

class TStringCollection;

class TLookupValidator : public TValidator {
public:
    TLookupValidator() = default;

    // lookup(s).
    bool isValid(const std::string& s) override;
    // Whether s is a known entry; false in the base.
    virtual bool lookup(const std::string& s);

    static TStreamable* load(TStream& s);

protected:
    explicit TLookupValidator(TStream& s) : TValidator(s) {}
};

class TStringLookupValidator : public TLookupValidator {
public:
    // Takes ownership of aStrings (may be null: nothing is valid).
    explicit TStringLookupValidator(TStringCollection* aStrings);
    ~TStringLookupValidator() override;
    TStringLookupValidator(const TStringLookupValidator&) = delete;
    TStringLookupValidator& operator=(const TStringLookupValidator&) = delete;

    TStringCollection* strings = nullptr;

    // "Input not in valid-list".
    void error() override;
    // s is one of the strings (compared exactly).
    bool lookup(const std::string& s) override;
    // Deletes the current list and takes ownership of aStrings.
    void newStringList(TStringCollection* aStrings);

    // Record: TValidator's, then the collection with put() (a type number
    // 0 for none).
    void store(TStream& s) const override;
    // A stored object that is not a string collection is dropped (the
    // validator then has no list).
    static TStreamable* load(TStream& s);

protected:
    explicit TStringLookupValidator(TStream& s);
};
