/*
 * Reads back the text a Pascal driver prints about a built dialog and compares it with the script
 * that dialog was generated from. ParseDump splits each line into a first word and key=value
 * pairs, and keeps the dialog line, the view lines in printed order and all other lines.
 * CompareWithScript walks the script's controls in order and consumes view lines through a
 * TChecker. The checker records each mismatch as a sentence and carries on. PascalDataSize sums
 * the data record's size from the script's data fields.
 */
#include "pascal_dump.h"

#include <sstream>

using namespace script;

namespace {
// Bits left out when options and event masks are compared, so only the other bits must agree.
// Options 0x1043 in the dump and 0x0043 in the script match, because 0x1043 & ~0x3000 is 0x0043.
const unsigned versionBits = 0x3000, eventsNotDesigned = 0x00E0;

const char* kindClass(TKind k)
{
    // A dialog of type 2 is of its own type; the others are Turbo Vision's.
    return KindClassName(k);
}

// Collects mismatches as readable sentences. A failed check records its text and the comparison
// goes on, so one run reports every difference.
class TChecker {
public:
    std::vector<std::string> faults;

    void expect(bool ok, const std::string& what)
    {
        if (!ok) faults.push_back(what);
    }

    // Checks what every view has: class (not for dialogs), bounds as "ax,ay,bx,by", options and
    // event mask outside the ignored bits, and help context. The grow mode is checked only for a
    // resizable dialog. Bounds (10, 2, 70, 20) must dump as exactly bounds=10,2,70,20.
    void view(const TDumpLine& v, const TRecord& r, bool resizable, const std::string& where)
    {
        if (r.kind != TKind::dialog)
            expect(v["class"] == kindClass(r.kind), where + ": class " + v["class"] + ", want " + kindClass(r.kind));
        const TBounds& b = r.common.bounds;
        const std::string want = std::to_string(b.ax) + "," + std::to_string(b.ay) + "," + std::to_string(b.bx) + "," +
                                 std::to_string(b.by);
        expect(v["bounds"] == want, where + ": bounds " + v["bounds"] + ", want " + want);
        expect((v.number("options") & ~versionBits) == (r.common.options & ~versionBits),
               where + ": options " + v["options"] + ", want " + std::to_string(r.common.options));
        // Bits 0x00E0 are ignored. A dumped 0xFFFF and a script mask of 0xFF1F both reduce to
        // 0xFF1F, so they match.
        expect((v.number("events") & ~eventsNotDesigned) == (r.common.eventMask & ~eventsNotDesigned),
               where + ": eventMask " + v["events"] + ", want " + std::to_string(r.common.eventMask));
        expect(v.number("help") == r.common.helpCtx,
               where + ": helpCtx " + v["help"] + ", want " + std::to_string(r.common.helpCtx));
        if (resizable)
            expect(v.number("grow") == r.common.growMode,
                   where + ": growMode " + v["grow"] + ", want " + std::to_string(r.common.growMode));
    }

    // Splits "items" at commas and decodes each hex piece by putting it into a one-entry TDumpLine
    // and reusing text(). An empty value yields no items, which matches an empty list.
    std::vector<std::string> items(const TDumpLine& v)
    {
        std::vector<std::string> out;
        std::stringstream in(v["items"]);
        for (std::string hex; std::getline(in, hex, ',');) {
            TDumpLine one;
            one.values["x"] = hex;
            out.push_back(one.text("x"));
        }
        return out;
    }

    // voFill and voTransfer are bits 0 and 1 of the dumped "voptions". For a picture validator,
    // autoFill must equal bit 0. For a range validator, transferLong must equal bit 1. A lookup
    // validator is checked by kind alone.
    void validator(const TDumpLine& v, const TValidatorRecord& r, const std::string& where)
    {
        const unsigned voFill = 1, voTransfer = 2;
        switch (r.kind) {
        case TValidatorKind::none: expect(v["validator"] == "none", where + ": has a validator"); break;
        case TValidatorKind::picture:
            expect(v["validator"] == "picture" && v.text("picture") == r.picture &&
                       ((v.number("voptions") & voFill) != 0) == r.autoFill,
                   where + ": picture validator differs");
            break;
        case TValidatorKind::range:
            expect(v["validator"] == "range" && v.number("min") == r.min && v.number("max") == r.max &&
                       ((v.number("voptions") & voTransfer) != 0) == r.transferLong,
                   where + ": range validator differs");
            break;
        case TValidatorKind::filter: {
            // The record's chars bytes are copied into a string and compared byte for byte with
            // the decoded "chars".
            const std::string chars(r.chars.begin(), r.chars.end());
            expect(v["validator"] == "filter" && v.text("chars") == chars, where + ": filter validator differs");
            break;
        }
        case TValidatorKind::lookup: expect(v["validator"] == "lookup", where + ": lookup validator differs"); break;
        }
    }

