// TListBox: a list viewer over a collection of strings (char*, null meaning
// empty). newList disposes the list it replaces; the list in place when the
// box is destroyed stays with whoever gave it (as the data record hands it
// back through getData). A list box read from a stream owns the list it read.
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
    ~TListBox() override;

    // Record: the list viewer's, then the list as an object. A list box read
    // from a stream owns the list it read, until newList replaces it.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    ushort dataSize() override;
    void getData(void* rec) override;
    std::string getText(int item, int maxLen) override;
    virtual void newList(TCollection* aList);
    void setData(void* rec) override;
    TCollection* list() const { return items; }
    // Takes aList (read from a stream) as a list the box owns, in place of none.
    void takeList(TCollection* aList);

protected:
    explicit TListBox(TStream& s);
    TCollection* items = nullptr;
    // The list box deletes its list (one it read, or one a subclass made).
    bool ownsList = false;
};
