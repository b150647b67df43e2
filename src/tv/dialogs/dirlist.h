// TDirListBox: the directory tree of the change-directory dialog. The root,
// then each component of the current path one step further indented, then
// the current directory's subdirectories, drawn with line characters:
//   /
//   └─┬home
//     └─┬user
//       ├──docs
//       └──src
// Space or a double click on an entry sends cmChangeDir to the owner.
#pragma once
#include "tv/collections/collection.h"
#include "tv/controls/listbox.h"

#include <string>

class TDirEntry {
public:
    TDirEntry(std::string aText, std::string aDirectory) : displayText(std::move(aText)), directory(std::move(aDirectory)) {}
    const std::string& text() const { return displayText; }
    // The full path, ending with "/".
    const std::string& dir() const { return directory; }

private:
    std::string displayText;
    std::string directory;
};

// A collection that owns its TDirEntry items (written as their paths).
class TDirCollection : public TCollection {
public:
    explicit TDirCollection(int aLimit = 10, int aDelta = 10) : TCollection(aLimit, aDelta) {}
    ~TDirCollection() override;
    TDirEntry* at(int index) const { return static_cast<TDirEntry*>(TCollection::at(index)); }
    void freeItem(void* item) override;
    void* getItem(TStream& s) override;
    void putItem(TStream& s, void* item) const override;
};

class TDirListBox : public TListBox {
public:
    TDirListBox(const TRect& bounds, TScrollBar* aScrollBar);
    // The box builds its own collections and frees the last one.

    ushort dataSize() override { return 0; }
    void getData(void*) override {}
    void setData(void*) override {}
    std::string getText(int item, int maxLen) override;
    bool isSelected(int item) override;
    void selectItem(int item) override;
    // Shows the tree for dir and focuses dir's own line. A directory that
    // cannot be listed shows its path without subdirectories.
    void newDirectory(const std::string& dir);
    // The entry at item, or null.
    const TDirEntry* entry(int item) const;

    std::string dir; // the directory shown, ending with "/"
    int cur = 0;     // its line
};
