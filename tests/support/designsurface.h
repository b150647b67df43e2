// Helpers of the design-surface tests: controls put straight into the
// design dialog, and mouse and key input in the dialog's own coordinates.
#pragma once
#include "common/commands.h"
#include "common/language.h"
#include "common/scriptsink.h"
#include "controls/designbutton.h"
#include "controls/designlabel.h"
#include "design/designdialog.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "support/designerapp.h"

#include <algorithm>
#include <functional>
#include <string>

class DesignSurfaceTest : public DesignerTest {
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        SelectionList.Clear();
        run();
    }
    void TearDown() override
    {
        DesignerTest::TearDown();
        Modified = false;
        FieldCounter = 0;
        ButtonDefaultWidth = 10;
        TargetLanguagePascal = true;
    }

    // The text of the screen, for finding a message box's words.
    std::string screen() const { return term->screenText(); }
    // True when the screen shows Text, also wrapped over several lines of a
    // box (blanks, frames and patterns are left out of the comparison).
    bool onScreen(std::string_view text) const { return squeeze(screen()).find(squeeze(text)) != std::string::npos; }
    static std::string squeeze(std::string_view s)
    {
        std::string r;
        for (unsigned char c : s)
            if (c > ' ' && c < 0x80) r += static_cast<char>(c);
        return r;
    }
    // Runs Look at the moment the program waits for input (a modal dialog
    // is shown), then feeds Keys to it.
    void whenWaiting(std::function<void()> look, std::initializer_list<ushort> keys = {kbEsc})
    {
        term->pushAction(std::move(look));
        for (ushort k : keys) term->pushKey(k);
    }

    // A button of the given bounds (dialog coordinates), inserted in front
    // of all controls as a new one would be.
    TDesignButton* addButton(const TRect& r, std::string_view text = "O~k~")
    {
        auto* b = TDesignButton::NewButton();
        b->Rec.Text.set(text);
        b->Rec.Width = r.b.x - r.a.x;
        b->Rec.Height = r.b.y - r.a.y;
        b->ApplyRecord();
        b->moveTo(r.a.x, r.a.y);
        CurrentDesign->insert(b);
        CurrentDesign->FocusControl(b);
        SelectionList.SelectOnly(b);
        return b;
    }
    TDesignLabel* addLabel(TView* control, std::string_view text)
    {
        auto* l = new TDesignLabel(TRect(0, 0, 3, 1), text, control);
        l->SetLabelText(text);
        l->moveTo(std::max(control->origin.x - 1, 1), std::max(control->origin.y - 1, 1));
        CurrentDesign->insert(l);
        return l;
    }

    // Ctrl-I with a label and a history ID, then OK: an input line, its
    // label and its history in one change, all three selected.
    void addLabelledInputLine(std::string_view label = "~N~ame", std::string_view historyId = "5")
    {
        term->pushKey(kbCtrlI);
        term->pushKey(kbCtrlY);
        term->pushText(label);
        // Three fields on: the History ID.
        for (int i = 0; i < 3; ++i) term->pushKey(kbTab);
        term->pushKey(kbCtrlY);
        term->pushText(historyId);
        term->pushKey(kbEnter);
        runScript();
    }

    // Handles the whole input script, letting virtual time pass at its
    // delays (held-button repeats come then).
    void runScript()
    {
        for (;;) {
            run();
            if (term->scriptEmpty()) break;
            TEventQueue::waitForInput(1000);
        }
    }

    // Screen position of a point in the design dialog's coordinates.
    TPoint at(TPoint local) { return CurrentDesign->makeGlobal(local); }
    TPoint at(int x, int y) { return at(TPoint{x, y}); }

    void press(TPoint local, uchar buttons = mbLeftButton, ushort shift = 0)
    {
        term->pushMouse(at(local), buttons, shift);
    }
    void moveTo(TPoint local, uchar buttons = mbLeftButton) { term->pushMouse(at(local), buttons); }
    void release(TPoint local) { term->pushMouse(at(local), 0); }
    // Press, then held-button repeats at each point, then release.
    void drag(TPoint from, std::initializer_list<TPoint> through, ushort shift = 0)
    {
        press(from, mbLeftButton, shift);
        TPoint last = from;
        for (TPoint p : through) {
            moveTo(p);
            term->pushDelay(200);
            last = p;
        }
        release(last);
    }
    void click(TPoint local, ushort shift = 0)
    {
        press(local, mbLeftButton, shift);
        release(local);
        // Far enough apart that the next press is no double click.
        term->pushDelay(1000);
    }
    void key(ushort code, ushort shift = 0)
    {
        term->pushKey(code, shift);
        runScript();
    }
    // The design's only control as a V; null when there are more, none, or
    // it is of another kind.
    template <class V>
    V* onlyControl()
    {
        auto controls = CurrentDesign->Controls();
        return controls.size() == 1 ? dynamic_cast<V*>(controls[0]) : nullptr;
    }
    // What the script writer gets for one view: its record, then its labels'.
    std::string scriptOf(TView* v)
    {
        TStringScriptSink out;
        TScriptTarget target(out);
        message(CurrentDesign, evBroadcast, cmWriteScript, v);
        message(CurrentDesign, evBroadcast, cmWriteLinkedScript, v);
        return out.text;
    }
};
