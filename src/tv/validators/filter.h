// TFilterValidator: accepts only characters of a given set.
#pragma once
#include "tv/validators/charset.h"
#include "tv/validators/validator.h"

class TFilterValidator : public TValidator {
public:
    explicit TFilterValidator(const TCharSet& aValidChars);
    // The classic form: every character of the string is valid.
    explicit TFilterValidator(const char* aValidChars);

    TCharSet validChars;

    // "Invalid character in input".
    void error() override;
    // Every character of s is in validChars.
    bool isValidInput(std::string& s, bool suppressFill) override;
    bool isValid(const std::string& s) override;

    // Record: TValidator's, then validChars (32 bytes).
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

protected:
    explicit TFilterValidator(TStream& s);
};
