#include "pasliteral.h"

#include <vector>

namespace lemnax {

namespace {
// Parts short enough that a statement with the longest names (24
// characters) stays within the 127 columns Borland Pascal reads.
const std::size_t partWidth = 50;

bool printable(unsigned char c) { return c >= 32 && c < 127; }

// Joins the parts with Separator, starting a new line (Continuation, then
// the part) where a line would pass partWidth.
std::string wrapped(const std::vector<std::string>& parts, const std::string& separator, const std::string& continuation)
{
    std::string out;
    std::size_t line = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            if (line + separator.size() + parts[i].size() > partWidth) {
                out += separator.substr(0, separator.find_last_not_of(' ') + 1) + "\n" + continuation;
                line = 0;
            } else {
                out += separator;
                line += separator.size();
            }
        }
        out += parts[i];
        line += parts[i].size();
    }
    return out;
}

// One character in a set: 'c', '''' or #n.
std::string setChar(unsigned c)
{
    if (c == '\'') return "''''";
    if (printable(static_cast<unsigned char>(c))) return std::string("'") + static_cast<char>(c) + "'";
    return "#" + std::to_string(c);
}
} // namespace

std::string PascalString(const std::string& bytes, const std::string& continuation)
{
    if (bytes.empty()) return "''";
    // Parts of at most partWidth columns; within a part quoted runs and #n
    // follow each other directly, as Pascal allows ('ab'#13'cd').
    std::vector<std::string> parts(1);
    bool quoted = false;
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        const bool p = printable(c);
        const std::string body = p ? (ch == '\'' ? "''" : std::string(1, ch)) : "#" + std::to_string(c);
        if (!parts.back().empty() && parts.back().size() + body.size() + 2 > partWidth) {
            if (quoted) parts.back() += "'";
            parts.emplace_back();
            quoted = false;
        }
        if (p != quoted) parts.back() += "'";
        parts.back() += body;
        quoted = p;
    }
    if (quoted) parts.back() += "'";
    return wrapped(parts, " + ", continuation);
}

std::string PascalCharSet(const script::TValidatorRecord& v, const std::string& continuation)
{
    std::vector<std::string> items;
    for (unsigned c = 0; c < 256; ++c) {
        if (!v.hasChar(c)) continue;
        unsigned last = c;
        while (last + 1 < 256 && v.hasChar(last + 1)) ++last;
        items.push_back(last > c ? setChar(c) + ".." + setChar(last) : setChar(c));
        c = last;
    }
    return "[" + wrapped(items, ", ", continuation) + "]";
}

std::string LongIntLiteral(std::int32_t value)
{
    if (value == INT32_MIN) return "(-2147483647 - 1)";
    return std::to_string(value);
}

} // namespace lemnax
