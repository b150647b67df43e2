/*
 * TDirCollection holds TDirEntry objects, frees them, and writes only each entry's dir to a
 * stream. TDirListBox shows such a collection as a tree: the root first, then each component of
 * the current path two columns further in, then the current directory's subdirectories. The entry
 * for the current directory is the one marked selected and focused. Choosing an item sends
 * cmChangeDir to the owner, which decides what happens next.
 */
#include "tv/dialogs/dirlist.h"

#include "tv/dialogs/filecmds.h"
#include "tv/dialogs/fileentry.h"
#include "tv/stream/stream.h"
#include "tv/views/group.h"

#include <vector>

namespace {
const char pathDir[] = "\xC0\xC4\xC2";   // a component of the path, with entries below
const char lastPathDir[] = "\xC0\xC4\xC4"; // the last component when it has no subdirectories
const char middleDir[] = "\xC3\xC4\xC4";
const char lastDir[] = "\xC0\xC4\xC4";
} // namespace

TDirCollection::~TDirCollection() { freeAll(); }

void TDirCollection::freeItem(void* item) { delete static_cast<TDirEntry*>(item); }

void* TDirCollection::getItem(TStream& s)
{
    // putItem writes only dir(), so a loaded entry takes both its text and its dir from that one
    // string.
    std::string d = s.readStr();
    return new TDirEntry(d, d);
}

void TDirCollection::putItem(TStream& s, void* item) const { s.writeStr(static_cast<TDirEntry*>(item)->dir()); }

TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* aScrollBar) : TListBox(bounds, 1, aScrollBar) {}

const TDirEntry* TDirListBox::entry(int item) const
{
    // Items that are not a TDirCollection give null, in the same way as an out-of-range index.
    auto* dirs = dynamic_cast<TDirCollection*>(items);
    if (!dirs || item < 0 || item >= dirs->getCount()) return nullptr;
    return dirs->at(item);
}

std::string TDirListBox::getText(int item, int maxLen)
{
    const TDirEntry* e = entry(item);
    if (!e) return std::string();
    std::string text = e->text();
    // A negative maxLen means no limit. Otherwise the text is cut to maxLen characters.
    if (maxLen >= 0 && static_cast<int>(text.size()) > maxLen) text.resize(static_cast<size_t>(maxLen));
    return text;
}

// Only cur, which is the current directory's entry, is drawn as selected.
bool TDirListBox::isSelected(int item) { return item == cur; }

void TDirListBox::selectItem(int) { message(owner, evCommand, cmChangeDir, nullptr); }

void TDirListBox::newDirectory(const std::string& aDir)
{
    dir = withSlash(aDir);
    std::vector<std::string> subdirs;
    std::string error;
    readSubdirectories(dir, subdirs, error);

    auto* dirs = new TDirCollection(10, 10);
    dirs->insert(new TDirEntry("/", "/"));
    // The path's components, each under the one before.
    std::string path = "/";
    int indent = 0;
    size_t pos = 1;
    // For "/usr/lib/", this adds "usr" with path "/usr/" at indent 0, then "lib" with path
    // "/usr/lib/" at indent 2, and leaves indent at 4. For "/" no entries are added.
    while (pos < dir.size()) {
        size_t slash = dir.find('/', pos);
        std::string name = dir.substr(pos, slash - pos);
        path += name + "/";
        pos = slash + 1;
        bool last = pos >= dir.size();
        const char* graph = (last && subdirs.empty()) ? lastPathDir : pathDir;
        dirs->insert(new TDirEntry(std::string(static_cast<size_t>(indent), ' ') + graph + name, path));
        indent += 2;
    }
    // cur is the index of the last path component, or 0 for the root. For "/usr/lib/" it is 2.
    cur = dirs->getCount() - 1;
    for (size_t i = 0; i < subdirs.size(); ++i) {
        // The last subdirectory gets its own graph string, and each earlier one gets the middle
        // string.
        const char* graph = i + 1 == subdirs.size() ? lastDir : middleDir;
        dirs->insert(new TDirEntry(std::string(static_cast<size_t>(indent), ' ') + graph + subdirs[i], dir + subdirs[i] + "/"));
    }
    newList(dirs);
    ownsList = true;
    // The list opens with the focus on the current directory.
    focusItem(cur);
}