    // Only the first branch whose as<>() yields data is checked, so the order of the branches
    // decides what a control is compared as. A control that matches no branch is checked only by
    // view().
    void control(const TDumpLine& v, const TControl& c, const std::string& where)
    {
        if (const auto* b = c.as<TButtonData>()) {
            expect(v.text("title") == b->text && v.number("command") == b->command && v.number("flags") == b->flags,
                   where + ": button differs");
        } else if (const auto* t = c.as<TStaticTextData>()) {
            expect(v.text("text") == t->text, where + ": text \"" + v.text("text") + "\", want \"" + t->text + "\"");
            if (c.kind == TKind::coloredText) expect(v.number("attr") == t->attr, where + ": attr");
        } else if (const auto* l = c.as<TInputLineData>()) {
            expect(v.number("maxlen") == l->maxLen, where + ": maxLen " + v["maxlen"]);
            validator(v, l->validator, where);
        } else if (const auto* l = c.as<TInputLongData>()) {
            expect(v.number("maxlen") == l->maxLen && v.number("lower") == l->lowerLimit &&
                       v.number("upper") == l->upperLimit && v.number("iloptions") == l->flags,
                   where + ": long-integer settings differ");
        } else if (const auto* m = c.as<TMultiCheckBoxesData>()) {
            expect(items(v) == m->items, where + ": items differ");
            expect(v.number("selrange") == m->selRange && v.number("mflags") == m->flags && v.text("states") == m->states,
                   where + ": states differ");
        } else if (const auto* k = c.as<TClusterData>()) {
            expect(items(v) == k->items, where + ": items differ");
            // Only the enable bits of existing items count. With 3 items, all is 0b111, so bits 3
            // and up of both masks are ignored.
            const unsigned long all = (1ul << k->items.size()) - 1;
            expect((static_cast<unsigned long>(v.number("enabled")) & all) == (static_cast<std::uint32_t>(k->mask) & all),
                   where + ": enable mask differs");
        } else if (const auto* lb = c.as<TListBoxData>()) {
            expect(v.number("columns") == lb->columns, where + ": columns differ");
        } else if (const auto* m = c.as<TMemoData>()) {
            expect(v.number("bufsize") == static_cast<long>(m->bufferSize), where + ": buffer size differs");
        }
    }
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}
} // namespace

std::string TDumpLine::operator[](const std::string& key) const
{
    const auto it = values.find(key);
    return it == values.end() ? std::string("(none)") : it->second;
}

// std::stol reads a leading decimal number, so "12x" gives 12. An absent or non-numeric value
// gives -999999, which makes a comparison report a fault instead of throwing.
long TDumpLine::number(const std::string& key) const
{
    try {
        return std::stol((*this)[key]);
    } catch (const std::exception&) {
        return -999999;
    }
}

// Decodes pairs of hex digits into bytes, so "4F6B" becomes "Ok". An odd last digit is dropped.
std::string TDumpLine::text(const std::string& key) const
{
    const std::string hex = (*this)[key];
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(hexDigit(hex[i]) * 16 + hexDigit(hex[i + 1]));
    return out;
}

// Only the last dialog line is kept, and view lines keep their order. A line without a first word,
// such as a blank one, is dropped.
TPascalDump ParseDump(const std::string& output)
{
    TPascalDump dump;
    std::stringstream in(output);
    for (std::string line; std::getline(in, line);) {
        std::stringstream words(line);
        TDumpLine l;
        words >> l.word;
        for (std::string pair; words >> pair;) {
            const std::size_t eq = pair.find('=');
            // A word without "=" stands for itself ("data ok").
            if (eq != std::string::npos)
                l.values[pair.substr(0, eq)] = pair.substr(eq + 1);
            else
                l.values[pair] = {};
        }
        if (l.word == "dialog")
            dump.dialog = l;
        else if (l.word == "view")
            dump.views.push_back(l);
        else if (l.word == "end")
            dump.complete = true;
        else if (!l.word.empty())
            dump.other.push_back(l);
    }
    return dump;
}

