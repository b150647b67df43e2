// The records of the control kinds: the lines each kind writes after its
// common lines.
#include "scriptparser.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace script {

namespace {
// Bounds for fields stored as 32-bit signed values; passing them to number() makes a value outside
// this range a fault rather than a silent wrap.
const std::int64_t int32Min = -2147483648LL, int32Max = 2147483647LL;

// Only wraps the name for fault messages; quotes inside the name are not escaped.
std::string quotedWord(const std::string& s) { return "\"" + s + "\""; }
} // namespace

// Reads control records one after another until the -1 line, peeking the next line's kind code to
// choose each record. Any fault leaves through a thrown TScriptError, so nothing after the
// faulting line is read.
void TScriptParser::controls()
{
    while (true) {
        // Running out of lines before -1 is a fault at the line that would come next.
        if (!more())
            throw TScriptError(nextLineNumber(),
                               "expected a control record or the -1 that ends the script, but the script ends here");
        const int k = peekKind();
        // The -1 line must hold nothing but -1, and its line number is kept in the model as the
        // script's last line.
        if (k == -1) {
            TLineScanner s = take("-1");
            s.number("-1", -1, -1);
            s.end("the line -1");
            script_.lastLine = s.line();
            return;
        }
        // Codes 0 and 6 lie inside the kind range but cannot start a record here: 0 belongs to the
        // dialog, and 6 (history) is read only by history() right after an input line. The line is
        // taken first so the fault carries its line number.
        if (k == 0 || k == 6 || k < 1 || k >= kindCount) {
            TLineScanner s = take("a control record");
            if (k == 0) s.fail("expected a control record, not a second dialog (kind code 0)");
            if (k == 6) s.fail("expected a history record only right after the record of its input line");
            // Only a peeked code of -2 gets this message, which asks for a head line; any other
            // out-of-range code is named in the last message.
            if (k == -2) s.fail("expected the head line of a control record (kind code 1 to 13) or -1");
            s.fail("expected a kind code from 1 to 13 or -1, not " + std::to_string(k));
        }
        control(k);
    }
}

// The code is already limited by controls() to a kind that may start a control record. The head
// line fills the common record fields, then the kind's own lines follow.
void TScriptParser::control(int code)
{
    const TKind kind = static_cast<TKind>(code);
    const std::string what = RecordWords(kind, nextLineNumber());
    TRecord r;
    TLineScanner s = head(r, kind, what);
    // Here common() gets the head line's own scanner, which holds the rest of the numbers, instead
    // of a fresh line; the other kinds must end their head line first.
    if (kind == TKind::listBox) {
        // The list box's head line goes on with the numbers of its common line.
        common(r, s, what);
    } else {
        s.end("the head line of " + what);
        common(r, take("the common line of " + what), what);
    }
    switch (kind) {
    case TKind::button: script_.controls.push_back(button(std::move(r))); break;
    case TKind::staticText:
    case TKind::coloredText: script_.controls.push_back(staticText(std::move(r))); break;
    case TKind::inputLine: script_.controls.push_back(inputLine(std::move(r))); break;
    case TKind::label: script_.controls.push_back(label(std::move(r))); break;
    case TKind::inputLong: script_.controls.push_back(inputLong(std::move(r))); break;
    case TKind::checkBoxes:
    case TKind::radioButtons: script_.controls.push_back(cluster(std::move(r))); break;
    case TKind::multiCheckBoxes: script_.controls.push_back(multiCheckBoxes(std::move(r))); break;
    case TKind::listBox: script_.controls.push_back(listBox(std::move(r))); break;
    case TKind::memo: script_.controls.push_back(memo(std::move(r))); break;
    // A scroll bar has no lines beyond its common ones and gets empty data. It is pushed like any
    // control so that a list box or memo read next can take it back through ownedScrollBar().
    case TKind::scrollBar: {
        TControl c;
        static_cast<TRecord&>(c) = std::move(r);
        c.data = TScrollBarData{};
        script_.controls.push_back(std::move(c));
        break;
    }
    default: break;
    }
}

namespace {
// Assigns the record through the TRecord base of the control, so every record field carries over,
// then attaches the kind's own data.
TControl withData(TRecord r, TControlData data)
{
    TControl c;
    static_cast<TRecord&>(c) = std::move(r);
    c.data = std::move(data);
    return c;
}
} // namespace

