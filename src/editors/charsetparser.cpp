/*
 * Turns set text such as "['a'..'z', #9, ^M, #$7F]" into a TCharSet, and writes a set back as such
 * text. TSetParser reads one character ahead, keeping an upper-case copy, and builds tokens from
 * it. parse takes items separated by commas or ".." ranges inside optional brackets. The first
 * error is kept with its message and position, and a failed parse leaves the caller's set
 * untouched.
 */
#include "editors/charsetparser.h"

#include <algorithm>
#include <cstdint>

namespace {

enum TokenKind : std::uint8_t {
    tkNone = 0,
    tkNumber = 1,
    tkChar = 2,
    tkComma = 4,
    tkCaret = 5,
    tkOpen = 6,
    tkClose = 7,
    tkDot = 8,
    tkPunct = 9,
    tkEnd = 10,
    tkRange = 11,
    tkHash = 12
};

const char endOfText = '\r';
const std::size_t maxText = 255, maxMessage = 40;
// Numbers above this are errors; larger values are kept at this bound.
const std::int32_t numberLimit = 256;

class TSetParser {
public:
    // Only the first 255 characters are read.
    explicit TSetParser(std::string_view t) : text(t.substr(0, std::min(t.size(), maxText))) {}

    bool parse(TCharSet& set)
    {
        nextChar();
        nextToken();
        TCharSet result;
        if (kind == tkOpen) nextToken();
        while (kind != tkClose && kind != tkEnd && !failed) {
            const std::int32_t low = item();
            // kind is now the token after the item.
            switch (kind) {
            case tkClose:
                include(result, low, low);
                break;
            case tkComma:
                nextToken();
                include(result, low, low);
                break;
            case tkRange: {
                nextToken();
                const std::int32_t high = item();
                // A range such as 'z'..'a' fails here.
                if (high < low)
                    fail("Wrong order");
                else
                    include(result, low, high);
                if (kind == tkComma) nextToken();
                break;
            }
            default:
                // Two items without a comma: the first is dropped.
                break;
            }
        }
        // Steps past the ']'; anything but the end after it fails, as "['a'] 5" does.
        nextToken();
        if (kind != tkEnd) fail("End expected");
        if (!failed) set = result;
        return !failed;
    }

    bool failed = false;
    std::string message;
    int errorPosition = 0;

private:
    std::string_view text;
    // Position is one past the current character, so in "[x]" the syntax error at x is recorded as
    // 3.
    int position = 1; // from 1, of the next character to read
    char current = 0;
    char upper = 0;
    TokenKind kind = tkNone;
    std::int32_t value = 0;

    void fail(std::string_view m)
    {
        // Later failures keep the first message and position.
        if (failed) return;
        failed = true;
        message = std::string(m.substr(0, std::min(m.size(), maxMessage)));
        errorPosition = position;
    }

    void nextChar()
    {
        if (position > static_cast<int>(text.size())) {
            current = endOfText;
        } else {
            current = text[static_cast<std::size_t>(position - 1)];
            ++position;
        }
        // The upper-case copy makes hex digits and ^ letters ignore case.
        upper = (current >= 'a' && current <= 'z') ? static_cast<char>(current - 'a' + 'A') : current;
    }

