// Test support: the designer application on a headless terminal.
#pragma once
#include "app/config.h"
#include "app/designerapp.h"
#include "designstate/designstate.h"
#include "support/headless.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

class DesignerTest : public HeadlessTest {
protected:
    std::unique_ptr<TDesignerApp> app;

    // The program reads its configuration from a directory of the test's own,
    // holding a valid file, so that start-up does not ask for one.
    std::string configDir;
    // The Tools window is shown at start-up only in tests that set this: it
    // would stand beside the message boxes whose text other tests read.
    bool toolboxOn = false;

    void prepareConfig()
    {
        char name[] = "/tmp/talvex-test-cfg-XXXXXX";
        if (mkdtemp(name)) configDir = name;
        TConfigRecord rec = DefaultConfigRecord();
        if (!toolboxOn) rec.StartupFlags &= ~startupToolbox;
        WriteConfigurationFile(configDir + "/talvex.cfg", rec);
        setenv("TALVEX_CONFIG_DIR", configDir.c_str(), 1);
    }
    void startApp()
    {
        if (configDir.empty()) prepareConfig();
        app = std::make_unique<TDesignerApp>();
    }
    void SetUp() override
    {
        HeadlessTest::SetUp();
        startApp();
    }
    void TearDown() override
    {
        ProgramDir.clear();
        app.reset();
        unsetenv("TALVEX_CONFIG_DIR");
        std::error_code ec;
        std::filesystem::remove_all(configDir, ec);
        HeadlessTest::TearDown();
    }
    // F1 reads the help file built beside the program.
    static void useBuiltHelpFile()
    {
        const char* bin = std::getenv("TALVEX_BINARY_DIR");
        ProgramDir = bin ? bin : TALVEX_BUILD_DIR;
    }
    void run() { app->processPendingEvents(); }
    // Gives the application a command and runs until nothing is pending.
    void command(ushort c)
    {
        TEvent e;
        e.what = evCommand;
        e.message.command = c;
        e.message.infoPtr = nullptr;
        app->putEvent(e);
        run();
    }
};
