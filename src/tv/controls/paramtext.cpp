/*
 * Renders static text from a printf-like format and a record of TParamValue entries. setData and
 * getText both walk the format with parseField, so the Nth parameter-taking conversion always
 * meets the Nth stored value. setData copies numbers and strings into params; getText formats each
 * one and pads it to its width.
 */
#include "tv/controls/paramtext.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

TParamText::TParamText(const TRect& bounds, std::string_view aText, int aParamCount)
    : TStaticText(bounds, aText), paramCount(aParamCount < 0 ? 0 : aParamCount)
{
}

// One TParamValue per declared parameter, whatever the format contains.
ushort TParamText::dataSize() { return static_cast<ushort>(paramCount * sizeof(TParamValue)); }

namespace {
struct Field {
    bool left = false, zero = false;
    int width = 0;
    char conv = 0;
};

// Parses the conversion starting after '%' at text[i]; returns the index after it.
size_t parseField(const std::string& text, size_t i, Field& field)
{
    for (; i < text.size() && (text[i] == '-' || text[i] == '0'); ++i) {
        if (text[i] == '-') field.left = true;
        else field.zero = true;
    }
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        field.width = std::min(field.width * 10 + (text[i] - '0'), 255);
    // A '%' at the very end of the text leaves conv as 0, which takes no parameter and renders
    // nothing.
    if (i < text.size()) field.conv = text[i++];
    return i;
}

bool takesParam(char conv) { return conv == 'd' || conv == 'u' || conv == 'x' || conv == 'X' || conv == 'c' || conv == 's'; }
} // namespace

void TParamText::setData(void* rec)
{
    // Resets every value first; once paramCount values are read, the loop stops, so later
    // conversions render as 0 or empty.
    params.assign(static_cast<size_t>(paramCount), Param{});
    const auto* values = static_cast<const unsigned char*>(rec);
    size_t next = 0;
    for (size_t i = 0; i < text.size() && next < params.size(); ++i) {
        if (text[i] != '%') continue;
        Field field;
        // The minus one undoes the loop's ++i, so the next pass starts just after the conversion
        // character.
        i = parseField(text, i + 1, field) - 1;
        if (!takesParam(field.conv)) continue;
        TParamValue v;
        // Reads the record's next-th slot at offset next * sizeof(TParamValue).
        std::memcpy(&v, values + next * sizeof(TParamValue), sizeof(v));
        if (field.conv == 's')
            params[next].s = v.s ? v.s : "";
        else
            params[next].n = v.n;
        ++next;
    }
    drawView();
}

void TParamText::getText(std::string& s)
{
    s.clear();
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            s += text[i];
            continue;
        }
        Field field;
        i = parseField(text, i + 1, field) - 1;
        std::string piece;
        // "%%" emits one '%' and uses no parameter.
        if (field.conv == '%') {
            s += '%';
            continue;
        }
        if (!takesParam(field.conv)) continue;
        // A conversion beyond the stored values shows 0 or an empty string.
        Param p = next < params.size() ? params[next] : Param{};
        ++next;
        char buf[32];
        switch (field.conv) {
        case 'd': std::snprintf(buf, sizeof buf, "%ld", p.n); piece = buf; break;
        case 'u': std::snprintf(buf, sizeof buf, "%lu", static_cast<unsigned long>(p.n)); piece = buf; break;
        case 'x': std::snprintf(buf, sizeof buf, "%lx", static_cast<unsigned long>(p.n)); piece = buf; break;
        case 'X': std::snprintf(buf, sizeof buf, "%lX", static_cast<unsigned long>(p.n)); piece = buf; break;
        case 'c': piece = std::string(1, static_cast<char>(p.n)); break;
        default: piece = p.s; break;
        }
        int pad = field.width - static_cast<int>(piece.size());
        if (pad > 0) {
            if (field.left)
                piece.append(static_cast<size_t>(pad), ' ');
            else if (field.zero && field.conv != 's' && field.conv != 'c') {
                // Zero padding goes after a minus sign: -5 with "%04d" gives "-005"; %s and %c pad
                // with spaces even with the 0 flag.
                size_t at = (!piece.empty() && piece[0] == '-') ? 1 : 0;
                piece.insert(at, static_cast<size_t>(pad), '0');
            } else
                piece.insert(0, static_cast<size_t>(pad), ' ');
        }
        s += piece;
    }
}
