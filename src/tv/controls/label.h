// TLabel: the caption of another view (its link). It lights up while the link
// has the focus; a click on it, Alt+its hot letter, or the hot letter alone
// (when the focused view passes it on) focuses the link.
#pragma once
#include "tv/controls/statictext.h"

class TLabel : public TStaticText {
public:
    TLabel(const TRect& bounds, std::string_view aText, TView* aLink);

    // Record: the static text's, then the link as a peer reference.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void getLinks(std::vector<TView*>& links) const override;
    void unlink(TView* target) override;

    TView* link;
    bool light = false;

protected:
    explicit TLabel(TStream& s);

private:
    void focusLink(TEvent& event);
};
