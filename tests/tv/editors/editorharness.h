// An application with one window holding an editor (or memo), its scroll
// bars and indicator, driven through the headless terminal.
#pragma once
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/controls/scrollbar.h"
#include "tv/editors/editor.h"
#include "tv/editors/indicator.h"
#include "tv/editors/memo.h"
#include "tv/views/desktop.h"
#include "tv/views/window.h"

#include <memory>
#include <string>
#include <string_view>

class EditorTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        app = std::make_unique<TApplication>();
        TEditor::clipboard.clear();
    }
    void TearDown() override
    {
        app.reset();
        TEditor::clipboard.clear();
        HeadlessTest::TearDown();
    }

    // A window at the top left of the desktop (screen rows 1-12) whose
    // interior, screen columns 1-48 and rows 2-11, is the editor.
    template <class E = TEditor>
    E* open(uint bufSize)
    {
        window = new TWindow(TRect(0, 0, 50, 12), "Edit", wnNoNumber);
        // The horizontal bar leaves room for the indicator, as in an edit window.
        hBar = new TScrollBar(TRect(18, 11, 48, 12));
        window->insert(hBar);
        vBar = standardScrollBar(window, sbVertical);
        indicator = new TIndicator(TRect(2, 11, 14, 12));
        window->insert(indicator);
        TRect r = window->getExtent();
        r.grow(-1, -1);
        E* e = new E(r, hBar, vBar, indicator, bufSize);
        window->insert(e);
        editor = e;
        TProgram::deskTop->insert(window);
        e->select();
        run();
        return e;
    }

    // Puts text into the editor with the cursor at its start and no undo record.
    void setText(std::string_view text)
    {
        editor->insertText(text.data(), static_cast<uint>(text.size()), false);
        editor->setCurPtr(0, 0);
        editor->modified = false;
    }

    void run() { app->processPendingEvents(); }
    void keys(std::initializer_list<ushort> codes, ushort shift = 0)
    {
        for (ushort k : codes) term->pushKey(k, shift);
    }
    std::string text() const { return editor->getText(); }
    std::string selected() const { return text().substr(editor->selStart, editor->selEnd - editor->selStart); }
    // Screen position of editor cell (x, y).
    static TPoint at(int x, int y) { return {1 + x, 2 + y}; }

    std::unique_ptr<TApplication> app;
    TWindow* window = nullptr;
    TEditor* editor = nullptr;
    TScrollBar* hBar = nullptr;
    TScrollBar* vBar = nullptr;
    TIndicator* indicator = nullptr;
};
