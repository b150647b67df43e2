// The designer on a 200 x 70 headless terminal with the benchmarks' design:
// 250 push buttons in a grid, each with a label (500 controls). Files go to
// a temporary directory that goes with the object.
#pragma once
#include "app/designerapp.h"
#include "controls/designbutton.h"
#include "controls/labelling.h"
#include "design/designdialog.h"
#include "designstate/configrecord.h"
#include "designstate/designstate.h"
#include "tv/platform/headless.h"
#include "tv/views/screen.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

constexpr int benchButtonCount = 250; // each with a label: 500 controls

struct Designer {
    std::string dir;
    std::unique_ptr<TDesignerApp> app;

    Designer()
    {
        // $TMPDIR (else /tmp): a memory file system there leaves the disk out
        // of the measurements.
        const char* tmp = std::getenv("TMPDIR");
        std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/talvex-bench-XXXXXX";
        if (mkdtemp(name.data())) dir = name;
        WriteConfigurationFile(dir + "/talvex.cfg", DefaultConfigRecord());
        setenv("TALVEX_CONFIG_DIR", dir.c_str(), 1);
        TScreen::setBackend(std::make_unique<THeadlessBackend>(200, 70, true));
        app = std::make_unique<TDesignerApp>();
        TRect bounds(0, 0, 200, 68);
        CurrentDesign->locate(bounds);
        for (int i = 0; i < benchButtonCount; ++i) {
            TDesignButton* b = TDesignButton::NewButton();
            b->Rec.Text.set("~B~utton " + std::to_string(i));
            b->Rec.Width = 12;
            b->ApplyRecord();
            b->moveTo(2 + (i % 14) * 14, 2 + (i / 14) * 3 % 64);
            CurrentDesign->insert(b);
            AttachLabel(nullptr, "~L~abel " + std::to_string(i), b);
        }
        app->processPendingEvents();
    }
    ~Designer()
    {
        app.reset();
        TScreen::releaseBackend();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string file() const { return dir + "/BENCH.DLG"; }
};
