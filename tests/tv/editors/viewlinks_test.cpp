// The references views hold to other views (TView::getLinks and unlink), for
// every standard view that has them.
#include "tv/controls/history.h"
#include "tv/controls/inputline.h"
#include "tv/controls/label.h"
#include "tv/controls/listviewer.h"
#include "tv/controls/scrollbar.h"
#include "tv/controls/scroller.h"
#include "tv/editors/editor.h"
#include "tv/editors/indicator.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// make may swap targets for views of other types, storing each new one back into the vector, so
// the test compares with and destroys the views the link really points to.
struct LinkCase {
    const char* name;
    // Makes the view under test, referring to the given targets in order.
    std::function<TView*(std::vector<TView*>&)> make;
    int targets;
};

// Valid only while slot i still holds a scroll bar made by makeTargets.
TScrollBar* bar(std::vector<TView*>& t, int i) { return static_cast<TScrollBar*>(t[i]); }

// The caller owns the returned views and destroys them after the view under test.
std::vector<TView*> makeTargets(int n)
{
    std::vector<TView*> t;
    for (int i = 0; i < n; ++i) t.push_back(new TScrollBar(TRect(0, 0, 1, 5)));
    return t;
}

class ViewLinksTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ViewLinksTest, ReportsItsLinksAndForgetsOneOnUnlink)
{
    std::vector<TView*> targets = makeTargets(GetParam().targets);
    TView* view = GetParam().make(targets);
    std::vector<TView*> links;
    view->getLinks(links);
    // The links must come back in the order the constructor took them.
    EXPECT_EQ(links, targets);
    // Unlinking the first target leaves the others.
    view->unlink(targets[0]);
    links.clear();
    view->getLinks(links);
    EXPECT_EQ(links, std::vector<TView*>(targets.begin() + 1, targets.end()));
    // A view it does not refer to changes nothing.
    TView stranger(TRect(0, 0, 1, 1));
    // Unlinking a view that is not referred to must leave the list as it was after the first
    // unlink.
    view->unlink(&stranger);
    std::vector<TView*> again;
    view->getLinks(again);
    EXPECT_EQ(again, links);
    TObject::destroy(view);
    for (TView* t : targets) TObject::destroy(t);
}

const LinkCase cases[] = {
    {"label", [](std::vector<TView*>& t) -> TView* { return new TLabel(TRect(0, 0, 5, 1), "L", t[0]); }, 1},
    {"history",
     [](std::vector<TView*>& t) -> TView* {
         // A history refers to an input line.
         TObject::destroy(t[0]);
         // The input line takes the first slot, so the comparisons and the destroy loop use it in
         // place of the freed bar.
         t[0] = new TInputLine(TRect(0, 0, 8, 1), 8);
         return new THistory(TRect(0, 0, 3, 1), static_cast<TInputLine*>(t[0]), 1);
     },
     1},
    {"scroller",
     [](std::vector<TView*>& t) -> TView* { return new TScroller(TRect(0, 0, 5, 5), bar(t, 0), bar(t, 1)); }, 2},
    {"list_viewer",
     [](std::vector<TView*>& t) -> TView* { return new TListViewer(TRect(0, 0, 5, 5), 1, bar(t, 0), bar(t, 1)); },
     2},
    {"editor",
     [](std::vector<TView*>& t) -> TView* {
         // The third reference of an editor is its indicator, so the third bar is swapped for one.
         TObject::destroy(t[2]);
         auto* indicator = new TIndicator(TRect(0, 0, 10, 1));
         t[2] = indicator;
         return new TEditor(TRect(0, 0, 10, 5), bar(t, 0), bar(t, 1), indicator, 100);
     },
     3},
};

INSTANTIATE_TEST_SUITE_P(Views, ViewLinksTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ViewLinks, APlainViewHasNone)
{
    TView v(TRect(0, 0, 1, 1));
    std::vector<TView*> links;
    v.getLinks(links);
    EXPECT_TRUE(links.empty());
}

} // namespace
