// Sizes read from a stream are brought within the limits drawing relies on:
// no view is negative, wider or taller than a draw buffer, and a window's
// frame covers the window.
#include "persist_fixture.h"

#include <memory>

using namespace persist;

namespace {

// Each test writes a view or window whose size or frame is out of range, reads it back through a
// memory stream, and checks that the loaded values were brought into range. roundTrip puts obj,
// gets it back cast to T and expects stOk. It hands the result to a unique_ptr whose deleter calls
// TObject::destroy. A failed cast gives an empty pointer, which the tests reject with ASSERT_TRUE.
// The window tests expect a 60 by 18 window to come back with its frame at 0,0 to 60,18, whatever
// frame bounds were stored and even when the stored frame reference names no sub-view.
class LoadLimits : public PersistTest {
protected:
    template <class T>
    std::unique_ptr<T, void (*)(T*)> roundTrip(const TStreamable* obj)
    {
        int status = -1;
        auto* p = dynamic_cast<T*>(getFrom(putBytes(obj), &status));
        EXPECT_EQ(status, stOk);
        return {p, [](T* t) { TObject::destroy(t); }};
    }
};

struct SizeCase {
    const char* name;
    TPoint stored, read;
};

// Lets gtest print a case by its name rather than by its raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class LoadedViewSize : public LoadLimits, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(LoadedViewSize, IsWithinTheDrawBuffer)
{
    TView v(TRect(0, 0, 1, 1));
    v.size = GetParam().stored;
    auto read = roundTrip<TView>(&v);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size, GetParam().read);
}

// The last lambda names each instantiation after its case, so a failure reads as
// IsWithinTheDrawBuffer/Huge; in Huge both axes are clamped to maxViewWidth, so height is held by
// the same constant as width.
INSTANTIATE_TEST_SUITE_P(Views, LoadedViewSize,
                         ::testing::Values(SizeCase{"Ordinary", {60, 18}, {60, 18}},
                                           SizeCase{"Negative", {-3, -1}, {0, 0}},
                                           SizeCase{"WiderThanABuffer", {400, 18}, {maxViewWidth, 18}},
                                           SizeCase{"Huge", {18558, 4316}, {maxViewWidth, maxViewWidth}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadLimits, ASubViewIsNoWiderThanADrawBuffer)
{
    TWindow w(TRect(0, 0, 60, 18), "W", wnNoNumber);
    auto* bar = new TScrollBar(TRect(20, 11, 21, 16));
    bar->size = {769, 5};
    w.insert(bar);
    auto read = roundTrip<TWindow>(&w);
    ASSERT_TRUE(read);
    const auto views = subViews(read.get());
    // The bar comes first in front-to-back order; only its width 769 is clamped, while its origin
    // and height 5 are kept.
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->origin, TPoint(20, 11));
    EXPECT_EQ(views[0]->size, TPoint(maxViewWidth, 5));
}

TEST_F(LoadLimits, AWindowsFrameCoversTheWindow)
{
    // Two stored frames start left of or above the window and overrun it, and one lies inside it;
    // each must read back as the window's full extent.
    for (TRect frame : {TRect(-256, 0, 144, 18), TRect(-256, -257, 18302, 4059), TRect(3, 3, 10, 10)}) {
        TWindow w(TRect(10, 2, 70, 20), "W", wnNoNumber);
        w.frame->origin = frame.a;
        w.frame->size = frame.b - frame.a;
        auto read = roundTrip<TWindow>(&w);
        ASSERT_TRUE(read);
        ASSERT_TRUE(read->frame);
        EXPECT_EQ(read->frame->getBounds(), TRect(0, 0, 60, 18));
    }
}

TEST_F(LoadLimits, AWindowWhoseFrameReferenceIsDamagedStillHasItsFrame)
{
    TWindow w(TRect(10, 2, 70, 20), "W", wnNoNumber);
    w.frame->origin = {-256, -257};
    Bytes b = putBytes(&w);
    // The frame reference is the word before the title: make it point nowhere.
    const size_t ref = b.size() - 1 - w.title.size() - 2;
    // 1 refers to the first sub-view in front-to-back order; 9 refers to none.
    ASSERT_EQ(b[ref], 1);
    b[ref] = 9;
    int status = -1;
    auto* read = dynamic_cast<TWindow*>(getFrom(b, &status));
    ASSERT_TRUE(read);
    EXPECT_EQ(status, stOk);
    ASSERT_TRUE(read->frame);
    EXPECT_EQ(read->frame->getBounds(), TRect(0, 0, 60, 18));
    // getFrom passes ownership to the caller, so the window is destroyed here by hand.
    TObject::destroy(read);
}

} // namespace