// Reads two lines: the quoted command name with its own line number, then the text, the command
// number (0 to 65535) and the flags (0 to 255). The casts cannot truncate because number() has
// already checked these ranges.
TControl TScriptParser::button(TRecord r)
{
    const std::string what = RecordWords(r.kind, r.line);
    TButtonData b;
    TLineScanner s = take("the command name of " + what);
    s.indent("the command name of " + what);
    b.commandName.line = s.line();
    b.commandName.text = s.quoted("the command name of " + what);
    s.end("the command name line");

    TLineScanner t = take("the text, command and flags of " + what);
    t.indent("the text of " + what);
    b.text = t.quoted("the text of " + what);
    t.blanks("the command number");
    b.command = static_cast<std::uint16_t>(t.number("the command number of " + what, 0, 65535));
    t.blanks("the flags");
    b.flags = static_cast<std::uint8_t>(t.number("the flags of " + what, 0, 255));
    t.end("the text line of " + what);
    return withData(std::move(r), b);
}

std::string TScriptParser::textConstant(TLineScanner& s, const std::string& what)
{
    std::string text;
    while (true) {
        if (s.peek() != '"') s.fail("expected " + what + " in double quotes");
        s.skip(1);
        while (true) {
            if (s.atEnd()) s.fail("expected the closing double quote of " + what);
            const char c = s.peek();
            if (c == '"') break;
            s.skip(1);
            if (c != '\\') {
                text += c;
                continue;
            }
            const char n = s.peek();
            if (n == 'n')
                text += '\r';
            else if (n == '"' || n == '\\')
                text += n;
            else
                s.fail("expected \\n, \\\" or \\\\ in " + what);
            s.skip(1);
        }
        s.skip(1);
        // The '+' must follow the closing quote at once; anything else is handed to end() to check
        // the line.
        if (s.peek() != '+') {
            s.end(what);
            return text;
        }
        s.skip(1);
        s.end("the line before the rest of " + what);
        // Replaces the caller's scanner with the next line, so the caller's scanner is left on the
        // last line of the text.
        s = take("the rest of " + what);
        s.indent("the rest of " + what);
    }
}

// Serves both static and colored text: an attribute line (0 to 255), then a text that may run over
// several lines.
TControl TScriptParser::staticText(TRecord r)
{
    const std::string what = RecordWords(r.kind, r.line);
    TStaticTextData t;
    TLineScanner a = take("the attribute of " + what);
    a.indent("the attribute of " + what);
    t.attr = static_cast<std::uint8_t>(a.number("the attribute of " + what, 0, 255));
    a.end("the attribute line of " + what);
    TLineScanner s = take("the text of " + what);
    s.indent("the text of " + what);
    t.text = textConstant(s, "the text of " + what);
    return withData(std::move(r), t);
}

// The validator line holds the kind code (-1 to 3) and a quoted type name. A second line of
// settings follows only when the kind is not none, and its layout depends on the kind.
TValidatorRecord TScriptParser::validator(const std::string& what)
{
    const std::string v = "the validator of " + what;
    TValidatorRecord val;
    TLineScanner s = take(v);
    s.indent("the validator kind of " + what);
    val.line = s.line();
    val.kind = static_cast<TValidatorKind>(s.number("the validator kind of " + what, -1, 3));
    s.blanks("the validator's type name");
    val.typeName.line = s.line();
    val.typeName.text = s.quoted("the validator's type name");
    s.end("the validator line of " + what);
    if (val.kind == TValidatorKind::none) return val;

    TLineScanner l = take("the settings of " + v);
    l.indent("the settings of " + v);
    switch (val.kind) {
    case TValidatorKind::picture:
        val.autoFill = l.number("the auto-fill flag of the picture validator", 0, 1) != 0;
        l.blanks("the picture");
        val.picture = l.quoted("the picture of the picture validator");
        break;
    case TValidatorKind::range:
        val.min = static_cast<std::int32_t>(l.number("the minimum of the range validator", int32Min, int32Max));
        l.blanks("the maximum");
        val.max = static_cast<std::int32_t>(l.number("the maximum of the range validator", int32Min, int32Max));
        l.blanks("the transfer flag");
        val.transferLong = l.number("the transfer flag of the range validator", 0, 1) != 0;
        break;
    case TValidatorKind::filter:
        val.charsText = l.quoted("the set of valid characters of the filter validator");
        // The eight numbers form a 32-byte character set, each stored low byte first. For example,
        // number 2 with the value 256 sets chars[4] to 0 and chars[5] to 1. A negative number is
        // taken as its 32-bit pattern, so -1 fills four bytes with 0xFF.
        for (int i = 0; i < 8; ++i) {
            l.blanks("the character set's numbers");
            const auto n = static_cast<std::uint32_t>(static_cast<std::int32_t>(
                l.number("number " + std::to_string(i + 1) + " of 8 of the filter validator's character set", int32Min,
                         int32Max)));
            for (int b = 0; b < 4; ++b) val.chars[static_cast<std::size_t>(i * 4 + b)] = static_cast<std::uint8_t>(n >> (8 * b));
        }
        break;
    case TValidatorKind::lookup:
        val.collectionName.line = l.line();
        val.collectionName.text = l.quoted("the string collection's name of the lookup validator");
        break;
    default: break;
    }
    l.end("the validator's settings");
    return val;
}

