// Golden bytes of views that name other views of their group (scroll bars,
// an editor's indicator, a label's link), with references pointing both to
// views stored earlier and to views stored later.
#include "persist_fixture.h"
#include "sample.h"

#include <memory>

using namespace persist;

namespace {

// Each test builds a group whose views refer to one another and compares the bytes put writes with
// a Golden record built field by field. It then reads those expected bytes back and checks that
// each reference lands on the right loaded sub-view. Each group record holds a type number, the
// view's fields, a sub-view count, each sub-view's record in front-to-back order, and then the
// group's current view. A peer or the current view is written as its 1-based position in that
// order, so a reference can name a view whose record comes later in the stream. hex() turns a
// mismatch into readable bytes.
class PeerLinks : public PersistTest {};


} // namespace

// vbar is inserted first and so ends up last, which puts the scroller at position 2 between hbar
// at 1 and vbar at 3.
TEST_F(PeerLinks, ScrollerNamesABarStoredBeforeItAndOneStoredAfterIt)
{
    auto g = std::make_unique<TGroup>(TRect(0, 0, 40, 10));
    auto* vbar = new TScrollBar(TRect(39, 0, 40, 9));
    auto* scroller = new TScroller(TRect(0, 0, 39, 9), nullptr, nullptr);
    auto* hbar = new TScrollBar(TRect(0, 9, 39, 10));
    // Each insert goes to the front: front to back hbar, scroller, vbar.
    g->insert(vbar);
    g->insert(scroller);
    g->insert(hbar);
    scroller->hScrollBar = hbar;
    scroller->vScrollBar = vbar;
    // The limit of 80 by 30 is written in the scroller's record after its two references and two
    // zero words.
    scroller->limit = {80, 30};

    // w(6) is TGroup's type number and w(3) the count of sub-views that follow; each sub-view
    // record starts with its own number, 3 for TScrollBar and 4 for TScroller.
    Bytes expected = Golden()
                         .w(6)
                         .view(0, 0, 40, 10, 0, 0, 0x00, 0x20, 0, 0x0001, 0x0041, 0xFFFF)
                         .w(3)
                         // hbar
                         .w(3)
                         .view(0, 9, 39, 1, 0, 0, 0x0E, 0x20, 0, 0x0001, 0x0000, 0x0131)
                         .i16(0).i16(0).i16(0).i16(1).i16(1)
                         .raw({0x11, 0x10, 0xB1, 0xFE, 0xB2})
                         // scroller: hbar is sub-view 1, vbar sub-view 3
                         .w(4)
                         .view(0, 0, 39, 9, 0, 0, 0x00, 0x20, 0, 0x0001, 0x0001, 0x0331)
                         .w(1).w(3)
                         .i16(0).i16(0).i16(80).i16(30)
                         // vbar
                         .w(3)
                         .view(39, 0, 1, 9, 0, 0, 0x0D, 0x20, 0, 0x0001, 0x0000, 0x0131)
                         .i16(0).i16(0).i16(0).i16(1).i16(1)
                         .raw({0x1E, 0x1F, 0xB1, 0xFE, 0xB2})
                         // current: the scroller, the only selectable view
                         .w(2);
    EXPECT_EQ(hex(putBytes(g.get())), hex(expected));

    int status = 0;
    // The golden bytes are read back, not put's output, so the reading side is checked on its own
    // against the fixed layout.
    std::unique_ptr<TStreamable> back(getFrom(expected, &status));
    ASSERT_EQ(status, stOk);
    auto* bg = dynamic_cast<TGroup*>(back.get());
    ASSERT_NE(bg, nullptr);
    auto subs = subViews(bg);
    ASSERT_EQ(subs.size(), 3u);
    auto* bs = dynamic_cast<TScroller*>(subs[1]);
    ASSERT_NE(bs, nullptr);
    // The loaded references must point at the loaded sub-views at positions 1 and 3, not at the
    // views that were written.
    EXPECT_EQ(bs->hScrollBar, subs[0]);
    EXPECT_EQ(bs->vScrollBar, subs[2]);
    EXPECT_EQ(bg->current, bs);
}

