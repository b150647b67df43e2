#include "tv/validators/validator.h"

#include "tv/stream/stream.h"

ushort (*validatorMessageHook)(const std::string& text, ushort options) = nullptr;

ushort validatorMessage(const std::string& text)
{
    return validatorMessageHook ? validatorMessageHook(text, validatorMessageOptions) : 0;
}

TValidator::TValidator(TStream& s)
{
    options = s.readWord();
}

void TValidator::error() {}

bool TValidator::isValidInput(std::string&, bool)
{
    return true;
}

bool TValidator::isValid(const std::string&)
{
    return true;
}

ushort TValidator::transfer(std::string&, void*, TVTransfer)
{
    return 0;
}

bool TValidator::valid(const std::string& s)
{
    if (isValid(s))
        return true;
    error();
    return false;
}

void TValidator::store(TStream& s) const
{
    s.writeWord(options);
}

TStreamable* TValidator::load(TStream& s)
{
    return new TValidator(s);
}
