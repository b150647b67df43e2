// THelpWindow: the "Help" window, centred, with a help viewer and two scroll
// bars. Esc or the close icon closes it; when it runs modally that ends the
// run with cmCancel.
#pragma once
#include "tv/views/window.h"

class THelpFile;
class THelpViewer;

class THelpWindow : public TWindow {
public:
    // Takes ownership of hFile (through the viewer).
    THelpWindow(THelpFile* hFile, ushort context);

    void handleEvent(TEvent& event) override;
    // Entries 128-135 of the application palette.
    TPalette& getPalette() const override;

    THelpViewer* viewer = nullptr;
};
