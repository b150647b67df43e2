/*
 * Groups views that are joined by links, cuts links between two sets of views, and disposes views
 * after cutting every link between them and their owner's sub-views. LinkedGroups uses union-find
 * over the indexes of the given views.
 */
#include "design/linkedviews.h"

#include "tv/views/group.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace {
// Path halving: each step points a node at its grandparent, which shortens later searches.
int root(std::vector<int>& parent, int i)
{
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

void cutFrom(const std::vector<TView*>& from, const std::vector<TView*>& to)
{
    std::vector<TView*> links;
    for (TView* v : from) {
        links.clear();
        v->getLinks(links);
        for (TView* target : links)
            if (std::find(to.begin(), to.end(), target) != to.end()) v->unlink(target);
    }
}
} // namespace

std::vector<std::vector<TView*>> LinkedGroups(const std::vector<TView*>& views)
{
    std::unordered_map<TView*, int> index;
    for (int i = 0; i < static_cast<int>(views.size()); ++i) index.emplace(views[i], i);
    std::vector<int> parent(views.size());
    std::iota(parent.begin(), parent.end(), 0);
    std::vector<TView*> links;
    for (int i = 0; i < static_cast<int>(views.size()); ++i) {
        links.clear();
        views[i]->getLinks(links);
        for (TView* target : links) {
            auto it = index.find(target);
            // Only links to views inside the list join groups; links to other views are ignored.
            if (it != index.end()) parent[root(parent, i)] = root(parent, it->second);
        }
    }
    std::vector<std::vector<TView*>> groups;
    std::unordered_map<int, std::size_t> groupOf;
    for (int i = 0; i < static_cast<int>(views.size()); ++i) {
        // Groups come out in order of their first member, and members keep their order from views.
        // For example, with A linked to C and B alone, the result is {A, C}, {B}.
        auto [it, added] = groupOf.emplace(root(parent, i), groups.size());
        if (added) groups.emplace_back();
        groups[it->second].push_back(views[i]);
    }
    return groups;
}

// Cut in both directions, since a link is held by the view that has it.
void CutLinksBetween(const std::vector<TView*>& a, const std::vector<TView*>& b)
{
    cutFrom(a, b);
    cutFrom(b, a);
}

void DisposeViews(TGroup* owner, const std::vector<TView*>& views)
{
    std::vector<TView*> all;
    owner->forEach([&](TView* v) { all.push_back(v); });
    // all includes the disposed views themselves, so links among them are cut too, and no
    // remaining sub-view keeps a link to a destroyed one.
    CutLinksBetween(views, all);
    for (TView* v : views) {
        owner->remove(v);
        TObject::destroy(v);
    }
}
