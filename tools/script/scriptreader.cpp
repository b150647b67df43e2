#include "scriptreader.h"

#include "scriptparser.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace script {

namespace {
// Entry i names the i-th number of the common line in messages; it is indexed alongside
// numberLimits.
const char* const numberWords[10] = {"the left edge",    "the top edge",          "the right edge",
                                     "the bottom edge",  "the default Options",   "the Options",
                                     "the default EventMask", "the EventMask", "the help-context number",
                                     "the GrowMode"};

// The ten numbers of a common line: four signed coordinates, five words and
// the grow mode byte.
const long long numberLimits[10][2] = {{-32768, 32767}, {-32768, 32767}, {-32768, 32767}, {-32768, 32767},
                                       {0, 65535},      {0, 65535},      {0, 65535},      {0, 65535},
                                       {0, 65535},      {0, 255}};

// The second common line: six strings written as they are, each between
// double quotes, one blank apart. An extra string may itself hold '" "'; the
// first five separators count, the rest belongs to the sixth string.
void extras(TLineScanner& s, std::array<std::string, 6>& out, const std::string& what)
{
    s.indent("the six extra strings of " + what);
    std::string_view rest = s.takeRest();
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    // Trailing blanks were trimmed, so the closing quote must be the last character; fewer than
    // two characters cannot hold even one quoted string.
    if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"')
        s.fail("expected the six extra strings of " + what + ", each in double quotes");
    // The outer quotes go, leaving the six strings joined by '" "'.
    rest = rest.substr(1, rest.size() - 2);
    for (std::size_t i = 0; i < 5; ++i) {
        // The first '" "' left is taken, so only the sixth string may hold one. Example: '"a" "b"
        // "c" "d" "e" "f" "g"' gives a to e and 'f" "g' as the sixth.
        const std::size_t sep = rest.find("\" \"");
        if (sep == std::string_view::npos)
            s.fail("expected six extra strings of " + what + ", not " + std::to_string(i + 1));
        out[i] = std::string(rest.substr(0, sep));
        rest.remove_prefix(sep + 3);
    }
    out[5] = std::string(rest);
}
} // namespace

std::string RecordWords(TKind kind, int line) { return std::string("the ") + KindWords(kind) + " at line " + std::to_string(line); }

TLineScanner TScriptParser::take(const std::string& what)
{
    // The fault names the line that would have come next, one past the last.
    if (!more()) throw TScriptError(nextLineNumber(), "expected " + what + ", but the script ends here");
    const int number = nextLineNumber();
    return TLineScanner(lines_[next_++], number);
}

int TScriptParser::peekKind() const
{
    if (!more()) return -2;
    std::string_view l = peekLine();
    std::size_t i = 0;
    bool negative = i < l.size() && l[i] == '-';
    if (negative) ++i;
    int value = 0;
    const std::size_t digits = i;
    while (i < l.size() && l[i] >= '0' && l[i] <= '9' && value < 1000) value = value * 10 + (l[i++] - '0');
    // No digit, or digits followed by anything but a blank or the line's end, means the line
    // starts no record; "-1" gives -1.
    if (i == digits || (i < l.size() && l[i] != ' ')) return -2;
    return negative ? -value : value;
}

TLineScanner TScriptParser::head(TRecord& r, TKind kind, const std::string& what)
{
    TLineScanner s = take(what);
    r.kind = kind;
    r.line = s.line();
    // The range kind..kind accepts only this kind's own code.
    s.number("the kind code", static_cast<int>(kind), static_cast<int>(kind));
    s.blanks("the class name");
    const std::string cls = s.quoted("the class name " + std::string(KindClassName(kind)));
    // The class name must match exactly; head stops after the type name, so callers check the rest
    // of the line.
    if (cls != KindClassName(kind))
        s.fail("expected the class name \"" + std::string(KindClassName(kind)) + "\" after kind code " +
               std::to_string(static_cast<int>(kind)) + ", not \"" + cls + "\"");
    s.blanks("the type name");
    r.typeName.line = s.line();
    r.typeName.text = s.quoted("the type name of " + what);
    return s;
}