// The dialog line is checked first. Then each control consumes view lines in the order the driver
// prints them: its scroll bars, the control itself, then its history.
std::vector<std::string> CompareWithScript(const TPascalDump& dump, const TScript& script, bool ownType)
{
    TChecker check;
    const TDialogRecord& d = script.dialog;
    // The dialog counts as resizable when window flag 0x02 or 0x08 is set. With flags 0x05 neither
    // bit is set, so grow modes go unchecked.
    const bool resizable = (d.windowFlags & (0x02 | 0x08)) != 0;
    check.expect(dump.complete, "the dump is not complete");
    check.view(dump.dialog, d, resizable, "the dialog");
    check.expect(dump.dialog.number("own") == (ownType ? 1 : 0), "the dialog's type");
    check.expect(dump.dialog.text("title") == d.title, "the dialog's title");
    check.expect(dump.dialog.number("palette") == d.palette, "the dialog's palette");
    check.expect(dump.dialog.number("wflags") == d.windowFlags, "the dialog's window flags");

    // Holds the view index of each control, or -1 until that control is matched. A label linked to
    // a control that comes later must therefore dump link -1.
    std::vector<long> ofControl(script.controls.size(), -1);
    std::size_t next = 0;
    // Consumes the next view line and checks its common fields against r. When no views are left,
    // it records a fault and returns null.
    auto take = [&](const TRecord& r, const std::string& where) -> const TDumpLine* {
        if (next >= dump.views.size()) {
            check.faults.push_back(where + ": no view left");
            return nullptr;
        }
        const TDumpLine* v = &dump.views[next++];
        check.view(*v, r, resizable, where);
        return v;
    };
    for (std::size_t i = 0; i < script.controls.size(); ++i) {
        const TControl& c = script.controls[i];
        const std::string where = ControlWords(c) + " (line " + std::to_string(c.line) + ")";
        long vBar = -1, hBar = -1;
        if (const auto* l = c.as<TListBoxData>(); l && l->scrollBar) {
            vBar = static_cast<long>(next);
            take(*l->scrollBar, where + "'s scroll bar");
        }
        if (const auto* m = c.as<TMemoData>()) {
            if (m->vScrollBar) {
                vBar = static_cast<long>(next);
                take(*m->vScrollBar, where + "'s vertical scroll bar");
            }
            if (m->hScrollBar) {
                hBar = static_cast<long>(next);
                take(*m->hScrollBar, where + "'s horizontal scroll bar");
            }
        }
        const long index = static_cast<long>(next);
        const TDumpLine* v = take(c, where);
        if (!v) break;
        ofControl[i] = index;
        check.control(*v, c, where);
        if (const auto* l = c.as<TLabelData>()) {
            check.expect(v->text("text") == l->text, where + ": text differs");
            check.expect(v->number("link") == ofControl[l->link], where + ": linked to the wrong view");
        }
        // A list box or memo without a given scroll bar must dump -1 for that link, which is the
        // start value of vBar and hBar. A list box never sets hBar.
        if (c.kind == TKind::listBox || c.kind == TKind::memo) {
            check.expect(v->number("vbar") == vBar, where + ": vertical scroll bar link");
            check.expect(v->number("hbar") == hBar, where + ": horizontal scroll bar link");
        }
        if (const THistoryRecord* h = c.history()) {
            if (const TDumpLine* hv = take(*h, where + "'s history")) {
                check.expect(hv->number("link") == index, where + "'s history: linked to the wrong view");
                check.expect(hv->number("id") == h->historyId, where + "'s history: id differs");
            }
        }
    }
    // take() never moves next past views.size(), so this subtraction cannot wrap.
    check.expect(next == dump.views.size(), std::to_string(dump.views.size() - next) + " views more than the script has");
    return check.faults;
}

// A text field takes its size plus one byte. Word and memo-length fields take 4 bytes, a list box
// takes a pointer plus 4, and any other field takes its own size. A text of 20, a word and a list
// box on a 64-bit machine give 21 + 4 + 12 = 37.
std::size_t PascalDataSize(const TScript& script)
{
    const std::size_t swWord = 4;
    std::size_t size = 0;
    for (const TDataField& f : DataFields(script)) {
        switch (f.type) {
        case TDataType::text: size += static_cast<std::size_t>(f.size) + 1; break;
        case TDataType::word:
        case TDataType::memoLength: size += swWord; break;
        case TDataType::listBox: size += sizeof(void*) + swWord; break;
        default: size += static_cast<std::size_t>(f.size); break;
        }
    }
    return size;
}
