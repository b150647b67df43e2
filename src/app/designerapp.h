// TDesignerApp: the designer's application object: menus, status line,
// command dispatch, start-up, idle work, screen modes and exit.
#pragma once
#include "tv/app/program.h"

#include <string>
#include <vector>

class TDesignerApp : public TApplication {
public:
    // args: the command-line parameters after the program name.
    explicit TDesignerApp(const std::vector<std::string>& args = {});
    ~TDesignerApp() override;

    // Handles F1 and "General Help" before anything else sees them.
    void getEvent(TEvent& event) override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void idle() override;
    void outOfMemory() override;
    void screenResized() override;

    static TMenuBar* initMenuBar(TRect r);
    static TStatusLine* initStatusLine(TRect r);

    // Switches between 25 lines and the terminal's full height.
    void SetLineMode(bool manyLines);

private:
    // After a line-mode switch (Chosen, by the user) or a terminal resize.
    void afterScreenSwitch(bool chosen);
    void toggleToolbox();
    // Records the last change as an undo step; the Edit commands follow.
    void recordChange();
};
