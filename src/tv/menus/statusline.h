// TStatusLine: the bottom line of hot keys. Its set of items is chosen by the
// help context of the focused view (one TStatusDef per range of contexts).
#pragma once
#include "tv/views/view.h"

#include <string>

class TStatusItem {
public:
    TStatusItem(std::string_view aText, ushort key, ushort cmd, TStatusItem* aNext = nullptr);
    ~TStatusItem();

    TStatusItem* next;
    std::string text; // empty: a hidden hot key
    ushort command;
    ushort keyCode;
};

class TStatusDef {
public:
    TStatusDef(ushort aMin, ushort aMax, TStatusItem* someItems = nullptr, TStatusDef* aNext = nullptr);
    ~TStatusDef();

    TStatusDef* next;
    ushort min, max;
    TStatusItem* items;
};

// Appends an item to the last definition's items.
TStatusDef& operator+(TStatusDef& s1, TStatusItem& s2);
// Appends a definition.
TStatusDef& operator+(TStatusDef& s1, TStatusDef& s2);

class TStatusLine : public TView {
public:
    TStatusLine(const TRect& bounds, TStatusDef& aDefs);
    ~TStatusLine() override;
    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    virtual const char* hint(ushort aHelpCtx);
    // Follows the help context of the top view; redraws when it changed.
    void update();

    TStatusItem* items = nullptr;
    TStatusDef* defs;

private:
    void drawSelect(TStatusItem* selected);
    void findItems();
    TStatusItem* itemMouseIsIn(TPoint mouse);
};
