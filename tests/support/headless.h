// Test support: installs a headless terminal for one test and resets the
// global Turbo Vision state the test may have changed.
#pragma once
#include "tv/platform/headless.h"
#include "tv/views/eventqueue.h"
#include "tv/views/screen.h"
#include "tv/views/view.h"

#include <gtest/gtest.h>

#include <memory>

class HeadlessTest : public ::testing::Test {
protected:
    THeadlessBackend* term = nullptr;

    void useTerminal(int cols, int rows, bool colors = true)
    {
        auto b = std::make_unique<THeadlessBackend>(cols, rows, colors);
        term = b.get();
        TScreen::setBackend(std::move(b));
        TEventQueue::clear();
    }
    void SetUp() override
    {
        savedCommands = TView::curCommandSet;
        savedRepeat = TEventQueue::repeatDelay;
        useTerminal(80, 25);
    }
    void TearDown() override
    {
        TView::curCommandSet = savedCommands;
        TView::commandSetChanged = false;
        TEventQueue::repeatDelay = savedRepeat;
        TEventQueue::clear();
        TScreen::releaseBackend();
        term = nullptr;
    }

private:
    TCommandSet savedCommands;
    ushort savedRepeat = 8;
};