    void skipBlanks()
    {
        while (upper == ' ') nextChar();
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool punctuation()
    {
        switch (upper) {
        case ',': kind = tkComma; break;
        case '^': kind = tkCaret; break;
        case '[': kind = tkOpen; break;
        case ']': kind = tkClose; break;
        case '.': kind = tkDot; break;
        case '#': kind = tkHash; break;
        case endOfText: kind = tkEnd; break;
        case '/': case '\\': case ')': case '!': case '<': case '@': case '%': case '&': case '{': case '}':
        case '~': case '`': kind = tkPunct; break;
        default: return false;
        }
        nextChar();
        // Two dots make a range; a single dot stays tkDot, which no item accepts.
        if (kind == tkDot && current == '.') {
            kind = tkRange;
            nextChar();
        } else if (kind == tkCaret && upper >= 'A' && upper <= 'Z') {
            kind = tkChar;
            // ^A to ^Z stand for 1 to 26: ^M gives 77 - 64 = 13.
            value = upper - 64;
            nextChar();
        }
        return true;
    }

    void quotedChar()
    {
        nextChar();
        // A doubled quote stands for a quote, so '''' is the quote character.
        if (current == '\'') {
            nextChar();
            if (current != '\'') fail("Quote error");
        }
        // Taken from current, so a quoted letter keeps its case.
        value = static_cast<unsigned char>(current);
        nextChar();
        if (current != '\'') fail("Quote expected");
        kind = tkChar;
        nextChar();
    }

    void hexNumber()
    {
        nextChar();
        bool any = false;
        for (int d; (d = hexDigit(upper)) >= 0; nextChar()) {
            any = true;
            // $1FF runs 1, 31, then 511, which is held at 256 and fails.
            value = std::min(value * 16 + d, numberLimit);
            if (value > 255) fail("Bad number format");
        }
        // A "$" without digits fails.
        if (!any) fail("Hex number expected");
        kind = tkNumber;
    }

    void decimalNumber()
    {
        // Only the first 15 digits count; the rest are read and dropped.
        std::int64_t n = 0;
        int digits = 0;
        for (; upper >= '0' && upper <= '9'; nextChar())
            if (digits < 15) {
                n = n * 10 + (upper - '0');
                ++digits;
            }
        // 300 is kept as 256 and fails.
        value = static_cast<std::int32_t>(std::min<std::int64_t>(n, numberLimit));
        if (n > 255) fail("Bad number format");
        kind = tkNumber;
    }

    void nextToken()
    {
        kind = tkNone;
        value = 0;
        skipBlanks();
        if (punctuation()) return;
        if (upper == '\'') {
            quotedChar();
        } else if (upper == '$') {
            hexNumber();
        } else if (upper >= '0' && upper <= '9') {
            decimalNumber();
        } else {
            // Nothing starts here: the character stays where it is.
            fail("Syntax error");
        }
    }

    std::int32_t item()
    {
        std::int32_t result = 0;
        if (kind == tkChar) {
            result = value;
        } else if (kind == tkHash) {
            nextToken();
            // After '#' comes a decimal or '$' number; anything else is an improper item.
            if (kind == tkNumber)
                result = value;
            else
                fail("Improper item");
        } else {
            // A bare number without '#' is not an item.
            fail("Improper item");
        }
        // Each item ends by moving to the token after it, also after a failure.
        nextToken();
        return result;
    }

    static void include(TCharSet& set, std::int32_t low, std::int32_t high)
    {
        // Values beyond a character come only with an error, which drops the set.
        low = std::clamp(low, 0, 255);
        high = std::clamp(high, 0, 255);
        if (low <= high) set.addRange(static_cast<uchar>(low), static_cast<uchar>(high));
    }
};

std::string charForm(unsigned c)
{
    // Controls 1 to 26 come out as ^A to ^Z; 0, the other controls and 127 upward come out as #n;
    // the quote is doubled; every other character is quoted.
    if (c >= 1 && c <= 26) return std::string("^") + static_cast<char>(c + 64);
    if (c == 0 || (c >= 27 && c <= 31) || c >= 127) return "#" + std::to_string(c);
    if (c == '\'') return "''''";
    return std::string("'") + static_cast<char>(c) + "'";
}

} // namespace

bool ParseCharSet(std::string_view text, TCharSet& set, TCharSetError* error)
{
    TSetParser parser(text);
    const bool ok = parser.parse(set);
    if (error) {
        error->message = ok ? std::string() : parser.message;
        error->position = ok ? 0 : parser.errorPosition;
    }
    return ok;
}

std::string CharSetText(const TCharSet& set)
{
    const std::size_t maxLength = 100;
    std::string s = "[";
    unsigned run = 0;
    bool first = true;
    for (unsigned c = 0; c < 256; ++c) {
        if (set.has(static_cast<uchar>(c))) {
            // A run's first member is written when the run starts. Its last member is added as
            // "..x" when the run ends with at least two members, so {'a','b'} gives "['a'..'b']".
            if (++run == 1) {
                if (!first) s += ", ";
                s += charForm(c);
                first = false;
            }
        } else {
            if (run >= 2) s += ".." + charForm(c - 1);
            run = 0;
        }
    }
    // A run still open at 255 ends here.
    s += run >= 2 ? "..#255]" : "]";
    // Text beyond 100 characters is cut, closing bracket included.
    if (s.size() > maxLength) s.resize(maxLength);
    return s;
}
