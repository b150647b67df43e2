/*
 * Builds in memory the same Turbo Vision dialog the generated code builds, for the resource
 * converter to store. BuildDialog makes one TBuilder per call; build creates the dialog and its
 * settings, then calls control for each script control in order. control inserts a control's
 * scroll bars before it and its history after it, and a label finds its linked view among those
 * already made. Every view goes through insert, which applies the script's settings and inserts it
 * into dialog_. The language decides which option bits are kept and how static text lines end.
 */
#include "resbuild.h"

#include <vector>

#include "runtime/coloredtext.h"
#include "runtime/inputlong.h"
#include "tv/collections/stringcollection.h"
#include "tv/controls/button.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/history.h"
#include "tv/controls/inputline.h"
#include "tv/controls/label.h"
#include "tv/controls/listbox.h"
#include "tv/controls/multicheckboxes.h"
#include "tv/controls/radiobuttons.h"
#include "tv/controls/scrollbar.h"
#include "tv/controls/sitem.h"
#include "tv/controls/statictext.h"
#include "tv/editors/memo.h"
#include "tv/validators/filter.h"
#include "tv/validators/lookup.h"
#include "tv/validators/pxpicture.h"
#include "tv/validators/range.h"
#include "tv/views/dialog.h"

namespace resource {

using namespace script;

namespace {

// The option bits a Pascal view keeps from its constructor and a C++ view has cleared.
const ushort versionBits = 0x3000;

class TBuilder {
public:
    TBuilder(const TScript& s, TLanguage language)
        : script_(s), language_(language), resizable_((s.dialog.windowFlags & (wfGrow | wfZoom)) != 0)
    {
    }

    TDialog* build(std::vector<TView*>* made)
    {
        const TDialogRecord& d = script_.dialog;
        dialog_ = new TDialog(rect(d.common.bounds), d.title);
        dialog_->palette = static_cast<short>(d.palette);
        dialog_->flags = d.windowFlags;
        settings(*dialog_, d);
        // Slot i holds the view for control i, null until it is made, so a label can link only to
        // a control that comes before it.
        std::vector<TView*> views(script_.controls.size(), nullptr);
        for (std::size_t i = 0; i < script_.controls.size(); ++i) views[i] = control(script_.controls[i], views);
        dialog_->selectNext(false);
        // The list goes to the caller only on request; the views themselves are inserted into the
        // dialog either way.
        if (made) *made = std::move(views);
        return dialog_;
    }

private:
    const TScript& script_;
    TLanguage language_;
    bool resizable_;
    TDialog* dialog_ = nullptr;

    static TRect rect(const TBounds& b) { return TRect(b.ax, b.ay, b.bx, b.by); }

    // A static text's lines end with CR in Pascal and with LF in C++.
    std::string text(std::string t) const
    {
        // Pascal text passes unchanged; for C++ every CR becomes LF.
        if (language_ == TLanguage::cpp)
            for (char& c : t)
                if (c == '\r') c = '\n';
        return t;
    }

    // Options, event mask, help context and (in a dialog that can change
    // size) grow mode, as the script gives them.
    void settings(TView& v, const TRecord& r)
    {
        const TCommon& c = r.common;
        // Pascal: the script's options ORed with the version bits the constructor set. C++: the
        // script's options with those bits cleared.
        if (language_ == TLanguage::pascal)
            v.options = static_cast<ushort>(c.options | (v.options & versionBits));
        else
            v.options = static_cast<ushort>(c.options & ~versionBits);
        v.eventMask = c.eventMask;
        v.helpCtx = c.helpCtx;
        // In a dialog that cannot change size each view keeps the grow mode its constructor gave.
        if (resizable_) v.growMode = c.growMode;
    }

    // Returns the pointer with its own type, so callers can go on using the concrete class.
    template <class V>
    V* insert(V* v, const TRecord& r)
    {
        settings(*v, r);
        dialog_->insert(v);
        return v;
    }

    static TSItem* items(const std::vector<std::string>& texts)
    {
        TSItem* list = nullptr;
        // Built from the back because each TSItem links to the one after it; the head is the first
        // text's item, and no texts give nullptr.
        for (auto it = texts.rbegin(); it != texts.rend(); ++it) list = new TSItem(it->c_str(), list);
        return list;
    }