// A history record is optional: without a history kind code on the next line, nothing is consumed
// and no history is returned. When present, it has its own head and common lines, then the history
// ID (0 to 65535) and the quoted variable name of its input line.
std::optional<THistoryRecord> TScriptParser::history(const std::string& what)
{
    if (peekKind() != static_cast<int>(TKind::history)) return std::nullopt;
    THistoryRecord h;
    const std::string hw = "the history of " + what;
    TLineScanner s = head(h, TKind::history, hw);
    s.end("the head line of " + hw);
    common(h, take("the common line of " + hw), hw);
    TLineScanner l = take("the history ID of " + hw);
    l.indent("the history ID");
    h.historyId = static_cast<std::uint16_t>(l.number("the history ID", 0, 65535));
    l.blanks("the input line's variable name");
    h.lineVarName.line = l.line();
    h.lineVarName.text = l.quoted("the input line's variable name");
    l.end("the history ID line");
    return h;
}

// Reads the length line (1 to 255), then the validator lines, then an optional history record, in
// this fixed order.
TControl TScriptParser::inputLine(TRecord r)
{
    const std::string what = RecordWords(r.kind, r.line);
    TInputLineData d;
    TLineScanner s = take("the length of " + what);
    s.indent("the length of " + what);
    d.maxLen = static_cast<int>(s.number("the length of " + what, 1, 255));
    s.end("the length line of " + what);
    d.validator = validator(what);
    d.history = history(what);
    return withData(std::move(r), std::move(d));
}

// All settings share one line: label text, length (1 to 255), two 32-bit limits and flags (0 to
// 65535). There is no validator, but a history record may follow.
TControl TScriptParser::inputLong(TRecord r)
{
    const std::string what = RecordWords(r.kind, r.line);
    TInputLongData d;
    TLineScanner s = take("the label text, length, limits and flags of " + what);
    s.indent("the label text of " + what);
    d.labelText = s.quoted("the label text of " + what);
    s.blanks("the length");
    d.maxLen = static_cast<int>(s.number("the length of " + what, 1, 255));
    s.blanks("the lower limit");
    d.lowerLimit = static_cast<std::int32_t>(s.number("the lower limit of " + what, int32Min, int32Max));
    s.blanks("the upper limit");
    d.upperLimit = static_cast<std::int32_t>(s.number("the upper limit of " + what, int32Min, int32Max));
    s.blanks("the flags");
    d.flags = static_cast<std::uint16_t>(s.number("the flags of " + what, 0, 65535));
    s.end("the limits line of " + what);
    d.history = history(what);
    return withData(std::move(r), std::move(d));
}

// The label links to the nearest earlier control that is not itself a label, kept as its index in
// the controls read so far. For example, with an input line, a label and a label already read, the
// loop goes back from 3 to 1 and the link is 0. A script with no such control is a fault at the
// label's head line.
TControl TScriptParser::label(TRecord r)
{
    const std::string what = RecordWords(r.kind, r.line);
    TLabelData d;
    std::size_t i = script_.controls.size();
    while (i > 0 && script_.controls[i - 1].kind == TKind::label) --i;
    if (i == 0) throw TScriptError(r.line, "expected the record of the control a label names before the label");
    d.link = i - 1;
    TLineScanner s = take("the text of " + what);
    s.indent("the text of " + what);
    d.text = s.quoted("the text of " + what);
    s.end("the text line of " + what);
    TLineScanner n = take("the variable name of the control " + what + " names");
    n.indent("the variable name of the control the label names");
    d.linkVarName.line = n.line();
    d.linkVarName.text = n.quoted("the variable name of the control the label names");
    n.end("the variable name line");
    return withData(std::move(r), std::move(d));
}

// The count (1 to 16) and a 32-bit mask share a line, then the items follow four to a line. For
// example, 6 items take one line of four and one of two. Only the first item on a line is checked
// for indentation; the rest only need blanks before them.
void TScriptParser::clusterItems(TClusterData& c, const std::string& what)
{
    TLineScanner s = take("the number of items and the mask of " + what);
    s.indent("the number of items of " + what);
    const auto n = static_cast<int>(s.number("the number of items of " + what, 1, 16));
    s.blanks("the mask");
    c.mask = static_cast<std::int32_t>(s.number("the mask of " + what, int32Min, int32Max));
    s.end("the item count line of " + what);
    while (static_cast<int>(c.items.size()) < n) {
        TLineScanner l = take("item " + std::to_string(c.items.size() + 1) + " of " + what);
        const int onLine = std::min(4, n - static_cast<int>(c.items.size()));
        for (int i = 0; i < onLine; ++i) {
            const std::string item = "item " + std::to_string(c.items.size() + 1) + " of " + what;
            if (i == 0)
                l.indent(item);
            else
                l.blanks(item);
            c.items.push_back(l.quoted(item));
        }
        l.end("the line of items (four to a line)");
    }
}

