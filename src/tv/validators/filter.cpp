/*
 * Builds the filter validator from a character set or a character string. It accepts input only
 * when every character is in the set, and streams the set as its raw 32 bytes after the TValidator
 * record.
 */
#include "tv/validators/filter.h"

#include "tv/stream/stream.h"

TFilterValidator::TFilterValidator(const TCharSet& aValidChars) : validChars(aValidChars) {}

TFilterValidator::TFilterValidator(const char* aValidChars)
{
    // A null pointer leaves the set empty, so only empty input passes.
    for (const char* p = aValidChars; p && *p; ++p) validChars += *p;
}

TFilterValidator::TFilterValidator(TStream& s) : TValidator(s)
{
    // Same order as store; a failed read leaves zeros, an empty set.
    s.read(validChars.bytes.data(), validChars.bytes.size());
}

void TFilterValidator::error()
{
    validatorMessage("Invalid character in input");
}

bool TFilterValidator::isValidInput(std::string& s, bool)
{
    for (char c : s)
        if (!validChars.has(c))
            return false;
    return true;
}

bool TFilterValidator::isValid(const std::string& s)
{
    for (char c : s)
        if (!validChars.has(c))
            return false;
    return true;
}

void TFilterValidator::store(TStream& s) const
{
    TValidator::store(s);
    s.write(validChars.bytes.data(), validChars.bytes.size());
}

TStreamable* TFilterValidator::load(TStream& s)
{
    return new TFilterValidator(s);
}