    static TValidator* validator(const TValidatorRecord& v)
    {
        switch (v.kind) {
        case TValidatorKind::picture: return new TPXPictureValidator(v.picture, v.autoFill);
        case TValidatorKind::range: {
            auto* r = new TRangeValidator(v.min, v.max);
            if (v.transferLong) r->options |= voTransfer;
            return r;
        }
        case TValidatorKind::filter: {
            TCharSet chars;
            // Every byte value from 0 to 255 for which hasChar holds joins the set.
            for (unsigned c = 0; c < 256; ++c)
                if (v.hasChar(c)) chars += static_cast<uchar>(c);
            return new TFilterValidator(chars);
        }
        // The strings of a lookup validator are the program's: it has none yet.
        case TValidatorKind::lookup: return new TStringLookupValidator(nullptr);
        // A kind not listed gives no validator, and the input line is made without one.
        default: return nullptr;
        }
    }

    TScrollBar* scrollBar(const std::optional<TRecord>& r)
    {
        // An absent bar gives a null pointer to the control; a present one is inserted before the
        // control it serves.
        return r ? insert(new TScrollBar(rect(r->common.bounds)), *r) : nullptr;
    }

    template <class C>
    TView* cluster(const TControl& c, C* view)
    {
        // The design's mask as it is: a dialog read back gives the same one.
        view->enableMask = static_cast<uint32>(c.cluster()->mask);
        return insert(view, c);
    }

    TView* control(const TControl& c, const std::vector<TView*>& views)
    {
        const TRect r = rect(c.common.bounds);
        TView* v = nullptr;
        switch (c.kind) {
        case TKind::button: {
            const auto& b = *c.as<TButtonData>();
            v = insert(new TButton(r, b.text, b.command, b.flags), c);
            break;
        }
        case TKind::staticText: v = insert(new TStaticText(r, text(c.as<TStaticTextData>()->text)), c); break;
        case TKind::coloredText: {
            const auto& t = *c.as<TStaticTextData>();
            v = insert(new TColoredText(r, text(t.text), t.attr), c);
            break;
        }
        case TKind::inputLine: {
            const auto& l = *c.as<TInputLineData>();
            v = insert(new TInputLine(r, l.maxLen, validator(l.validator)), c);
            break;
        }
        case TKind::inputLong: {
            const auto& l = *c.as<TInputLongData>();
            v = insert(new TInputLong(r, l.maxLen, l.lowerLimit, l.upperLimit, l.flags), c);
            break;
        }
        case TKind::checkBoxes: v = cluster(c, new TCheckBoxes(r, items(c.cluster()->items))); break;
        case TKind::radioButtons: v = cluster(c, new TRadioButtons(r, items(c.cluster()->items))); break;
        case TKind::multiCheckBoxes: {
            const auto& m = *c.as<TMultiCheckBoxesData>();
            v = cluster(c, new TMultiCheckBoxes(r, items(m.items), m.selRange, m.flags, m.states.c_str()));
            break;
        }
        case TKind::listBox: {
            const auto& l = *c.as<TListBoxData>();
            TScrollBar* bar = scrollBar(l.scrollBar);
            v = insert(new TListBox(r, static_cast<ushort>(l.columns), bar), c);
            break;
        }
        case TKind::memo: {
            const auto& m = *c.as<TMemoData>();
            TScrollBar* vBar = scrollBar(m.vScrollBar);
            TScrollBar* hBar = scrollBar(m.hScrollBar);
            // TMemo takes the horizontal bar before the vertical one, no indicator, and the buffer
            // size.
            v = insert(new TMemo(r, hBar, vBar, nullptr, m.bufferSize), c);
            break;
        }
        case TKind::scrollBar: v = insert(new TScrollBar(r), c); break;
        case TKind::label: {
            const auto& l = *c.as<TLabelData>();
            // A label returns here and skips the history step; a link outside the views made so
            // far links it to nothing.
            return insert(new TLabel(r, l.text, l.link < views.size() ? views[l.link] : nullptr), c);
        }
        // An unknown kind inserts nothing, and its slot in the list stays null.
        default: return nullptr;
        }
        // The history is inserted right after its control, with that control as its link.
        if (const THistoryRecord* h = c.history())
            insert(new THistory(rect(h->common.bounds), static_cast<TInputLine*>(v), h->historyId), *h);
        return v;
    }
};

} // namespace

TDialog* BuildDialog(const TScript& script, TLanguage language, std::vector<TView*>* views)
{
    return TBuilder(script, language).build(views);
}

} // namespace resource
