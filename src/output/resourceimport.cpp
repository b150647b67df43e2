/*
 * Turns a Turbo Vision dialog read from a Pascal resource file into a design dialog, and drives
 * the menu command that loads one. ImportResourceDialog walks the source views front to back
 * twice. The first pass converts ordinary controls, scroll bars, list boxes and memos, recording
 * each design control under its source view. The second pass converts labels and histories, which
 * need that map to find the design control made from their link. SelectResourceKey offers the
 * file's keys in a pick list, and LoadResourceCommand chains file dialog, checks, key choice and
 * installation.
 */
#include "output/resourceimport.h"

#include "common/files.h"
#include "common/literalinput.h"
#include "common/messages.h"
#include "common/streamerror.h"
#include "controls/designbutton.h"
#include "controls/designclusters.h"
#include "controls/designhistory.h"
#include "controls/designinputline.h"
#include "controls/designinputlong.h"
#include "controls/designlabel.h"
#include "controls/designlistbox.h"
#include "controls/designmemo.h"
#include "controls/designmulticheck.h"
#include "controls/designscrollbar.h"
#include "controls/designstatictext.h"
#include "design/designbackground.h"
#include "design/designdialog.h"
#include "designfile/confirmsave.h"
#include "designfile/loaddesign.h"
#include "designstate/designstate.h"
#include "output/resourcecommand.h"
#include "runtime/coloredtext.h"
#include "runtime/inputlong.h"
#include "tv/app/program.h"
#include "tv/collections/stringcollection.h"
#include "tv/controls/button.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/histlist.h"
#include "tv/controls/history.h"
#include "tv/controls/label.h"
#include "tv/controls/listbox.h"
#include "tv/controls/multicheckboxes.h"
#include "tv/controls/paramtext.h"
#include "tv/controls/radiobuttons.h"
#include "tv/controls/scrollbar.h"
#include "tv/dialogs/filecmds.h"
#include "tv/dialogs/filedialog.h"
#include "tv/dialogs/msgbox.h"
#include "tv/editors/memo.h"
#include "tv/stream/bufstream.h"
#include "tv/stream/resourcefile.h"
#include "tv/stream/resourcekind.h"
#include "tv/views/desktop.h"

#include <algorithm>
#include <map>
#include <typeinfo>

namespace {

// The help topic of the command, shown for its dialogs too.
const ushort hcLoadPascalResource = 99;

// Compares exact dynamic types, so a class derived from TButton is not taken for a TButton; the
// order of tests in convert therefore never changes which branch wins. V must not be null.
template <class T>
bool is(const TView* v)
{
    return typeid(*v) == typeid(T);
}

// Source views of D from front to back.
std::vector<TView*> frontToBack(const TDialog& d)
{
    std::vector<TView*> views;
    // An empty group has no last view; otherwise the views form a ring, and last->next is the
    // front-most, so the walk ends after last.
    if (!d.last) return views;
    for (TView* v = d.last->next;; v = v->next) {
        views.push_back(v);
        if (v == d.last) break;
    }
    return views;
}

// The design control for a source view of the first pass other than a
// scroll bar, a list box or a memo; null for a class not converted.
TView* convert(TView* v, TDesignDialog* design)
{
    if (is<TButton>(v)) return new TDesignButton(*static_cast<TButton*>(v));
    if (is<TInputLine>(v)) return new TDesignInputLine(*static_cast<TInputLine*>(v));
    if (is<TInputLong>(v)) return new TDesignInputLong(*static_cast<TInputLong*>(v));
    // A plain TView of exactly that class is imported as static text too.
    if (is<TStaticText>(v) || is<TParamText>(v) || is<TColoredText>(v) || is<TView>(v))
        return new TDesignStaticText(*v, design);
    if (is<TCheckBoxes>(v)) return new TDesignCheckBoxes(*static_cast<TCheckBoxes*>(v));
    if (is<TRadioButtons>(v)) return new TDesignRadioButtons(*static_cast<TRadioButtons*>(v));
    if (is<TMultiCheckBoxes>(v)) return new TDesignMultiCheckBoxes(*static_cast<TMultiCheckBoxes*>(v));
    return nullptr;
}

// The two maps of one import, by source view.
struct TConversion {
    TDesignDialog* design;
    std::map<const TView*, TView*> views;      // every source view converted in the first pass
    std::map<const TView*, TView*> scrollBars; // every source scroll bar already converted

