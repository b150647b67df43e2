/*
 * TFileCollection holds heap-allocated TSearchRec items ordered by rank, then by name. TFileList
 * reads a directory into a fresh collection, hands it to newList, and broadcasts focus changes and
 * double clicks to its owner, where the name field, info pane and dialog react.
 */
#include "tv/dialogs/filelist.h"

#include "tv/dialogs/filecmds.h"
#include "tv/dialogs/msgbox.h"
#include "tv/stream/stream.h"
#include "tv/views/group.h"

namespace {
// ".." sorts first, then directories, then files.
int rank(const TSearchRec* r)
{
    if (r->name == "..") return 0;
    return r->isDirectory() ? 1 : 2;
}
} // namespace

TFileCollection::~TFileCollection() { freeAll(); }

int TFileCollection::compare(const void* key1, const void* key2) const
{
    const auto* a = static_cast<const TSearchRec*>(key1);
    const auto* b = static_cast<const TSearchRec*>(key2);
    int ra = rank(a), rb = rank(b);
    // Rank decides first, so ".." precedes every directory whatever its name.
    if (ra != rb) return ra < rb ? -1 : 1;
    return compareNames(a->name, b->name);
}

void TFileCollection::freeItem(void* item) { delete static_cast<TSearchRec*>(item); }

void* TFileCollection::getItem(TStream& s)
{
    auto* r = new TSearchRec;
    // Only the name is read back; attr, time and size stay zero.
    r->name = s.readStr();
    return r;
}

void TFileCollection::putItem(TStream& s, void* item) const { s.writeStr(static_cast<TSearchRec*>(item)->name); }

TFileList::TFileList(const TRect& bounds, TScrollBar* aScrollBar) : TSortedListBox(bounds, 2, aScrollBar) {}

const TSearchRec* TFileList::entry(int item) const
{
    // A collection of another type reports no entries.
    auto* files = dynamic_cast<TFileCollection*>(items);
    if (!files || item < 0 || item >= files->getCount()) return nullptr;
    return files->at(item);
}

std::string TFileList::getText(int item, int maxLen)
{
    const TSearchRec* r = entry(item);
    if (!r) return std::string();
    std::string text = r->name;
    if (r->isDirectory()) text += '/';
    // A negative maxLen means no limit.
    if (maxLen >= 0 && static_cast<int>(text.size()) > maxLen) text.resize(static_cast<size_t>(maxLen));
    return text;
}

const void* TFileList::getKey(const char* s)
{
    // Typing searches the files; with Shift held it searches the directories.
    searchKey.attr = handleDir ? FA_DIREC : 0;
    searchKey.name = s;
    return &searchKey;
}

void TFileList::focusItem(int item)
{
    TSortedListBox::focusItem(item);
    // The pointer is null when item lies outside the list; receivers copy what they need.
    message(owner, evBroadcast, cmFileFocused, const_cast<TSearchRec*>(entry(item)));
}

void TFileList::selectItem(int item) { message(owner, evBroadcast, cmFileDoubleClicked, const_cast<TSearchRec*>(entry(item))); }

bool TFileList::readDirectory(const std::string& dir, const std::string& wildCard)
{
    std::vector<TSearchRec> entries;
    std::string error;
    bool ok = readEntries(dir, wildCard, entries, error);
    auto* files = new TFileCollection(static_cast<int>(entries.size()) + 1, 10);
    for (TSearchRec& r : entries) {
        auto* item = new TSearchRec(std::move(r));
        // An item whose insert result is negative is deleted here instead of being kept.
        if (files->insert(item) < 0) delete item;
    }
    newList(files);
    ownsList = true;
    // With no entries, a null cmFileFocused clears the info pane's entry.
    if (range == 0) message(owner, evBroadcast, cmFileFocused, nullptr);
    // The box appears after the list is replaced, so it shows over the list with only "..".
    if (!ok) messageBox("Cannot read directory " + dir + "\r\n" + error, mfError | mfOKButton);
    return ok;
}