// The editor is inserted last and so ends up at the front; every peer it names (hbar 2, vbar 3,
// indicator 4) is stored after it and can only be matched once the later records are read.
TEST_F(PeerLinks, EditorNamesItsBarsAndIndicatorStoredAfterIt)
{
    auto g = std::make_unique<TGroup>(TRect(0, 0, 40, 10));
    auto* indicator = new TIndicator(TRect(2, 9, 14, 10));
    auto* vbar = new TScrollBar(TRect(39, 0, 40, 9));
    auto* hbar = new TScrollBar(TRect(14, 9, 39, 10));
    auto* editor = new TMemo(TRect(0, 0, 39, 9), nullptr, nullptr, nullptr, 64);
    g->insert(indicator);
    g->insert(vbar);
    g->insert(hbar);
    g->insert(editor);
    editor->hScrollBar = hbar;
    editor->vScrollBar = vbar;
    editor->indicator = indicator;

    // 71 and 73 are the type numbers of TMemo and TIndicator; the memo's three references come
    // before its buffer size 64, and the group ends with current 1, the memo.
    Bytes expected = Golden()
                         .w(6)
                         .view(0, 0, 40, 10, 0, 0, 0x00, 0x20, 0, 0x0001, 0x0041, 0xFFFF)
                         .w(4)
                         .w(71)
                         .view(0, 0, 39, 9, 0, 0, 0x0C, 0x20, 0, 0x0003, 0x0001, 0x0331)
                         .w(2).w(3).w(4)
                         .w(64).b(1)
                         .w(0)
                         .w(3)
                         .view(14, 9, 25, 1, 0, 0, 0x0E, 0x20, 0, 0x0001, 0x0000, 0x0131)
                         .i16(0).i16(0).i16(0).i16(1).i16(1)
                         .raw({0x11, 0x10, 0xB1, 0xFE, 0xB2})
                         .w(3)
                         .view(39, 0, 1, 9, 0, 0, 0x0D, 0x20, 0, 0x0001, 0x0000, 0x0131)
                         .i16(0).i16(0).i16(0).i16(1).i16(1)
                         .raw({0x1E, 0x1F, 0xB1, 0xFE, 0xB2})
                         .w(73)
                         .view(2, 9, 12, 1, 0, 0, 0x0A, 0x20, 0, 0x0001, 0x0000, 0x0111)
                         .w(1);
    EXPECT_EQ(hex(putBytes(g.get())), hex(expected));

    int status = 0;
    std::unique_ptr<TStreamable> back(getFrom(expected, &status));
    ASSERT_EQ(status, stOk);
    auto* bg = dynamic_cast<TGroup*>(back.get());
    ASSERT_NE(bg, nullptr);
    auto subs = subViews(bg);
    ASSERT_EQ(subs.size(), 4u);
    auto* be = dynamic_cast<TMemo*>(subs[0]);
    ASSERT_NE(be, nullptr);
    EXPECT_EQ(be->hScrollBar, subs[1]);
    EXPECT_EQ(be->vScrollBar, subs[2]);
    EXPECT_EQ(be->indicator, subs[3]);
    // The record carries a buffer size of 64 and no text, so the size is kept and bufLen reads
    // back as 0.
    EXPECT_EQ(be->bufSize, 64u);
    EXPECT_EQ(be->bufLen, 0u);
}

TEST_F(PeerLinks, DialogWithALabelStoredBeforeTheInputLineItNames)
{
    // Front to back: button, label, input line, frame; the label names the
    // input line stored after it.
    auto d = makeSmallDialog();

    // 10, 12, 18, 11 and 2 are the type numbers of TDialog, TButton, TLabel, TInputLine and
    // TFrame; after the sub-views and current come the window's own fields, ending with the
    // frame's position 4 and the title.
    Bytes expected = Golden()
                         .w(10)
                         .view(0, 0, 30, 8, 0, 0, 0x00, 0x20, 0, 0x0009, 0x1043, 0xFFFF)
                         .w(4)
                         .w(12)
                         .view(10, 5, 10, 2, 0, 0, 0x00, 0x20, 0, 0x0001, 0x0035, 0x0311)
                         .str("O~K~").w(cmOK).b(bfDefault).b(1)
                         .w(18)
                         .view(2, 2, 7, 1, 0, 0, 0x20, 0x20, 0, 0x0001, 0x0030, 0x0311)
                         .str("~N~ame")
                         .w(3) // the input line, stored next
                         .w(11)
                         .view(10, 2, 15, 1, 0, 0, 0x00, 0x20, 0, 0x0003, 0x1005, 0x0111)
                         .i16(20).i16(0).i16(0).i16(0).i16(0)
                         .str("")
                         .w(0) // no validator
                         .w(2)
                         .view(0, 0, 30, 8, 0, 0, 0x0C, 0x20, 0, 0x0001, 0x0000, 0x0311)
                         .w(3) // current: the input line
                         .b(wfMove | wfClose)
                         .i16(0).i16(0).i16(30).i16(8)
                         .i16(0)
                         .i16(dpGrayDialog)
                         .w(4) // the frame
                         .str("Hi");
    EXPECT_EQ(hex(putBytes(d.get())), hex(expected));

    int status = 0;
    std::unique_ptr<TStreamable> back(getFrom(expected, &status));
    ASSERT_EQ(status, stOk);
    auto* bd = dynamic_cast<TDialog*>(back.get());
    ASSERT_NE(bd, nullptr);
    auto subs = subViews(bd);
    ASSERT_EQ(subs.size(), 4u);
    auto* bl = dynamic_cast<TLabel*>(subs[1]);
    auto* bi = dynamic_cast<TInputLine*>(subs[2]);
    ASSERT_NE(bl, nullptr);
    ASSERT_NE(bi, nullptr);
    // The label's link is written as 3 before the input line's record appears, yet it must resolve
    // to the loaded input line.
    EXPECT_EQ(bl->link, bi);
    EXPECT_EQ(bd->current, bi);
    // The frame is found from the window's reference word just before the title, which names
    // position 4.
    EXPECT_EQ(bd->frame, subs[3]);
    EXPECT_EQ(bd->title, "Hi");
}
