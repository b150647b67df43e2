// TSetDefinitionValidator: the validator of the "Valid Characters" field of
// the filter validator's dialog. When the field is confirmed it completes the
// text (a "[" in front and a "]" at the end where they are missing, trailing
// blanks removed), writes it back into the field and refuses a definition
// that does not parse, naming the error and putting the cursor on it.
#pragma once
#include "editors/charsetparser.h"
#include "tv/controls/inputline.h"
#include "tv/validators/validator.h"

class TSetDefinitionValidator : public TValidator {
public:
    explicit TSetDefinitionValidator(TInputLine* inputLine) : line(inputLine) {}

    // Works on the input line's text, not on S.
    bool isValid(const std::string& s) override;
    // The error's message followed by " in set definition" (a warning box),
    // then the cursor on the character at which the error was found.
    void error() override;
    // Puts the line's cursor on the last error (the line selects its whole
    // text when a check fails; the cursor belongs at the error).
    void PlaceCursor();

    // The completed form of Text.
    static std::string Completed(std::string_view text);

private:
    TInputLine* line;
    TCharSetError lastError;
    bool tooLong = false;
};

// The "Valid Characters" input line: after a failed check the cursor stands
// at the error instead of at the end of the selected text.
class TSetDefinitionLine : public TInputLine {
public:
    TSetDefinitionLine(const TRect& bounds, int aMaxLen);
    bool valid(ushort command) override;
};
