/*
 * Keeps names with 16-bit values in a collection sorted by a case-insensitive byte comparison, and
 * holds the two global lists of commands and help contexts. Add searches first, so a duplicate
 * name is refused, then inserts at the index found. CreateNameLists must run before the lists are
 * used; DisposeNameLists frees both and sets them to null.
 */
#include "common/namelist.h"

namespace {

// Only ASCII letters are folded; every other byte compares as it is.
unsigned char upCase(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c; }

} // namespace

TNameList* HelpCtxNames = nullptr;
TNameList* CommandNames = nullptr;

TNameList::TNameList(int aLimit, int aDelta) : TSortedCollection(aLimit, aDelta) {}

// freeAll disposes of each entry through freeItem.
TNameList::~TNameList() { freeAll(); }

int TNameList::compare(const void* key1, const void* key2) const
{
    // A null key compares as the empty string.
    const char* a = key1 ? static_cast<const char*>(key1) : "";
    const char* b = key2 ? static_cast<const char*>(key2) : "";
    for (;; ++a, ++b) {
        const unsigned char ca = upCase(static_cast<unsigned char>(*a));
        const unsigned char cb = upCase(static_cast<unsigned char>(*b));
        // Stops at the first difference or at the shared terminator, e.g. "cmOK" against "CMOKX"
        // gives 0 minus 'X', a negative value, so the prefix sorts first.
        if (ca != cb || ca == 0) return int(ca) - int(cb);
    }
}

const void* TNameList::keyOf(const void* item) const { return static_cast<const TNameEntry*>(item)->name.c_str(); }

void TNameList::freeItem(void* item) { delete static_cast<TNameEntry*>(item); }

bool TNameList::SearchName(std::string_view name, int& index) const
{
    // Keys are C strings, as the list box's incremental search passes them.
    const std::string key(name);
    return search(key.c_str(), index);
}

bool TNameList::Add(std::string_view name, ushort value)
{
    int index;
    // When the name is found the new entry is refused; otherwise index is already the place where
    // it must go.
    if (SearchName(name, index)) return false;
    auto* entry = new TNameEntry{std::string(name), value};
    const int before = count;
    atInsert(index, entry);
    if (count == before) {
        // The list is full (no growth step left).
        delete entry;
        return false;
    }
    return true;
}

TNameEntry* TNameList::Entry(int index) const { return static_cast<TNameEntry*>(at(index)); }

bool TNameList::NameOf(ushort value, std::string& name) const
{
    // A linear scan in sorted name order, so when several names share a value the one that sorts
    // first is returned.
    for (int i = 0; i < count; ++i) {
        const TNameEntry* e = Entry(i);
        if (e && e->value == value) {
            name = e->name;
            return true;
        }
    }
    return false;
}

TNameList* NewHelpCtxNameList()
{
    auto* list = new TNameList(6, 25);
    list->Add("hcNoContext", 0);
    list->Add("hcDragging", 1);
    return list;
}

void CreateNameLists()
{
    // The old lists go first, so calling it again leaves no lists behind.
    DisposeNameLists();
    CommandNames = new TNameList(6, 5);
    CommandNames->Add("cmOK", 10);
    CommandNames->Add("cmCancel", 11);
    CommandNames->Add("cmYes", 12);
    CommandNames->Add("cmNo", 13);
    CommandNames->Add("cmDefault", 14);
    HelpCtxNames = NewHelpCtxNameList();
}

void DisposeNameLists()
{
    TObject::destroy(CommandNames);
    CommandNames = nullptr;
    TObject::destroy(HelpCtxNames);
    HelpCtxNames = nullptr;
}

int32 ResolveHelpCtxName(std::string_view name, int32 current)
{
    int index;
    // Without a list, or for an unknown name, the current number is kept.
    if (HelpCtxNames && HelpCtxNames->SearchName(name, index)) return HelpCtxNames->Entry(index)->value;
    return current;
}
