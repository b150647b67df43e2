/*
 * Checks a dialog built by generated code against the script it came from, collecting differences
 * as text instead of stopping at the first one. CompareWithScript walks the script's controls in
 * order and consumes the dialog's views, listed by InsertedViews, one view per record: first a
 * list box's or memo's scroll bars, then the control itself, then its history. TChecker compares
 * each record with its view and gathers the faults. TCheckStyle selects how input lines and static
 * text line breaks are expected to appear. ScriptDataSize adds up the byte sizes of the script's
 * data fields.
 */
#include "dialog_check.h"

#include "runtime/coloredtext.h"
#include "runtime/inputlong.h"
#include "tv/tv.h"

#include <typeinfo>

using namespace script;

namespace {
// The bits in versionBits are masked out of options, and those in eventsNotDesigned out of the
// event mask, on both sides before comparing.
const ushort versionBits = 0x3000, eventsNotDesigned = 0x00E0;

// A static text's line breaks: CR in the script, LF (the classic API's) in generated code.
std::string withLineFeeds(std::string s)
{
    for (char& c : s)
        if (c == '\r') c = '\n';
    return s;
}

// The class a view of the kind must have exactly.
const std::type_info& kindClass(TKind k, const TCheckStyle& style)
{
    switch (k) {
    case TKind::dialog: return typeid(TDialog);
    case TKind::button: return typeid(TButton);
    case TKind::staticText: return typeid(TStaticText);
    case TKind::coloredText: return typeid(TColoredText);
    // Generated code names the classic input line.
    case TKind::inputLine: return style.classicInputLine ? typeid(TClassicInputLine) : typeid(TInputLine);
    case TKind::label: return typeid(TLabel);
    case TKind::history: return typeid(THistory);
    case TKind::inputLong: return typeid(TInputLong);
    case TKind::checkBoxes: return typeid(TCheckBoxes);
    case TKind::radioButtons: return typeid(TRadioButtons);
    case TKind::multiCheckBoxes: return typeid(TMultiCheckBoxes);
    case TKind::listBox: return typeid(TListBox);
    case TKind::memo: return typeid(TMemo);
    case TKind::scrollBar: return typeid(TScrollBar);
    }
    return typeid(TView);
}

// faults gets one message per failed expectation; an empty list means the dialog matches the
// script.
class TChecker {
public:
    explicit TChecker(const TCheckStyle& s) : style(s) {}
    TCheckStyle style;
    std::vector<std::string> faults;

    // The caller builds the message even when ok holds.
    void expect(bool ok, const std::string& what)
    {
        if (!ok) faults.push_back(what);
    }

    // What every record's view shares: class, bounds, options, event mask,
    // help context, grow mode.
    void view(TView* v, const TRecord& r, bool resizable, const std::string& where)
    {
        // A dialog of type 2 is of a class of its own.
        const bool sameClass =
            r.kind == TKind::dialog ? dynamic_cast<TDialog*>(v) != nullptr : typeid(*v) == kindClass(r.kind, style);
        expect(sameClass, where + ": class " + typeid(*v).name() + ", want " + KindClassName(r.kind));
        const TRect b = v->getBounds();
        const TBounds& s = r.common.bounds;
        expect(b.a.x == s.ax && b.a.y == s.ay && b.b.x == s.bx && b.b.y == s.by, where + ": bounds differ");
        expect((v->options & ~versionBits) == (r.common.options & ~versionBits),
               where + ": options " + std::to_string(v->options) + ", want " + std::to_string(r.common.options));
        // Bits 5 to 7 are not the designer's to choose (ours put the mouse wheel there).
        expect((v->eventMask & ~eventsNotDesigned) == (r.common.eventMask & ~eventsNotDesigned),
               where + ": eventMask " + std::to_string(v->eventMask) + ", want " + std::to_string(r.common.eventMask));
        expect(v->helpCtx == r.common.helpCtx,
               where + ": helpCtx " + std::to_string(v->helpCtx) + ", want " + std::to_string(r.common.helpCtx));
        // Grow mode is compared only when the dialog has wfGrow or wfZoom set.
        if (resizable)
            expect(v->growMode == r.common.growMode, where + ": growMode " + std::to_string(v->growMode) + ", want " +
                                                         std::to_string(r.common.growMode));
    }

    // Item strings come from the cluster's item collection. A null item reads as "", so it
    // compares equal to an empty script item.
    std::vector<std::string> items(TCluster* c)
    {
        std::vector<std::string> out;
        for (int i = 0; i < c->itemCount(); ++i) {
            const char* s = static_cast<const char*>(c->items().at(i));
            out.push_back(s ? s : "");
        }
        return out;
    }

