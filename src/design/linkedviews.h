// Views that refer to one another (a control with its label, its history,
// its scroll bars, an editor's indicator) belong together: code that takes
// views out of a design or drops some of them decides for each such group as
// a whole, and cuts what links are left across the line, so that no view
// keeps a reference to one that is gone. The links themselves are what each
// view reports through TView::getLinks.
#pragma once
#include <vector>

class TGroup;
class TView;

// Splits Views into groups joined by links in either direction (links to
// views outside Views do not join). Each group keeps the order of Views;
// the groups come in the order of their first member.
std::vector<std::vector<TView*>> LinkedGroups(const std::vector<TView*>& views);

// Cuts every link from a view of A to a view of B and from B to A.
void CutLinksBetween(const std::vector<TView*>& a, const std::vector<TView*>& b);

// Takes Views out of Owner and disposes of them, after cutting every link to
// or from them, so that neither they nor the views left behind use a view
// that is gone while they are removed one by one.
void DisposeViews(TGroup* owner, const std::vector<TView*>& views);