    // Source scroll bar S is now the design's N (null: the design control
    // keeps no such bar). A stand-alone bar made for S earlier goes. A label
    // of S names N, in whichever order S and its owner came; never a bar gone.
    void pair(const TScrollBar* s, TView* n)
    {
        // A list or memo without that bar passes null, which changes nothing.
        if (!s) return;
        auto it = scrollBars.find(s);
        // Only a stand-alone bar made in the first pass is removed; an entry holding null (a bar
        // already paired away) fails the cast and is left alone.
        if (it != scrollBars.end() && dynamic_cast<TDesignScrollBar*>(it->second)) {
            TView* alone = it->second;
            design->remove(alone);
            TObject::destroy(alone);
        }
        // Erasing the entry when the design keeps no bar means a label linked to that bar finds
        // nothing in the second pass and is dropped, instead of naming a destroyed view.
        if (n)
            views[s] = n;
        else
            views.erase(s);
        // Recording even a null bar marks it as handled, so when the bar itself comes later in the
        // walk it is skipped rather than made stand-alone.
        scrollBars[s] = n;
    }
};

void place(TDesignDialog* design, TView* v)
{
    // Right in front of the background: the design keeps the source's order.
    design->insertBefore(v, design->Background);
    // Each view goes directly in front of the background, behind those placed earlier: source A,
    // B, C (front to back) become A, B, C, Background.
    v->select();
}

} // namespace

TDesignDialog* ImportResourceDialog(const TDialog& source, std::map<const TView*, TView*>* made)
{
    auto* design = new TDesignDialog(source);
    TConversion c{design, {}, {}};
    std::map<const TView*, TView*>& convertedViews = c.views;
    const std::vector<TView*> views = frontToBack(source);
    for (TView* v : views) {
        TView* n = nullptr;
        if (is<TScrollBar>(v)) {
            if (c.scrollBars.count(v)) continue;
            auto* bar = new TDesignScrollBar(*static_cast<TScrollBar*>(v));
            bar->show();
            c.scrollBars[v] = bar;
            n = bar;
        } else if (is<TListBox>(v) || is<TListViewer>(v)) {
            auto* list = static_cast<TListViewer*>(v);
            auto* box = new TDesignListBox(*list, design);
            c.pair(list->vScrollBar, box->vScrollBar);
            // The design list box keeps no horizontal bar, so a source horizontal bar is dropped
            // with it.
            c.pair(list->hScrollBar, nullptr);
            n = box;
        } else if (is<TMemo>(v)) {
            auto* memo = static_cast<TMemo*>(v);
            auto* m = new TDesignMemo(*memo, design);
            c.pair(memo->vScrollBar, m->vScrollBar);
            c.pair(memo->hScrollBar, m->hScrollBar);
            n = m;
        } else {
            n = convert(v, design);
        }
        // Views of classes not converted are left out of the design.
        if (!n) continue;
        convertedViews[v] = n;
        place(design, n);
    }
    // Labels and histories come in a second pass because the view they link to may lie behind them
    // and is only in the map once the first pass is done.
    for (TView* v : views) {
        TView* n = nullptr;
        if (is<TLabel>(v)) {
            auto it = convertedViews.find(static_cast<TLabel*>(v)->link);
            if (it != convertedViews.end()) n = new TDesignLabel(*static_cast<TLabel*>(v), it->second);
        } else if (is<THistory>(v)) {
            auto it = convertedViews.find(static_cast<THistory*>(v)->link);
            // A history is converted only when its link became a design input line; otherwise it
            // is dropped.
            auto* line = it != convertedViews.end() ? dynamic_cast<TInputLine*>(it->second) : nullptr;
            if (line) n = new TDesignHistory(*static_cast<THistory*>(v), line);
        }
        if (!n) continue;
        convertedViews[v] = n;
        place(design, n);
    }
    // Moving leaves c.views empty; it is not used afterwards.
    if (made) *made = std::move(convertedViews);
    return design;
}

