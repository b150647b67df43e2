/*
 * Parses help source line by line into topics. Each line is classed as a heading, a comment, a
 * blank line or a text line, and the parser carries the current topic, paragraph kind, pending
 * blank count and text offsets from one line to the next. Headings register names and numbers in
 * maps that persist across parse calls, so duplicates are caught over all files. Text is appended
 * to the last paragraph of the last topic, and each cross-reference is recorded by its byte
 * offset. Problems are pushed to the caller's error list without stopping the parse, and each
 * parse ends with endTopic, which closes and size-checks the last topic.
 */
#include "help_source.h"

#include <cctype>

namespace talvex::helpc {

namespace {

// Source line ends are stripped and byte 13 in text is rejected as a control character, so every
// 13 in a paragraph is written from this constant.
constexpr char lineEnd = 13;
// Tab stops for expanding tabs in unwrapped lines; in wrapped lines each tab becomes one space.
constexpr int tabWidth = 8;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Lines are trimmed only on the right, because a leading blank is what marks an unwrapped line.
std::string_view trimRight(std::string_view s)
{
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Names and targets must start with a letter or '_' and may contain only letters, digits and '_'.
// An empty string is rejected.
bool isIdentifier(std::string_view s)
{
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_'))
        return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

std::string upper(std::string_view s)
{
    std::string u(s);
    for (char& c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// A heading is ".topic" in any case, followed by a blank or the end of the line.
bool isHeading(std::string_view line, std::string_view& rest)
{
    constexpr std::string_view keyword = ".topic";
    if (line.size() < keyword.size() || upper(line.substr(0, keyword.size())) != ".TOPIC")
        return false;
    if (line.size() > keyword.size() && !isBlank(line[keyword.size()]))
        return false;
    rest = line.substr(keyword.size());
    return true;
}

// Two upper-case hex digits after "0x": byte 9 gives "0x09" and 127 gives "0x7F".
std::string hexByte(unsigned char c)
{
    static const char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[c >> 4] + digits[c & 15];
}

}  // namespace

std::string THelpDiagnostic::text() const
{
    return fileName + ":" + std::to_string(line) + ": " + message;
}

// The error list belongs to the caller and must outlive the parser.
THelpSourceParser::THelpSourceParser(std::vector<THelpDiagnostic>& errors) : errors_(errors) {}

void THelpSourceParser::error(int line, std::string message)
{
    errors_.push_back({fileName_, line, std::move(message)});
}

void THelpSourceParser::parse(std::string_view text, std::string_view fileName)
{
    // Only per-file state is reset here, so stray text is reported once per file. Names, numbers,
    // the last number and the topics all carry over to the next file.
    fileName_ = std::string(fileName);
    reportedStrayText_ = false;
    int lineNo = 0;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // A last line without '\n' is still read. A trailing '\n' adds no extra empty line,
        // because the loop stops once text is empty.
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        ++lineNo;
        // Strips the '\r' of CRLF files, so they give the same text and line numbers as LF files.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = trimRight(line);

        std::string_view rest;
        // The heading test runs first, and a comment needs ';' in the first column. A comment
        // leaves the paragraph state untouched, so it does not split a wrapped paragraph.
        if (isHeading(line, rest))
            heading(rest, lineNo);
        else if (!line.empty() && line[0] == ';')
            continue;  // comment line
        else if (line.empty())
            blankLine();
        else
            textLine(line, lineNo);
    }
    // A topic does not run on into the next file.
    endTopic();
}

void THelpSourceParser::heading(std::string_view rest, int line)
{
    // The topic is pushed even when its heading has errors, so the text under it is parsed rather
    // than reported as stray.
    endTopic();
    topics_.push_back({});
    topics_.back().fileName = fileName_;
    topics_.back().line = line;
    inTopic_ = true;
    paraBase_ = 0;

    rest = trim(rest);
    if (rest.empty()) {
        error(line, "missing topic name after .topic");
        return;
    }
    // Each comma-separated item becomes one name. "A, ,B" or a trailing comma gives an empty-item
    // error, but the other names are still added.
    while (true) {
        std::size_t comma = rest.find(',');
        addName(trim(rest.substr(0, comma)), line);
        if (comma == std::string_view::npos)
            break;
        rest = rest.substr(comma + 1);
    }
}

void THelpSourceParser::addName(std::string_view item, int line)
{
    if (item.empty()) {
        error(line, "empty topic name in .topic heading");
        return;
    }
    // An item is "Name" or "Name = digits", with blanks allowed around both parts.
    std::size_t eq = item.find('=');
    std::string_view name = trim(item.substr(0, eq));
    if (!isIdentifier(name)) {
        error(line, "bad topic name '" + std::string(name) + "'");
        return;
    }
    int number = 0;
    if (eq != std::string_view::npos) {
        std::string_view digits = trim(item.substr(eq + 1));
        bool allDigits = !digits.empty();
        for (char c : digits)
            allDigits = allDigits && std::isdigit(static_cast<unsigned char>(c));
        if (!allDigits) {
            error(line, "bad topic number '" + std::string(digits) + "' for '" + std::string(name) + "'");
            return;
        }
        long value = 0;
        // Accumulation stops once the value passes maxTopicNumber, so the long cannot overflow.
        // For example, "99999999" stops at 99999 and is then reported as out of range.
        for (char c : digits) {
            value = value * 10 + (c - '0');
            if (value > maxTopicNumber)
                break;
        }
        number = static_cast<int>(value);
    } else {
        if (!haveNumber_) {
            error(line, "topic '" + std::string(name) + "' needs a number (no topic before it)");
            return;
        }
        // Without '=', the number is one more than the last accepted number, also across files:
        // "A=10, B, C" gives 10, 11 and 12.
        number = lastNumber_ + 1;
    }
    // This rejects zero, as well as 32768 for an unnumbered name after 32767. In both cases
    // lastNumber_ keeps its old value.
    if (number < 1 || number > maxTopicNumber) {
        error(line, "topic number of '" + std::string(name) + "' out of range (1 to " +
                        std::to_string(maxTopicNumber) + ")");
        return;
    }
    // Numbers continue from the last number given, even when that name is rejected below.
    haveNumber_ = true;
    lastNumber_ = number;

    std::string key = upper(name);
    // Names clash regardless of case, so Intro and INTRO are duplicates.
    if (auto it = names_.find(key); it != names_.end()) {
        error(line, "duplicate topic name '" + std::string(name) + "' (first defined at " +
                        it->second.fileName + ":" + std::to_string(it->second.line) + ")");
        return;
    }
    if (auto it = numbers_.find(number); it != numbers_.end()) {
        error(line, "duplicate topic number " + std::to_string(number) + " (already used by '" +
                        it->second.name + "' at " + it->second.fileName + ":" +
                        std::to_string(it->second.line) + ")");
        return;
    }
    Place place{fileName_, line, number, std::string(name)};
    names_.emplace(key, place);
    numbers_.emplace(number, place);
    // Only names that pass every check reach the topic, so a topic can end up with no names at
    // all.
    topics_.back().names.push_back({std::string(name), number, fileName_, line});
}

void THelpSourceParser::blankLine()
{
    if (!inTopic_)
        return;
    closeParagraph();
    // Blanks are counted only after the topic's first paragraph, so blank lines right after a
    // heading leave no trace. startParagraph later turns the count into empty lines.
    if (!topics_.back().paragraphs.empty())
        ++pendingBlanks_;
}

void THelpSourceParser::textLine(std::string_view line, int lineNo)
{
    if (!inTopic_) {
        if (!reportedStrayText_)
            error(lineNo, "text before the first .topic heading");
        reportedStrayText_ = true;
        return;
    }
    // A leading blank or tab marks an unwrapped line, which keeps its layout and gets its own line
    // end. Other lines are joined into a wrapped paragraph.
    bool unwrapped = isBlank(line[0]);
    if (unwrapped) {
        // Consecutive unwrapped lines share one paragraph; switching between kinds starts a new
        // one.
        if (para_ != ParaKind::unwrapped)
            startParagraph(ParaKind::unwrapped);
    } else if (para_ == ParaKind::wrapped) {
        appendChar(' ', false);  // lines of one paragraph are joined by one space
    } else {
        startParagraph(ParaKind::wrapped);
    }
    appendVisible(line, lineNo, unwrapped);
    if (unwrapped)
        appendChar(lineEnd, true);
}

void THelpSourceParser::startParagraph(ParaKind kind)
{
    closeParagraph();
    auto& paragraphs = topics_.back().paragraphs;
    // Blank lines between two paragraphs become empty lines at the end of the first.
    if (!paragraphs.empty())
        paragraphs.back().text.append(static_cast<std::size_t>(pendingBlanks_), lineEnd);
    pendingBlanks_ = 0;
    paraBase_ = 0;
    // paraBase_ is summed after the pending line ends are added, so reference offsets include
    // them. For example, a first paragraph "Hi\r" followed by one blank line gives a base of 4.
    for (const auto& p : paragraphs)
        paraBase_ += p.text.size();
    paragraphs.push_back({kind == ParaKind::wrapped, {}});
    para_ = kind;
    lineStart_ = 0;
}

void THelpSourceParser::closeParagraph()
{
    // Only wrapped paragraphs need a closing line end, because unwrapped lines already end with
    // one each; this way every paragraph ends in 13.
    if (para_ == ParaKind::wrapped)
        topics_.back().paragraphs.back().text.push_back(lineEnd);
    para_ = ParaKind::none;
}

void THelpSourceParser::endTopic()
{
    if (!inTopic_)
        return;
    closeParagraph();
    pendingBlanks_ = 0;  // blank lines at the end of a topic are dropped
    inTopic_ = false;
    // Checked once the topic is complete, and reported at the topic's heading line.
    const THelpTopic& topic = topics_.back();
    std::size_t size = 0;
    for (const auto& p : topic.paragraphs)
        size += p.text.size();
    if (size > static_cast<std::size_t>(maxTopicTextSize))
        errors_.push_back({topic.fileName, topic.line,
                           "topic text is " + std::to_string(size) + " bytes, more than " +
                               std::to_string(maxTopicTextSize)});
}

void THelpSourceParser::appendChar(char c, bool unwrapped)
{
    std::string& text = topics_.back().paragraphs.back().text;
    if (c == '\t') {
        if (!unwrapped) {
            text.push_back(' ');
            return;
        }
        // The column is counted from the last line end in this paragraph. A tab at column 3 adds 5
        // spaces, and one at column 8 adds 8.
        std::size_t column = text.size() - lineStart_;
        text.append(tabWidth - column % tabWidth, ' ');
        return;
    }
    text.push_back(c);
    // Moving lineStart_ after each line end restarts the column count for the next line.
    if (c == lineEnd)
        lineStart_ = text.size();
}

// Copies the visible text of one source line into the current paragraph and
// records its cross-references. "{{" and "}}" stand for literal braces.
void THelpSourceParser::appendVisible(std::string_view line, int lineNo, bool unwrapped)
{
    THelpTopic& topic = topics_.back();
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == '{' && i + 1 < line.size() && line[i + 1] == '{') {
            appendChar('{', unwrapped);
            i += 2;
            continue;
        }
        if (c == '}') {
            if (i + 1 < line.size() && line[i + 1] == '}') {
                appendChar('}', unwrapped);
                i += 2;
                continue;
            }
            // A lone '}' ends processing of the line, and the text before it stays in the
            // paragraph.
            error(lineNo, "unmatched '}' (write '}}' for a literal brace)");
            return;
        }
        if (c == '{') {
            // The reference must close on the same line, before any other '{'.
            std::size_t close = line.find_first_of("{}", i + 1);
            if (close == std::string_view::npos) {
                error(lineNo, "unterminated '{' (cross-reference not closed on this line)");
                return;
            }
            if (line[close] == '{') {
                error(lineNo, "'{' inside a cross-reference");
                return;
            }
            std::string_view inner = line.substr(i + 1, close - i - 1);
            // The last colon separates the text from the target, so the text may contain colons:
            // "{a:b:Intro}" shows "a:b". With no colon, the trimmed inner text is both the text
            // and the target; with a colon, the text keeps its blanks.
            std::size_t colon = inner.rfind(':');
            std::string_view visible = colon == std::string_view::npos ? trim(inner) : inner.substr(0, colon);
            std::string_view target = trim(colon == std::string_view::npos ? inner : inner.substr(colon + 1));
            // On each of the next three errors the reference is skipped and scanning resumes after
            // its '}', with nothing appended for it.
            i = close + 1;
            if (!isIdentifier(target)) {
                error(lineNo, "bad cross-reference target '" + std::string(target) + "'");
                continue;
            }
            if (visible.empty()) {
                error(lineNo, "empty cross-reference text for '" + std::string(target) + "'");
                continue;
            }
            if (visible.size() > static_cast<std::size_t>(maxRefTextLength)) {
                error(lineNo, "cross-reference text longer than 255 characters");
                continue;
            }
            const std::string& text = topic.paragraphs.back().text;
            // The offset counts the whole topic text before this point, including earlier
            // paragraphs.
            std::size_t offset = paraBase_ + text.size();
            for (char v : visible) {
                // Refusing tabs and control bytes means each character appends exactly one byte,
                // so the recorded length equals visible.size().
                if (v == '\t' || static_cast<unsigned char>(v) < 32 || v == 127) {
                    error(lineNo, "control character " + hexByte(static_cast<unsigned char>(v)) +
                                      " in cross-reference text");
                    return;
                }
                appendChar(v, unwrapped);
            }
            topic.refs.push_back({std::string(target), static_cast<int>(offset),
                                  static_cast<int>(visible.size()), fileName_, lineNo});
            continue;
        }
        unsigned char u = static_cast<unsigned char>(c);
        // Tabs are allowed in plain text; any other control byte, or 127, stops the line with an
        // error.
        if ((u < 32 && c != '\t') || u == 127) {
            error(lineNo, "control character " + hexByte(u) + " in text");
            return;
        }
        appendChar(c, unwrapped);
        ++i;
    }
}

}  // namespace talvex::helpc