    // For a picture validator, the picture must match and voFill must agree with autoFill. For a
    // range validator, the bounds must match and voTransfer must agree with transferLong. For a
    // lookup validator, only the class is checked.
    void validator(TInputLine* l, const TValidatorRecord& v, const std::string& where)
    {
        TValidator* val = l->getValidator();
        switch (v.kind) {
        case TValidatorKind::none: expect(val == nullptr, where + ": has a validator"); break;
        case TValidatorKind::picture: {
            auto* p = dynamic_cast<TPXPictureValidator*>(val);
            expect(p && p->getPicture() == v.picture && ((p->options & voFill) != 0) == v.autoFill,
                   where + ": picture validator differs");
            break;
        }
        case TValidatorKind::range: {
            auto* p = dynamic_cast<TRangeValidator*>(val);
            expect(p && p->min == v.min && p->max == v.max && ((p->options & voTransfer) != 0) == v.transferLong,
                   where + ": range validator differs");
            break;
        }
        case TValidatorKind::filter: {
            auto* p = dynamic_cast<TFilterValidator*>(val);
            // Every character from 1 to 255 must have the same membership in validChars as in the
            // script's set.
            bool same = p != nullptr;
            // Character 0 cannot stand in the classic constructor's string.
            for (unsigned c = 1; same && c < 256; ++c) same = p->validChars.has(static_cast<uchar>(c)) == v.hasChar(c);
            expect(same, where + ": filter validator differs");
            break;
        }
        case TValidatorKind::lookup:
            expect(dynamic_cast<TStringLookupValidator*>(val) != nullptr, where + ": lookup validator differs");
            break;
        }
    }

    void control(TView* v, const TControl& c, const std::string& where)
    {
        if (const auto* b = c.as<TButtonData>()) {
            auto* p = static_cast<TButton*>(v);
            expect(p->title == b->text && p->command == b->command && p->flags == b->flags, where + ": button differs");
        } else if (const auto* t = c.as<TStaticTextData>()) {
            auto* p = static_cast<TStaticText*>(v);
            // With lineFeeds, each CR in the script text is expected as LF, so "a\rb" must read
            // "a\nb".
            expect(p->text == (style.lineFeeds ? withLineFeeds(t->text) : t->text), where + ": text \"" + p->text + "\", want \"" + t->text + "\"");
            if (c.kind == TKind::coloredText) expect(static_cast<TColoredText*>(v)->attr == t->attr, where + ": attr");
        } else if (const auto* l = c.as<TInputLineData>()) {
            auto* p = static_cast<TInputLine*>(v);
            expect(p->maxLen == l->maxLen, where + ": maxLen " + std::to_string(p->maxLen));
            validator(p, l->validator, where);
        } else if (const auto* l = c.as<TInputLongData>()) {
            auto* p = static_cast<TInputLong*>(v);
            expect(p->maxLen == l->maxLen && p->lLim == l->lowerLimit && p->uLim == l->upperLimit &&
                       p->ilOptions == l->flags,
                   where + ": long-integer settings differ");
        } else if (const auto* m = c.as<TMultiCheckBoxesData>()) {
            auto* p = static_cast<TMultiCheckBoxes*>(v);
            expect(items(p) == m->items, where + ": items differ");
            expect(p->selRange == m->selRange && p->flags == m->flags && p->states == m->states,
                   where + ": states differ");
        } else if (const auto* k = c.as<TClusterData>()) {
            auto* p = static_cast<TCluster*>(v);
            expect(items(p) == k->items, where + ": items differ");
            // The mask has one bit per item, so 3 items give 7. Enable bits beyond the items are
            // ignored on both sides.
            const uint32 all = (1u << k->items.size()) - 1;
            expect((p->enableMask & all) == (static_cast<uint32>(k->mask) & all), where + ": enable mask differs");
        } else if (const auto* lb = c.as<TListBoxData>()) {
            expect(static_cast<TListBox*>(v)->numCols == lb->columns, where + ": columns differ");
        } else if (const auto* m = c.as<TMemoData>()) {
            expect(static_cast<TMemo*>(v)->bufSize == m->bufferSize, where + ": buffer size differs");
        }
    }
};
} // namespace