bool SelectResourceKey(const std::vector<std::string>& keys, std::string& key)
{
    auto* d = new TDialog(TRect(21, 4, 66, 20), "Resource Selection");
    d->helpCtx = hcLoadPascalResource;
    auto* bar = new TScrollBar(TRect(27, 3, 28, 14));
    d->insert(bar);
    auto* list = new TPickListBox(TRect(5, 3, 27, 14), 1, bar);
    d->insert(list);
    d->insert(new TLabel(TRect(4, 2, 14, 3), "~R~esources", list));
    d->insert(new TButton(TRect(31, 3, 41, 5), "O~k~", cmOK, bfDefault));
    d->insert(new TButton(TRect(31, 6, 41, 8), "Cancel", cmCancel, bfNormal));
    d->selectNext(false);

    auto* items = new TStringCollection(5, 10);
    for (const std::string& k : keys) items->insert(TStringCollection::newStr(k.c_str()));
    // Selection 0 preselects the first key.
    TListBoxRec rec{items, 0};
    d->setData(&rec);
    const ushort result = TProgram::deskTop->execView(d);
    // The data is read back even after Cancel, but it is used only for Ok.
    d->getData(&rec);
    // The bound check covers a selection past the list's end, such as an empty list.
    if (result == cmOK && rec.selection < items->getCount()) {
        const char* s = static_cast<const char*>(items->at(rec.selection));
        key = s ? s : "";
    }
    // The box does not own the list setData gave it.
    TObject::destroy(d);
    TObject::destroy(items);
    return result == cmOK;
}

void LoadResourceCommand()
{
    auto* dialog = new TFileDialog("*.REZ", "Load a Resource File", "~N~ame", fdOpenButton, ResourceFileHistory);
    dialog->helpCtx = hcLoadPascalResource;
    // When the view is not valid, validView disposes of it, so nothing is left to destroy here.
    if (!TProgram::application->validView(dialog)) return;
    const ushort result = TProgram::deskTop->execView(dialog);
    std::string name;
    dialog->getFileName(name);
    TObject::destroy(dialog);
    // Both the Open button and Ok accept the name.
    if (result != cmFileOpen && result != cmOK) return;
    // A name given without an extension gets ".REZ".
    DefaultExtension("REZ", name);
    if (!FileExists(name)) {
        messageBox("Can't find " + name, mfWarning | mfOKButton);
        return;
    }
    // Save changes is asked only once the file exists, so a wrong name never costs the user that
    // question.
    if (!ConfirmSaveChanges()) return;

    auto* stream = new TBufStream(name, stOpenRead, 512);
    if (stream->status != stOk) {
        ShowStreamError(name, StreamFaultOf(*stream));
        delete stream;
        return;
    }
    // C++ resources are turned away before the stream is handed to a resource file.
    if (DetectResourceKind(*stream) == rkCpp) {
        messageBox("Sorry, I can't read C++ resources", mfError | mfOKButton);
        delete stream;
        return;
    }
    // From here on, rf is given the stream; the early returns below do not delete it.
    TResourceFile rf(stream, true);
    if (stream->status != stOk) {
        // A cut file or a damaged index: nothing is read from it.
        ShowStreamError(name, StreamFaultOf(*stream));
        return;
    }
    if (rf.count() == 0) {
        messageBox(name + " contains no resources", mfWarning | mfOKButton);
        return;
    }
    std::vector<std::string> keys;
    // Keys are collected in the file's index order; the pick list sorts them.
    for (int i = 0; i < rf.count(); ++i) keys.push_back(rf.keyAt(i));
    std::string key;
    if (!SelectResourceKey(keys, key)) return;
    // The file becomes the default name and a history entry as soon as a key is chosen, even if
    // reading the object then fails.
    ResourceFileName = name;
    historyAdd(ResourceFileHistory, name);

    TStreamable* obj = rf.get(key);
    // A read may return an object and still set an error; either way the object is deleted and the
    // fault is shown.
    if (stream->status != stOk || !obj) {
        delete obj;
        ShowStreamError(name, StreamFaultOf(*stream));
        return;
    }
    auto* source = dynamic_cast<TDialog*>(obj);
    // Only an object of exactly TDialog is imported; derived dialog classes are refused.
    if (!source || typeid(*source) != typeid(TDialog)) {
        TObject::destroy(dynamic_cast<TObject*>(obj));
        messageBox(key + " is not a TDialog", mfWarning | mfOKButton);
        return;
    }
    TDesignDialog* design = ImportResourceDialog(*source);
    TObject::destroy(source);
    // At most the first 25 characters of the key are kept in the design.
    design->Attr.Block.ResourceKey.set(key.substr(0, 25));
    InstallDesign(design, "");
    // The installed design counts as freshly loaded: the field counter starts at zero and the
    // design is unmodified.
    FieldCounter = 0;
    Modified = false;
}
