// TButton: a push button with a shadow. It sends its command when pressed by
// mouse, Space, Enter (as the default button), Alt+hot letter, or the hot
// letter alone when the focused view does not take letters.
#pragma once
#include "tv/views/view.h"

#include <string>

const uchar bfNormal = 0x00, bfDefault = 0x01, bfLeftJust = 0x02, bfBroadcast = 0x04, bfGrabFocus = 0x08;

class TButton : public TView {
public:
    TButton(const TRect& bounds, std::string_view aTitle, ushort aCommand, ushort aFlags);
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);
    void draw() override;
    void drawState(bool down);
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void makeDefault(bool enable);
    virtual void press();
    void setState(ushort aState, bool enable) override;

    std::string title;
    ushort command;
    uchar flags;
    bool amDefault;

protected:
    explicit TButton(TStream& s);

private:
    void drawTitle(TDrawBuffer& b, int s, int i, ushort cButton, bool down);
};

// The upper-case hot letter of a "~"-marked text, or 0.
char hotKey(std::string_view s);
