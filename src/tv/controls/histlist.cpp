/*
 * Keeps every history list in one deque, oldest entry first, with used as the running byte total.
 * historyAdd removes an equal entry of the same id, drops entries from the front until the new one
 * fits, then appends it. Lookups scan from the newest end.
 */
#include "tv/controls/histlist.h"

#include <deque>

ushort historySize = 1024;

namespace {
struct Entry {
    uchar id;
    std::string text;
};

// Oldest first.
std::deque<Entry> entries;
int used = 0;

// "abc" costs 5 bytes.
int costOf(const Entry& e) { return static_cast<int>(e.text.size()) + 2; }

// The entry of list id that is `index` places from the newest, or end().
std::deque<Entry>::iterator find(uchar id, int index)
{
    if (index < 0) return entries.end();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->id != id) continue;
        // A reverse iterator's base points one past its element, so prev yields the entry itself.
        if (index-- == 0) return std::prev(it.base());
    }
    return entries.end();
}
} // namespace

void historyAdd(uchar id, std::string_view str)
{
    if (str.empty()) return;
    Entry e{id, std::string(str)};
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->id == id && it->text == e.text) {
            used -= costOf(*it);
            entries.erase(it);
            break;
        }
    // An entry larger than the whole store is not kept, and any earlier copy of it is already
    // gone.
    if (costOf(e) > historySize) return;
    while (!entries.empty() && used + costOf(e) > historySize) {
        used -= costOf(entries.front());
        entries.pop_front();
    }
    used += costOf(e);
    entries.push_back(std::move(e));
}

int historyCount(uchar id)
{
    int n = 0;
    for (const Entry& e : entries)
        if (e.id == id) ++n;
    return n;
}

std::string historyStr(uchar id, int index)
{
    auto it = find(id, index);
    return it == entries.end() ? std::string() : it->text;
}

void clearHistory()
{
    entries.clear();
    used = 0;
}

int historyUsed() { return used; }