TControl TScriptParser::cluster(TRecord r)
{
    TClusterData c;
    clusterItems(c, RecordWords(r.kind, r.line));
    return withData(std::move(r), std::move(c));
}

// Reads the items shared with check boxes and radio buttons, then one line with flags (0 to
// 65535), the number of states (0 to 255) and the quoted state characters.
TControl TScriptParser::multiCheckBoxes(TRecord r)
{
    const std::string what = RecordWords(r.kind, r.line);
    TMultiCheckBoxesData m;
    clusterItems(m, what);
    TLineScanner s = take("the flags, number of states and state characters of " + what);
    s.indent("the flags of " + what);
    m.flags = static_cast<std::uint16_t>(s.number("the flags of " + what, 0, 65535));
    s.blanks("the number of states");
    m.selRange = static_cast<std::uint8_t>(s.number("the number of states of " + what, 0, 255));
    s.blanks("the state characters");
    m.states = s.quoted("the state characters of " + what);
    s.end("the states line of " + what);
    return withData(std::move(r), std::move(m));
}

// The named scroll bar must be the control read just before its owner and must carry the same
// variable name. It is popped from the controls, so it appears only inside its owner. A mismatch
// is a fault at the line of the name.
TRecord TScriptParser::ownedScrollBar(const TName& name, const std::string& owner, const char* which)
{
    std::vector<TControl>& cs = script_.controls;
    if (cs.empty() || cs.back().kind != TKind::scrollBar || cs.back().common.varName.text != name.text)
        throw TScriptError(name.line, std::string("expected the record of ") + which + " " + quotedWord(name.text) +
                                          " right before the record of " + owner);
    TRecord bar = std::move(static_cast<TRecord&>(cs.back()));
    cs.pop_back();
    return bar;
}

// An empty scroll bar name means no scroll bar; otherwise the record read just before the list box
// must be that scroll bar.
TControl TScriptParser::listBox(TRecord r)
{
    const std::string what = RecordWords(r.kind, r.line);
    TListBoxData d;
    TLineScanner s = take("the columns and the scroll bar's name of " + what);
    s.indent("the number of columns of " + what);
    d.columns = static_cast<int>(s.number("the number of columns of " + what, 1, 255));
    s.blanks("the scroll bar's name");
    TName bar;
    bar.line = s.line();
    bar.text = s.quoted("the variable name of the scroll bar of " + what);
    s.end("the columns line of " + what);
    if (!bar.empty()) d.scrollBar = ownedScrollBar(bar, what, "its scroll bar");
    return withData(std::move(r), std::move(d));
}

// Reads the text's field name line, then the buffer size (1 to 65535) with both scroll bar names.
// Both names share one line, so they share its line number in faults.
TControl TScriptParser::memo(TRecord r)
{
    const std::string what = RecordWords(r.kind, r.line);
    TMemoData d;
    TLineScanner t = take("the text's field name of " + what);
    t.indent("the text's field name of " + what);
    d.textFieldName.line = t.line();
    d.textFieldName.text = t.quoted("the text's field name of " + what);
    t.end("the field name line of " + what);

    TLineScanner s = take("the buffer size and the scroll bars' names of " + what);
    s.indent("the buffer size of " + what);
    d.bufferSize = static_cast<std::uint32_t>(s.number("the buffer size of " + what, 1, 65535));
    TName v, h;
    s.blanks("the vertical scroll bar's name");
    v.line = h.line = s.line();
    v.text = s.quoted("the variable name of the vertical scroll bar of " + what);
    s.blanks("the horizontal scroll bar's name");
    h.text = s.quoted("the variable name of the horizontal scroll bar of " + what);
    s.end("the buffer size line of " + what);
    // Written vertical first, so the horizontal one is the last record read.
    if (!h.empty()) d.hScrollBar = ownedScrollBar(h, what, "its horizontal scroll bar");
    // With the horizontal bar already popped, the vertical one must now be last. When only a
    // vertical bar is named, it alone must come right before the memo.
    if (!v.empty()) d.vScrollBar = ownedScrollBar(v, what, "its vertical scroll bar");
    return withData(std::move(r), std::move(d));
}

} // namespace script
