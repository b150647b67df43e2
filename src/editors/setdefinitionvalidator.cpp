/*
 * The validator reads and rewrites the input line it was built for: isValid completes the text,
 * refuses it when it outgrows the line, writes it back and parses it, keeping the error. error and
 * the line's valid both end in PlaceCursor.
 */
#include "editors/setdefinitionvalidator.h"

#include "tv/dialogs/msgbox.h"

#include <algorithm>

std::string TSetDefinitionValidator::Completed(std::string_view text)
{
    std::string t(text);
    // For "a-z  " a [ goes in front, the blanks go and a ] is added, giving "[a-z]"; an empty text
    // becomes "[]".
    if (t.empty() || t.front() != '[') t.insert(t.begin(), '[');
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (t.find(']') == std::string::npos) t += ']';
    return t;
}

bool TSetDefinitionValidator::isValid(const std::string&)
{
    if (!line) return false;
    const std::string t = Completed(line->data);
    tooLong = static_cast<int>(t.size()) > line->maxLen;
    if (tooLong) {
        // The position reported is one past the field's room.
        lastError = {"Set definition too long for the field", line->maxLen + 1};
        return false;
    }
    line->data = t;
    line->drawView();
    TCharSet set;
    return ParseCharSet(t, set, &lastError);
}

void TSetDefinitionValidator::error()
{
    if (tooLong)
        messageBox(lastError.message, mfWarning | mfOKButton);
    else
        messageBox(lastError.message + " in set definition", mfWarning | mfOKButton);
    PlaceCursor();
}

void TSetDefinitionValidator::PlaceCursor()
{
    if (!line) return;
    const int length = static_cast<int>(line->data.size());
    // E.g. an error at position 6 in a 10-character text puts the cursor at 4; an empty text gives
    // 0.
    line->curPos = std::clamp(lastError.position - 2, std::min(1, length), length);
    line->selStart = line->selEnd = 0;
    if (line->curPos < line->firstPos) line->firstPos = line->curPos;
    if (line->curPos - line->firstPos > line->size.x - 2) line->firstPos = std::max(0, line->curPos - line->size.x + 2);
    line->drawView();
}

TSetDefinitionLine::TSetDefinitionLine(const TRect& bounds, int aMaxLen) : TInputLine(bounds, aMaxLen)
{
    setValidator(new TSetDefinitionValidator(this));
}

bool TSetDefinitionLine::valid(ushort command)
{
    if (TInputLine::valid(command)) return true;
    if (auto* v = dynamic_cast<TSetDefinitionValidator*>(getValidator())) v->PlaceCursor();
    return false;
}
