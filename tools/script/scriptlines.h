// The lines of a script and a scanner for the fields of one line: numbers,
// strings quoted by the script's rule (a backslash doubled, a backslash put
// before every double quote, the whole in double quotes) and the separating
// blanks. A field that is not what the line needs stops reading with a fault
// that says what was expected there.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace script {

// Where reading stopped and why. Line 0 stands for the file as a whole.
struct TScriptFault {
    std::string fileName;
    int line = 0;
    std::string expected; // "expected the command number (0 to 65535)" ...
};

// Thrown inside the reader; ReadScript turns it into its result.
struct TScriptError : std::runtime_error {
    int line;
    explicit TScriptError(int aLine, const std::string& expected) : std::runtime_error(expected), line(aLine) {}
};

// The lines of a text: split at LF, a CR before the LF dropped, so both CR LF
// (what the designer writes) and LF lines are read.
std::vector<std::string_view> SplitLines(std::string_view text);

class TLineScanner {
public:
    TLineScanner(std::string_view text, int line) : text_(text), line_(line) {}

    int line() const { return line_; }
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    std::string_view rest() const { return text_.substr(pos_); }

    // The blanks that start every line but a head line.
    void indent(const std::string& what);
    // One or more blanks before the next field.
    void blanks(const std::string& what);
    // A decimal number with an optional "-", within lo..hi.
    std::int64_t number(const std::string& what, std::int64_t lo, std::int64_t hi);
    // A string in the script's quoted form; returns its characters.
    std::string quoted(const std::string& what);
    // Exactly these characters.
    void literal(std::string_view s, const std::string& what);
    // Nothing but blanks may follow.
    void end(const std::string& what);
    // The text up to the end of the line, taken as it is.
    std::string_view takeRest();
    void skip(std::size_t n) { pos_ += n; }

    [[noreturn]] void fail(const std::string& expected) const { throw TScriptError(line_, expected); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_;
};

} // namespace script
