// The Source window: a text file (a script, or what a conversion program
// wrote) shown on the desktop in a scrolling window. At most one exists;
// designstate/sourcewindowref.h remembers it and closes it.
#pragma once
#include "tv/controls/scroller.h"
#include "tv/views/window.h"

#include <string>
#include <vector>

// Help context of the Source window (its status line offers F1 and Esc).
const ushort hcSourceWindow = 206;

// Shows the lines of a text file. Tabs are expanded to every eighth column;
// a line may end with LF or CR LF.
class TSourceViewer : public TScroller {
public:
    // Reads FileName; when it cannot be opened says "Cannot open file NAME."
    // and makes the viewer invalid. Reading stops early when memory runs
    // out; the lines read so far are shown.
    TSourceViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar, const std::string& fileName);

    void draw() override;
    bool valid(ushort command) override;

    std::vector<std::string> Lines;
    bool IsValid = false;

private:
    void readFile(const std::string& fileName);
};

// The window " Source " (number 99) holding one TSourceViewer with the
// window's own scroll bars.
class TSourceWindow : public TWindow {
public:
    TSourceWindow(const TRect& bounds, const std::string& fileName);
    ~TSourceWindow() override;

    TSourceViewer* Viewer = nullptr;
};

// Shows FileName in a Source window as large as the desktop, replacing an
// earlier one. The design dialog (with the Tools window when it is shown)
// stays in front unless it fills the desktop. Nothing is shown when the file
// cannot be read.
void ShowSourceWindow(const std::string& fileName);
