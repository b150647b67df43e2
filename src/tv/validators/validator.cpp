/*
 * A base validator that accepts all input and reports nothing, plus the message hook that
 * validators report through. valid() runs isValid and calls error() only when it fails, giving
 * callers a single check that also informs the user.
 */
#include "tv/validators/validator.h"

#include "tv/dialogs/msgbox.h"
#include "tv/stream/stream.h"

namespace {
// By default validators report in a message box.
ushort showInMessageBox(const std::string& text, ushort options) { return messageBox(text, options); }
} // namespace

// The hook can be replaced or set to null; validatorMessage checks for null before calling it.
ushort (*validatorMessageHook)(const std::string& text, ushort options) = &showInMessageBox;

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
