#include "designfile/undohistory.h"

#include "common/messages.h"
#include "design/designdialog.h"
#include "designfile/designbytes.h"
#include "designstate/designchange.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/eventqueue.h"

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <vector>

namespace {
// Arrow-key moves less than this many ticks (of 55 ms) apart are one step:
// the repeats of a held key, whose first comes after the terminal's delay.
constexpr unsigned long long keyRunTicks = 14;

struct TDesignState {
    std::vector<uchar> bytes;
    // Positions among the design's controls (TDesignDialog::Controls).
    std::vector<int> selected;
    int focused = -1;
};

struct THistory {
    std::deque<TDesignState> states;
    std::size_t at = 0;
    // The state the design file holds; -1 when it is no longer in the history.
    long saved = 0;
    bool lastWasKeyMove = false;
    unsigned long long lastKeyMove = 0;
    unsigned identity = 0;
} history;

void noteSelection(TDesignState& st)
{
    st.selected.clear();
    st.focused = -1;
    if (!CurrentDesign) return;
    std::unordered_map<const TView*, int> index;
    int i = 0;
    for (TView* v : CurrentDesign->Controls()) index.emplace(v, i++);
    for (int k = 0; k < SelectionList.Count(); ++k)
        if (auto it = index.find(SelectionList.At(k)); it != index.end()) st.selected.push_back(it->second);
    if (auto it = index.find(CurrentDesign->FocusedControl()); it != index.end()) st.focused = it->second;
}

TDesignState capture()
{
    TDesignState st;
    st.bytes = DesignBytes(CurrentDesign, FieldCounter);
    noteSelection(st);
    return st;
}

void dropOldest()
{
    while (history.states.size() > static_cast<std::size_t>(UndoDepth) + 1) {
        history.states.pop_front();
        --history.at;
        history.saved = history.saved > 0 ? history.saved - 1 : -1;
    }
}

// Puts the design of St in place of the current one, where it stood on the
// desktop, with its selection and focus.
bool restore(const TDesignState& st)
{
    ushort counter = FieldCounter;
    TDesignDialog* d = DesignFromBytes(st.bytes, counter);
    if (!d) {
        ShowError("The design could not be restored.");
        return false;
    }
    FieldCounter = counter;
    TDeskTop* desk = TProgram::deskTop;
    TDesignDialog* old = CurrentDesign;
    desk->lock();
    SelectionList.Clear();
    // Hidden until it is set up: it is then drawn once, not view by view as
    // it becomes active and its focus and selection are restored.
    d->hide();
    desk->insertBefore(d, old);
    desk->remove(old);
    TObject::destroy(old);
    CurrentDesign = d;
    d->select();
    const std::vector<TView*> controls = d->Controls();
    auto control = [&](int i) {
        return i >= 0 && i < static_cast<int>(controls.size()) ? controls[static_cast<std::size_t>(i)] : nullptr;
    };
    d->FocusControl(control(st.focused));
    for (int i : st.selected) SelectionList.Insert(control(i));
    d->show();
    desk->unlock();
    ClearPendingChange();
    Modified = history.saved != static_cast<long>(history.at);
    history.lastWasKeyMove = false;
    return true;
}

void step(int by)
{
    RecordDesignChange();
    if (DesignChangePending()) return; // a drag is still going on
    const std::size_t from = history.at;
    history.at = static_cast<std::size_t>(static_cast<long>(from) + by);
    if (!restore(history.states[history.at])) history.at = from;
}
} // namespace

void StartDesignHistory()
{
    ClearPendingChange();
    history.states.clear();
    history.at = 0;
    history.saved = 0;
    history.lastWasKeyMove = false;
    ++history.identity;
    if (CurrentDesign) history.states.push_back(capture());
}

void RecordDesignChange()
{
    if (!CurrentDesign || history.states.empty()) return;
    // A drag still going on is no step yet, nor is a try (which puts
    // everything back); a session of ordering mode is one step when it ends.
    if (CurrentDesign->Dragging() || TryMode || OrderingMode) return;
    if (!DesignChangePending()) {
        noteSelection(history.states[history.at]);
        return;
    }
    const TChangeKind kind = PendingChangeKind();
    ClearPendingChange();
    TDesignState st = capture();
    if (st.bytes == history.states[history.at].bytes) {
        history.states[history.at] = std::move(st);
        return;
    }
    const unsigned long long now = TEventQueue::ticks();
    const bool keyMove = kind == TChangeKind::keyMove;
    const bool join = keyMove && history.lastWasKeyMove && now - history.lastKeyMove <= keyRunTicks &&
                      history.at > 0 && history.saved != static_cast<long>(history.at);
    history.states.erase(history.states.begin() + static_cast<long>(history.at) + 1, history.states.end());
    if (history.saved > static_cast<long>(history.at)) history.saved = -1;
    if (join) {
        history.states[history.at] = std::move(st);
    } else {
        history.states.push_back(std::move(st));
        ++history.at;
    }
    history.lastWasKeyMove = keyMove;
    history.lastKeyMove = now;
    dropOldest();
}

void MarkDesignSaved()
{
    RecordDesignChange();
    history.saved = static_cast<long>(history.at);
    history.lastWasKeyMove = false;
}

bool CanUndo() { return history.at > 0; }

bool CanRedo() { return history.at + 1 < history.states.size(); }

void UndoDesignChange()
{
    if (CanUndo()) step(-1);
}

void RedoDesignChange()
{
    if (CanRedo()) step(1);
}

unsigned DesignIdentity() { return history.identity; }
