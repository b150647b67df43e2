// TListBox: a list viewer over a collection of strings (char*, null meaning
// empty). newList disposes the list it replaces; the list in place when the
// box is destroyed stays with whoever gave it (as the data record hands it
// back through getData).
#pragma once
#include "tv/controls/listviewer.h"

class TCollection;

struct TListBoxRec {
    TCollection* items;
    ushort selection;
};

class TListBox : public TListViewer {
public:
    TListBox(const TRect& bounds, ushort aNumCols, TScrollBar* aScrollBar);

    ushort dataSize() override;
    void getData(void* rec) override;
    std::string getText(int item, int maxLen) override;
    virtual void newList(TCollection* aList);
    void setData(void* rec) override;
    TCollection* list() const { return items; }

protected:
    TCollection* items = nullptr;
};
