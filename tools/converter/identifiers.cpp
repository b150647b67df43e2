/*
 * Checks and folds ASCII names: IsIdentifier tests each byte, and SameIgnoringCase compares copies
 * lowered byte by byte by LowerCase.
 */
#include "identifiers.h"

#include <algorithm>
#include <cctype>

namespace converter {

bool IsIdentifier(std::string_view s)
{
    // An empty name is never an identifier.
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes of 128 and above are rejected before isalnum, so letters of the current locale do
        // not count.
        return u < 128 && (std::isalnum(u) || c == '_');
    });
}

std::string LowerCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) { return LowerCase(a) == LowerCase(b); }

} // namespace converter
