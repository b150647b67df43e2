// Merge and New with views that refer to one another: a control with its
// label, history or scroll bars is merged or dropped as a whole, and no view
// of the design is left referring to a view that was disposed.
#include "designfile_support.h"

#include "common/commands.h"
#include "design/designdialog.h"
#include "design/linkedviews.h"
#include "tv/controls/history.h"
#include "tv/controls/inputline.h"
#include "tv/controls/label.h"
#include "tv/controls/scrollbar.h"
#include "tv/controls/scroller.h"
#include "tv/stream/bufstream.h"
#include "tv/views/frame.h"

#include <algorithm>

namespace {

using namespace dftest;

class MergeLinksTest : public DesignFileTest {
protected:
    // The source design is a 70x20 dialog; the current one is 60x18, so
    // views whose origin has x >= 59 or y >= 17 lie outside its interior.
    TDesignDialog* source = nullptr;

    void SetUp() override
    {
        DesignFileTest::SetUp();
        source = new TDesignDialog(TRect(0, 0, 70, 20), "Source");
    }
    void TearDown() override
    {
        if (source) TObject::destroy(source);
        DesignFileTest::TearDown();
    }
    void mergeSource()
    {
        {
            TBufStream s(path("PARTS.DLG"), stCreate);
            s.writeLong(static_cast<int32>(0x1234ABD0));
            s.put(source);
            s.writeWord(0);
        }
        TObject::destroy(source);
        source = nullptr;
        term->pushKey(kbCtrlF3);
        term->pushText("PARTS");
        term->pushKey(kbEnter);
        answerBox(shown);
        run();
    }
    // The controls of the current design, front to back.
    std::vector<TView*> controls() const
    {
        std::vector<TView*> v;
        CurrentDesign->forEach([&](TView* p) {
            if (!CurrentDesign->IsFixedSubView(p)) v.push_back(p);
        });
        return v;
    }
    // Every link of every view of the design points to a view of the design.
    void expectLinksInside()
    {
        CurrentDesign->forEach([&](TView* v) {
            std::vector<TView*> links;
            v->getLinks(links);
            for (TView* target : links) {
                bool found = false;
                CurrentDesign->forEach([&](TView* p) { found = found || p == target; });
                EXPECT_TRUE(found) << "a view refers to one that is not in the design";
            }
        });
    }
    std::string shown;
};

TEST_F(MergeLinksTest, AScrollerWhoseScrollBarLiesOutsideIsDroppedWithIt)
{
    auto* bar = new TScrollBar(TRect(60, 2, 61, 6)); // outside
    source->insert(bar);
    source->insert(new TScroller(TRect(2, 2, 20, 6), nullptr, bar));
    auto* kept = new TView(TRect(3, 8, 9, 9));
    source->insert(kept);
    mergeSource();
    EXPECT_TRUE(shows(shown, "Controls outside of dialogbox were deleted")) << shown;
    const auto views = controls();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->getBounds(), TRect(3, 8, 9, 9));
    expectLinksInside();
}

TEST_F(MergeLinksTest, AControlWithItsLabelAndHistoryInsideIsMergedWhole)
{
    auto* input = new TInputLine(TRect(12, 2, 30, 3), 20);
    source->insert(input);
    source->insert(new THistory(TRect(30, 2, 33, 3), input, 7));
    source->insert(new TLabel(TRect(2, 2, 10, 3), "~N~ame", input));
    mergeSource();
    EXPECT_EQ(shown, "");
    const auto views = controls();
    ASSERT_EQ(views.size(), 3u);
    auto* label = dynamic_cast<TLabel*>(views[0]);
    auto* history = dynamic_cast<THistory*>(views[1]);
    ASSERT_TRUE(label && history);
    EXPECT_EQ(label->link, views[2]);
    EXPECT_EQ(history->link, views[2]);
    expectLinksInside();
}

TEST_F(MergeLinksTest, ALabelInsideWhoseControlLiesOutsideIsDroppedWithIt)
{
    auto* input = new TInputLine(TRect(2, 18, 30, 19), 20); // outside
    source->insert(input);
    source->insert(new TLabel(TRect(2, 2, 10, 3), "~N~ame", input));
    mergeSource();
    EXPECT_TRUE(shows(shown, "Controls outside of dialogbox were deleted")) << shown;
    EXPECT_TRUE(controls().empty());
}

TEST_F(MergeLinksTest, ALinkToAViewThatIsNotMergedIsCut)
{
    // A damaged design whose label refers to the dialog's frame.
    source->insert(new TLabel(TRect(2, 2, 10, 3), "~N~ame", source->frame));
    mergeSource();
    const auto views = controls();
    ASSERT_EQ(views.size(), 1u);
    auto* label = dynamic_cast<TLabel*>(views[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->link, nullptr);
    expectLinksInside();
}

TEST_F(MergeLinksTest, LinkedGroupsJoinLinksEitherWayAndKeepTheOrder)
{
    auto* bar = new TScrollBar(TRect(0, 0, 1, 4));
    auto* scroller = new TScroller(TRect(0, 0, 4, 4), nullptr, bar);
    TView* lone = new TView(TRect(0, 0, 1, 1));
    auto* input = new TInputLine(TRect(0, 0, 8, 1), 8);
    auto* label = new TLabel(TRect(0, 0, 4, 1), "L", input);
    auto* other = new TView(TRect(0, 0, 1, 1));
    auto* history = new THistory(TRect(0, 0, 3, 1), input, 1);
    const std::vector<TView*> all = {bar, lone, input, scroller, label, other, history};
    const auto groups = LinkedGroups(all);
    const std::vector<std::vector<TView*>> expected = {{bar, scroller}, {lone}, {input, label, history}, {other}};
    EXPECT_EQ(groups, expected);
    for (TView* v : all) TObject::destroy(v);
}

TEST_F(MergeLinksTest, NewDisposesLinkedControlsInAnyOrder)
{
    // The scroll bar lies in front of its scroller, so it goes first.
    auto* bar = new TScrollBar(TRect(20, 2, 21, 6));
    CurrentDesign->insert(new TScroller(TRect(2, 2, 20, 6), nullptr, bar));
    CurrentDesign->insert(bar);
    auto* input = new TInputLine(TRect(12, 8, 30, 9), 20);
    CurrentDesign->insert(new TLabel(TRect(2, 8, 10, 9), "~N~ame", input));
    CurrentDesign->insert(input);
    TEvent e;
    e.what = evCommand;
    e.message.command = cmNew;
    e.message.infoPtr = nullptr;
    app->handleEvent(e);
    EXPECT_TRUE(controls().empty());
}

} // namespace
