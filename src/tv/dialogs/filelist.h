// TFileCollection and TFileList: the entries of one directory as a sorted
// list box in two columns: ".." first, then the subdirectories (shown with a
// trailing "/"), then the files matching the wildcard, each group ordered by
// name ignoring case. Focusing an entry broadcasts cmFileFocused with the
// entry; a double click or Space broadcasts cmFileDoubleClicked.
#pragma once
#include "tv/collections/sortedcollection.h"
#include "tv/controls/sortedlistbox.h"
#include "tv/dialogs/fileentry.h"

#include <string>

class TFileCollection : public TSortedCollection {
public:
    explicit TFileCollection(int aLimit = 10, int aDelta = 10) : TSortedCollection(aLimit, aDelta) {}
    ~TFileCollection() override;

    TSearchRec* at(int index) const { return static_cast<TSearchRec*>(TCollection::at(index)); }
    int compare(const void* key1, const void* key2) const override;
    void freeItem(void* item) override;
    // Entries are written and read as their names only.
    void* getItem(TStream& s) override;
    void putItem(TStream& s, void* item) const override;
};

class TFileList : public TSortedListBox {
public:
    TFileList(const TRect& bounds, TScrollBar* aScrollBar);
    // The list reads its own collections and frees the last one.

    ushort dataSize() override { return 0; }
    void getData(void*) override {}
    void setData(void*) override {}
    void focusItem(int item) override;
    void selectItem(int item) override;
    std::string getText(int item, int maxLen) override;
    const void* getKey(const char* s) override;
    // Lists dir (ending with "/") for wildCard. When dir cannot be read an
    // error box says so, the list is emptied and false is returned.
    bool readDirectory(const std::string& dir, const std::string& wildCard);
    // The entry shown at item, or null.
    const TSearchRec* entry(int item) const;

private:
    TSearchRec searchKey;
};
