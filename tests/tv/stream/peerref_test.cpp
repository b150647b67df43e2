// Peer references between the sub-views of a group, written as 1-based
// positions and resolved after the whole group has been read.
#include <gtest/gtest.h>

#include "testtypes.h"
#include "tv/stream/memstream.h"

using namespace testtypes;

namespace {

class PeerRefs : public ::testing::Test {
protected:
    void SetUp() override { registerTestTypes(); }
};

} // namespace

TEST_F(PeerRefs, ReferenceToALaterViewIsWrittenAsItsPositionAndResolvedOnRead)
{
    // A label stored before the record it names.
    TGroupish g;
    auto* label = new TLinkish;
    label->text = "L";
    auto* target = new TRecord(5, "");
    label->link = target;
    // The label comes first and names the record at 1-based position 2, a view not yet read when
    // the label is loaded.
    g.subs = {label, target};

    TMemoryStream s;
    // Group 1002 = 0xEA, 0x03 with a count word of 2; the link writes 1003, "L" as length 1 plus
    // 'L', then peer word 2; the record writes 1001, value word 5 and an empty string as length 0.
    s.put(&g);
    // group 1002, count 2; link 1003 "L" peer 2; record 1001 value 5 "".
    EXPECT_EQ(s.bytes(), bytes({0xEA, 0x03, 0x02, 0x00, 0xEB, 0x03, 0x01, 'L', 0x02, 0x00, 0xE9, 0x03, 0x05,
                                0x00, 0x00}));

    s.seek(0);
    TStreamable* p = s.get();
    auto* back = dynamic_cast<TGroupish*>(p);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->subs.size(), 2u);
    auto* backLabel = dynamic_cast<TLinkish*>(back->subs[0]);
    ASSERT_NE(backLabel, nullptr);
    // assigned shows the deferred resolution ran once the whole group had been read.
    EXPECT_TRUE(backLabel->assigned);
    // The position was resolved against the group as read back, not against the original objects.
    EXPECT_EQ(backLabel->link, back->subs[1]);
    delete p;
}

TEST_F(PeerRefs, NullAndForeignReferencesAreWrittenAsZero)
{
    TGroupish g;
    TRecord outsider(1, "");
    auto* a = new TLinkish;
    auto* b = new TLinkish;
    // outsider is not a sub-view of g, so no position in g can name it.
    b->link = &outsider;
    g.subs = {a, b};

    TMemoryStream s;
    s.put(&g);
    // a has a null link and b has a foreign one; each is written as 1003, an empty text (0x00) and
    // peer word 0.
    EXPECT_EQ(s.bytes(), bytes({0xEA, 0x03, 0x02, 0x00, 0xEB, 0x03, 0x00, 0x00, 0x00, 0xEB, 0x03, 0x00, 0x00, 0x00}));
}

TEST_F(PeerRefs, IndexBeyondTheGroupResolvesToNull)
{
    // A group of one link whose reference is position 9.
    TMemoryStream s(bytes({0xEA, 0x03, 0x01, 0x00, 0xEB, 0x03, 0x00, 0x09, 0x00}));
    // The count is 1 but the link names position 9.
    TStreamable* p = s.get();
    auto* g = dynamic_cast<TGroupish*>(p);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->subs.size(), 1u);
    auto* l = static_cast<TLinkish*>(g->subs[0]);
    EXPECT_TRUE(l->assigned);
    // Resolution still runs and marks the link assigned, but a position past the count gives null.
    EXPECT_EQ(l->link, nullptr);
    delete p;
}

TEST_F(PeerRefs, ReferencesResolveInTheirOwnGroup)
{
    // Inner group: [record, link -> 1]; outer group: [link -> 2, inner].
    auto* inner = new TGroupish;
    auto* innerRecord = new TRecord(1, "in");
    auto* innerLink = new TLinkish;
    // innerLink names position 1 of inner.
    innerLink->link = innerRecord;
    inner->subs = {innerRecord, innerLink};
    TGroupish outer;
    auto* outerLink = new TLinkish;
    // outerLink names position 2 of outer, which is the inner group itself.
    outerLink->link = inner;
    outer.subs = {outerLink, inner};

    TMemoryStream s;
    s.put(&outer);
    s.seek(0);
    TStreamable* p = s.get();
    auto* back = dynamic_cast<TGroupish*>(p);
    ASSERT_NE(back, nullptr);
    auto* backInner = dynamic_cast<TGroupish*>(back->subs.at(1));
    ASSERT_NE(backInner, nullptr);
    // Both groups use the same small positions, yet each link resolves against the group that
    // holds it.
    EXPECT_EQ(static_cast<TLinkish*>(back->subs[0])->link, backInner);
    EXPECT_EQ(static_cast<TLinkish*>(backInner->subs.at(1))->link, backInner->subs[0]);
    delete p;
}

TEST_F(PeerRefs, WithoutOwnerReferencesAreNull)
{
    TRecord r(1, "");
    TLinkish l;
    l.link = &r;
    TMemoryStream s;
    // Stored with no owning group there is no position to write, so the peer word is 0.
    s.put(&l);
    EXPECT_EQ(s.bytes(), bytes({0xEB, 0x03, 0x00, 0x00, 0x00}));

    // A nonzero peer (3) read without an owning group also resolves to null.
    TMemoryStream in(bytes({0xEB, 0x03, 0x00, 0x03, 0x00}));
    TStreamable* p = in.get();
    auto* back = dynamic_cast<TLinkish*>(p);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->assigned);
    EXPECT_EQ(back->link, nullptr);
    delete p;
}

TEST_F(PeerRefs, ErrorInsideAGroupDropsPendingReferences)
{
    // link -> 2 recorded, then the second sub-view has an unknown type number.
    TMemoryStream s(bytes({0xEA, 0x03, 0x02, 0x00, 0xEB, 0x03, 0x00, 0x02, 0x00, 0x77, 0x77}));
    EXPECT_EQ(s.get(), nullptr);
    EXPECT_EQ(s.status, stGetError);
    EXPECT_EQ(s.errorInfo, 0x7777);
    // After the failure the group is no longer the current owner, so the pending reference is
    // dropped rather than left behind.
    EXPECT_EQ(s.currentOwner(), nullptr) << "the group popped itself";
}
