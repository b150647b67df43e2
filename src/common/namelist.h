// TNameList: names with 16-bit values, sorted and searched ignoring case. The
// designer keeps two of them: the help-context names offered for help-context
// fields and the command names offered for push buttons.
#pragma once
#include "tv/base/types.h"
#include "tv/collections/sortedcollection.h"

#include <string>
#include <string_view>

struct TNameEntry {
    std::string name;
    ushort value = 0;
};

class TNameList : public TSortedCollection {
public:
    TNameList(int aLimit, int aDelta);
    ~TNameList() override;

    // Keys are the entries' names (const char*), compared after upper-casing
    // both (ASCII letters only) as unsigned bytes; a shorter prefix sorts first.
    int compare(const void* key1, const void* key2) const override;
    const void* keyOf(const void* item) const override;
    void freeItem(void* item) override;

    using TSortedCollection::search;
    // True when a name equal to Name ignoring case is there; Index is then its
    // position, otherwise the place where it would go.
    bool SearchName(std::string_view name, int& index) const;
    // Inserts a copy of Name with Value at its sorted place; false (and the
    // list unchanged) when the name is there already.
    bool Add(std::string_view name, ushort value);
    // The entry at Index, or null outside the list.
    TNameEntry* Entry(int index) const;
    // The name of the first entry in list order whose value is Value.
    bool NameOf(ushort value, std::string& name) const;
};

// The help-context names: "hcNoContext" 0, "hcDragging" 1, then the names
// read from a help-context file. Null before CreateNameLists.
extern TNameList* HelpCtxNames;
// The standard command names: "cmOK" 10, "cmCancel" 11, "cmYes" 12, "cmNo" 13,
// "cmDefault" 14. Null before CreateNameLists.
extern TNameList* CommandNames;

// A new help-context list holding only its two fixed entries.
TNameList* NewHelpCtxNameList();
// Creates both lists (replacing any already there); called at start-up.
void CreateNameLists();
// Disposes both lists and sets them to null; called at exit.
void DisposeNameLists();

// The help-context number for Name: its value from the help-context list when
// the name is there (case ignored), otherwise Current unchanged. Takes and
// returns the number by value so packed record fields can be used directly.
int32 ResolveHelpCtxName(std::string_view name, int32 current);
