/*
 * Escapes backslashes and double quotes, encloses the text in quotes, then limits it to 255
 * characters.
 */
#include "common/scriptquote.h"

std::string QuoteScriptString(std::string_view s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else
            out += c;
    }
    out += '"';
    // The limit applies to the whole quoted text, closing quote included.
    if (out.size() > 255)
        out.resize(255);
    return out;
}