void TScriptParser::common(TRecord& r, TLineScanner s, const std::string& what)
{
    std::int64_t n[10];
    for (int i = 0; i < 10; ++i) {
        // The first number follows an indent on a line of its own, but blanks when it goes on
        // after the head line, as a list box's numbers do.
        if (i == 0 && s.line() != r.line)
            s.indent(std::string(numberWords[0]) + " of " + what);
        else
            s.blanks(std::string(numberWords[i]) + " of " + what);
        // Each number is range-checked here, so the casts below lose no bits.
        n[i] = s.number(std::string(numberWords[i]) + " of " + what, numberLimits[i][0], numberLimits[i][1]);
    }
    s.end("the common line of " + what);
    TCommon& c = r.common;
    c.bounds = {static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]), static_cast<int>(n[3])};
    // Zero width or height passes; only an edge before its opposite fails.
    if (c.bounds.bx < c.bounds.ax || c.bounds.by < c.bounds.ay)
        s.fail("expected the right and bottom edges of " + what + " at or beyond its left and top edges");
    c.defOptions = static_cast<std::uint16_t>(n[4]);
    c.options = static_cast<std::uint16_t>(n[5]);
    c.defEventMask = static_cast<std::uint16_t>(n[6]);
    c.eventMask = static_cast<std::uint16_t>(n[7]);
    c.helpCtx = static_cast<std::uint16_t>(n[8]);
    c.growMode = static_cast<std::uint8_t>(n[9]);

    // After the numbers come one line of extras and three name lines, in the order help context,
    // field, variable.
    TLineScanner e = take("the six extra strings of " + what);
    extras(e, c.extras, what);
    TName* names[3] = {&c.helpCtxName, &c.fieldName, &c.varName};
    const char* nameWords[3] = {"the help-context name", "the field name", "the variable name"};
    for (int i = 0; i < 3; ++i) {
        const std::string w = std::string(nameWords[i]) + " of " + what;
        TLineScanner l = take(w);
        l.indent(w);
        names[i]->line = l.line();
        names[i]->text = l.quoted(w);
        l.end(w);
    }
}

TRecord TScriptParser::plainRecord(TKind kind, const std::string& what)
{
    TRecord r;
    TLineScanner s = head(r, kind, what);
    s.end("the head line of " + what);
    common(r, take("the common line of " + what), what);
    return r;
}

void TScriptParser::dialog()
{
    TDialogRecord& d = script_.dialog;
    const std::string what = "the dialog";
    TLineScanner s = head(d, TKind::dialog, "the dialog's head line (kind code 0)");
    s.end("the dialog's head line");
    common(d, take("the common line of the dialog"), what);

    TLineScanner l = take("the dialog's palette, window flags, function name and resource key");
    l.indent("the dialog's palette");
    d.palette = static_cast<int>(l.number("the dialog's palette", 0, 2));
    l.blanks("the window flags");
    d.windowFlags = static_cast<std::uint8_t>(l.number("the dialog's window flags", 0, 255));
    l.blanks("the function name");
    d.functionName.line = l.line();
    d.functionName.text = l.quoted("the dialog's function name");
    l.blanks("the resource key");
    d.resourceKey.line = l.line();
    d.resourceKey.text = l.quoted("the dialog's resource key");
    l.end("the dialog's palette line");

    TLineScanner t = take("the dialog's title");
    t.indent("the dialog's title");
    d.title = t.quoted("the dialog's title");
    t.end("the dialog's title line");
}

TScript TScriptParser::parse()
{
    TLineScanner first = take("SCRIPT1");
    // Anything other than SCRIPT1 on the first line is rejected at once, before any record is
    // read.
    first.literal("SCRIPT1", "SCRIPT1 on the first line (this is not a script)");
    first.end("the first line");

    TLineScanner counter = take("the field counter");
    counter.indent("the field counter");
    // The field-counter line opens with an empty quoted string before the number.
    counter.literal("\"\"", "two double quotes before the field counter");
    counter.blanks("the field counter");
    script_.fieldCounter = static_cast<int>(counter.number("the field counter", -32768, 32767));
    counter.end("the field counter line");

    dialog();
    controls();

    // Nothing but empty lines (and a DOS end-of-file mark) may follow.
    while (more()) {
        std::string_view l = peekLine();
        // 0x1A is the DOS end-of-file mark; a line made only of blanks and that mark is passed
        // over, and an empty line counts as blank.
        const bool blank = l.find_first_not_of(" \x1a") == std::string_view::npos;
        if (!blank) throw TScriptError(nextLineNumber(), "expected nothing after the -1 that ends the script");
        ++next_;
    }
    // script_ is moved out, so one parser gives its model once.
    return std::move(script_);
}

TReadResult ReadScript(std::string_view text, const std::string& fileName)
{
    TReadResult result;
    // The file name goes into the fault before reading, so any fault raised below carries it.
    result.fault.fileName = fileName;
    try {
        TScriptParser parser(text);
        TScript s = parser.parse();
        s.fileName = fileName;
        result.script = std::move(s);
    } catch (const TScriptError& e) {
        result.fault.line = e.line;
        result.fault.expected = e.what();
    }
    return result;
}

TReadResult ReadScriptFile(const std::string& fileName)
{
    // Binary mode keeps the CR bytes, which SplitLines drops itself before each LF.
    std::ifstream f(fileName, std::ios::binary);
    if (!f) {
        // errno is read right after the failed open, before other calls can change it.
        const int err = errno;
        TReadResult r;
        r.fault = {fileName, 0, "expected a script file that can be read: " + std::string(std::strerror(err))};
        return r;
    }
    std::ostringstream text;
    text << f.rdbuf();
    // bad() marks a read error; reaching the end of the file alone does not set it.
    if (f.bad()) {
        TReadResult r;
        r.fault = {fileName, 0, "expected a script file that can be read: a read error"};
        return r;
    }
    return ReadScript(text.str(), fileName);
}

std::string FaultPlace(const TScriptFault& fault)
{
    if (fault.line == 0) return fault.fileName;
    return fault.fileName + "(" + std::to_string(fault.line) + ")";
}

} // namespace script
