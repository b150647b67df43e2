// Test support: the designer application on a headless terminal.
#pragma once
#include "app/designerapp.h"
#include "support/headless.h"

#include <memory>

class DesignerTest : public HeadlessTest {
protected:
    std::unique_ptr<TDesignerApp> app;

    void startApp() { app = std::make_unique<TDesignerApp>(); }
    void SetUp() override
    {
        HeadlessTest::SetUp();
        startApp();
    }
    void TearDown() override
    {
        app.reset();
        HeadlessTest::TearDown();
    }
    void run() { app->processPendingEvents(); }
};