// A group's views form a ring that starts at first(), and the walk stops when next comes back to
// first. The frame is skipped. Reversing the list puts the views in insertion order, the order in
// which CompareWithScript matches them.
std::vector<TView*> InsertedViews(TDialog* dialog)
{
    std::vector<TView*> front;
    TView* first = dialog->first();
    for (TView* v = first; v; v = v->next == first ? nullptr : v->next)
        if (v != dialog->frame) front.push_back(v);
    return {front.rbegin(), front.rend()};
}

std::vector<std::string> CompareWithScript(TDialog* dialog, const TScript& script, TCheckStyle style)
{
    TChecker check(style);
    const TDialogRecord& d = script.dialog;
    // This flag decides whether grow mode is part of each view's comparison.
    const bool resizable = (d.windowFlags & (wfGrow | wfZoom)) != 0;
    check.view(dialog, d, resizable, "the dialog");
    check.expect(dialog->title == d.title, "the dialog's title");
    check.expect(dialog->palette == d.palette, "the dialog's palette");
    check.expect(dialog->flags == d.windowFlags, "the dialog's window flags");

    const std::vector<TView*> views = InsertedViews(dialog);
    // Stores the view matched for each control by script index, so a label's link index can be
    // turned into a view pointer.
    std::vector<TView*> ofControl(script.controls.size(), nullptr);
    std::size_t next = 0;
    // Hands out the next unmatched view and checks its common fields. When no view is left, it
    // records a fault and returns null.
    auto take = [&](const TRecord& r, const std::string& where) -> TView* {
        if (next >= views.size()) {
            check.faults.push_back(where + ": no view left");
            return nullptr;
        }
        TView* v = views[next++];
        check.view(v, r, resizable, where);
        return v;
    };
    for (std::size_t i = 0; i < script.controls.size(); ++i) {
        const TControl& c = script.controls[i];
        const std::string where = ControlWords(c) + " (line " + std::to_string(c.line) + ")";
        TView *vBar = nullptr, *hBar = nullptr;
        // Scroll bars are taken before their list box or memo, the order in which their views
        // appear.
        if (const auto* l = c.as<TListBoxData>(); l && l->scrollBar) vBar = take(*l->scrollBar, where + "'s scroll bar");
        if (const auto* m = c.as<TMemoData>()) {
            if (m->vScrollBar) vBar = take(*m->vScrollBar, where + "'s vertical scroll bar");
            if (m->hScrollBar) hBar = take(*m->hScrollBar, where + "'s horizontal scroll bar");
        }
        TView* v = take(c, where);
        // A missing control view ends the matching; take has already recorded the fault.
        if (!v) break;
        ofControl[i] = v;
        check.control(v, c, where);
        if (const auto* l = c.as<TLabelData>()) {
            auto* p = static_cast<TLabel*>(v);
            check.expect(p->text == l->text, where + ": text differs");
            check.expect(p->link == ofControl[l->link], where + ": linked to the wrong view");
        }
        if (c.kind == TKind::listBox) check.expect(static_cast<TListBox*>(v)->vScrollBar == vBar, where + ": scroll bar link");
        if (c.kind == TKind::memo) {
            check.expect(static_cast<TMemo*>(v)->vScrollBar == vBar, where + ": vertical scroll bar link");
            check.expect(static_cast<TMemo*>(v)->hScrollBar == hBar, where + ": horizontal scroll bar link");
        }
        // The history view follows its control. If the view is of another class, view() has
        // already reported it and the link and id checks are skipped.
        if (const THistoryRecord* h = c.history()) {
            TView* hv = take(*h, where + "'s history");
            if (auto* p = dynamic_cast<THistory*>(hv)) {
                check.expect(p->link == v, where + "'s history: linked to the wrong view");
                check.expect(p->historyId == h->historyId, where + "'s history: id differs");
            }
        }
    }
    // Views left over after the last control mean the dialog has more views than the script has
    // records.
    check.expect(next == views.size(), std::to_string(views.size() - next) + " views more than the script has");
    return check.faults;
}

// A text field counts one byte more than its size, so a size of 20 counts 21. A list box counts
// sizeof(TListBoxRec) regardless of its size, and any other field counts its size.
std::size_t ScriptDataSize(const TScript& script)
{
    std::size_t size = 0;
    for (const TDataField& f : DataFields(script)) {
        switch (f.type) {
        case TDataType::text: size += static_cast<std::size_t>(f.size) + 1; break;
        case TDataType::listBox: size += sizeof(TListBoxRec); break;
        default: size += static_cast<std::size_t>(f.size); break;
        }
    }
    return size;
}
