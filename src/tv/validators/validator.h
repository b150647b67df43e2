// TValidator: checks the text of an input line, while it is typed
// (isValidInput) and when it is complete (isValid, valid).
#pragma once
#include <string>

#include "tv/base/object.h"
#include "tv/base/types.h"
#include "tv/stream/streamable.h"

class TStream;

// TValidator::status
enum : ushort {
    vsOk = 0,
    vsSyntax = 1 // the validator's own description is bad (a picture that does not parse)
};

// TValidator::options
enum : ushort {
    voFill = 0x0001,     // a picture fills in literal characters while typing
    voTransfer = 0x0002, // the validator transfers the data (transfer())
    voOnAppend = 0x0004, // the input line checks keystrokes only when appending
    voReserved = 0x00F8
};

// What transfer() is asked to do.
enum TVTransfer { vtDataSize, vtSetData, vtGetData };

// How validators report an error to the user: a message box unless replaced;
// while it is null nothing is shown.
extern ushort (*validatorMessageHook)(const std::string& text, ushort options);
// The options validators pass with their messages: an error box with an OK
// button (mfError | mfOKButton).
constexpr ushort validatorMessageOptions = 0x0401;
// Passes text to validatorMessageHook; 0 when there is no hook.
ushort validatorMessage(const std::string& text);

class TValidator : public TObject, public TStreamable {
public:
    TValidator() = default;

    ushort status = vsOk;
    ushort options = 0;

    // Tells the user that the text is not valid; the base shows nothing.
    virtual void error();
    // Whether the text typed so far can still become valid. May change s (a
    // picture upper-cases letters and fills in literals unless suppressFill).
    virtual bool isValidInput(std::string& s, bool suppressFill);
    // Whether s is a complete, valid entry.
    virtual bool isValid(const std::string& s);
    // Lets a validator read and write the input line's data record itself.
    // Returns the number of bytes it transfers, 0 when it leaves the transfer
    // to the input line.
    virtual ushort transfer(std::string& s, void* buffer, TVTransfer flag);
    // isValid, calling error() when the text is not valid.
    bool valid(const std::string& s);

    // Record: options (word). The status is not stored.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

protected:
    // Reads the record written by store().
    explicit TValidator(TStream& s);
};
