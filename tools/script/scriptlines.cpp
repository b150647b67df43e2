/*
 * Splits script text into lines and scans one line from left to right. SplitLines gives the lines;
 * each TLineScanner method reads one item at pos_ in text_, moves pos_ past it, and calls fail
 * with an "expected ..." message naming what was wanted. Callers chain the methods in the order a
 * line's grammar needs and close with end.
 */
#include "scriptlines.h"

namespace script {

// Lines split at LF with one trailing CR dropped, so CRLF and LF text give the same lines. A final
// newline adds no empty line, empty text gives none, and "a\n\nb" gives three.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = next;
    }
    return lines;
}

void TLineScanner::indent(const std::string& what)
{
    // Indentation is accepted only at the start of the line, and at least one blank is required.
    if (pos_ != 0 || peek() != ' ') fail("expected " + what + " on a line that starts with blanks");
    while (peek() == ' ') ++pos_;
}

void TLineScanner::blanks(const std::string& what)
{
    if (peek() != ' ') fail("expected a blank before " + what);
    while (peek() == ' ') ++pos_;
}

std::int64_t TLineScanner::number(const std::string& what, std::int64_t lo, std::int64_t hi)
{
    const std::string range = " (" + std::to_string(lo) + " to " + std::to_string(hi) + ")";
    std::size_t p = pos_;
    bool negative = false;
    if (p < text_.size() && text_[p] == '-') {
        negative = true;
        ++p;
    }
    const std::size_t digits = p;
    std::int64_t value = 0;
    while (p < text_.size() && text_[p] >= '0' && text_[p] <= '9') {
        // The test runs before each digit, so at most eleven significant digits are read and the
        // int64 cannot overflow; leading zeros do not count.
        if (value > 9'999'999'999LL) fail("expected " + what + range + ", not a number this long");
        value = value * 10 + (text_[p] - '0');
        ++p;
    }
    // A lone "-" or no digit at all fails; pos_ moves only once the value has passed every check.
    if (p == digits) fail("expected " + what + range);
    if (negative) value = -value;
    if (value < lo || value > hi) fail("expected " + what + range + ", not " + std::to_string(value));
    pos_ = p;
    return value;
}

std::string TLineScanner::quoted(const std::string& what)
{
    if (peek() != '"') fail("expected " + what + " in double quotes");
    std::string s;
    std::size_t p = pos_ + 1;
    while (true) {
        if (p >= text_.size()) fail("expected the closing double quote of " + what);
        const char c = text_[p];
        if (c == '"') break;
        if (c == '\\') {
            const char n = p + 1 < text_.size() ? text_[p + 1] : '\0';
            if (n != '\\' && n != '"') fail("expected \\\\ or \\\" in " + what + " (a backslash is written doubled)");
            s += n;
            p += 2;
            continue;
        }
        s += c;
        ++p;
    }
    pos_ = p + 1;
    return s;
}

void TLineScanner::literal(std::string_view s, const std::string& what)
{
    // substr stops at the end of the text, so a line too short for S simply fails to match.
    if (text_.substr(pos_, s.size()) != s) fail("expected " + what);
    pos_ += s.size();
}

void TLineScanner::end(const std::string& what)
{
    while (peek() == ' ') ++pos_;
    // Trailing blanks are allowed; the message quotes at most 20 characters of what is left.
    if (!atEnd()) fail("expected the end of " + what + ", not \"" + std::string(rest().substr(0, 20)) + "\"");
}

std::string_view TLineScanner::takeRest()
{
    std::string_view r = rest();
    pos_ = text_.size();
    return r;
}

} // namespace script
