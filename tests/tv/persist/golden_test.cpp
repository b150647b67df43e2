// Golden bytes of one record of each standard control, laid out field by
// field from the record layouts, and the objects read back from them.
#include "persist_fixture.h"

#include <functional>
#include <memory>
#include <typeinfo>

using namespace persist;

namespace {

// One standard control, the exact bytes its put() must write, and whether writing the reloaded
// object must give those bytes again.
struct GoldenCase {
    const char* name;
    std::function<TView*()> make;
    Bytes expected;
    // False when loading changes what the record describes (a memo read from
    // a stream starts with the cursor at the top of its text).
    bool sameAfterReload = true;
};

// Lets gtest print a case by its name, because the std::function member cannot be printed.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

// The strings of a cluster, for building clusters in one expression.
TSItem* items(std::initializer_list<const char*> texts)
{
    // tail always points at the link the next item goes into, so the items keep their given order.
    // An empty list returns nullptr.
    TSItem* head = nullptr;
    TSItem** tail = &head;
    for (const char* t : texts) {
        *tail = new TSItem(t, nullptr);
        // tail moves to the new item's next, which is null until the next item is added.
        tail = &(*tail)->next;
    }
    return head;
}

// In view() the size is the rect's extent, not its corner: TRect(2, 3, 3, 13) gives 1 by 10.
// Fields built with nullptr peers are written as word 0. Comparing the input lines, the 0x1000 bit
// in Options is what adds the validator field: 80 with its options and picture follow "abc" only
// there. The list box's list is sorted, so "b" and "a" are stored as "a", "b" with a range of 2.
std::vector<GoldenCase> goldenCases()
{
    return {
        {"ScrollBar",
         [] {
             auto* v = new TScrollBar(TRect(2, 3, 3, 13));
             v->helpCtx = 0x1234;
             v->value = 5;
             v->minVal = -2;
             v->maxVal = 300;
             v->pgStep = 9;
             v->arStep = 1;
             return v;
         },
         Golden()
             .w(3)
             .view(2, 3, 1, 10, 0, 0, 0x0D, 0x20, 0x1234, 0x0001, 0x0000, 0x0131)
             .i16(5).i16(-2).i16(300).i16(9).i16(1)
             .raw({0x1E, 0x1F, 0xB1, 0xFE, 0xB2})},
        {"Scroller",
         [] {
             auto* v = new TScroller(TRect(0, 0, 20, 5), nullptr, nullptr);
             v->delta = {3, 4};
             v->limit = {100, 50};
             return v;
         },
         Golden()
             .w(4)
             .view(0, 0, 20, 5, 0, 0, 0x00, 0x20, 0, 0x0001, 0x0001, 0x0331)
             .w(0).w(0)
             .i16(3).i16(4).i16(100).i16(50)},
        {"ListViewer",
         [] {
             auto* v = new TListViewer(TRect(1, 1, 21, 6), 2, nullptr, nullptr);
             v->topItem = 2;
             v->focused = 4;
             v->range = 7;
             return v;
         },
         Golden()
             .w(5)
             .view(1, 1, 20, 5, 0, 0, 0x00, 0x20, 0, 0x0001, 0x0005, 0x0331)
             .w(0).w(0)
             .i16(2).i16(2).i16(4).i16(7)},
        {"InputLineWithValidator",
         [] {
             auto* v = new TInputLine(TRect(3, 2, 23, 3), 30, new TPXPictureValidator("###", false));
             v->data = "abc";
             v->curPos = 3;
             v->selStart = 1;
             v->selEnd = 2;
             return v;
         },
         Golden()
             .w(11)
             .view(3, 2, 20, 1, 0, 0, 0x00, 0x20, 0, 0x0003, 0x1005, 0x0111)
             .i16(30).i16(3).i16(0).i16(1).i16(2)
             .str("abc")
             .w(80).w(0x0000).str("###")},
        {"InputLineOfVersion10HasNoValidatorField",
         [] {
             auto* v = new TInputLine(TRect(0, 0, 10, 1), 8);
             v->options &= ~ofVersion20;
             v->data = "x";
             return v;
         },
         Golden()
             .w(11)
             .view(0, 0, 10, 1, 0, 0, 0x00, 0x20, 0, 0x0003, 0x0005, 0x0111)
             .i16(8).i16(0).i16(0).i16(0).i16(0)
             .str("x")},
        {"Button",
         [] {
             return new TButton(TRect(1, 1, 11, 3), "~O~K", cmOK, bfDefault);
         },
         Golden()
             .w(12)
             .view(1, 1, 10, 2, 0, 0, 0x00, 0x20, 0, 0x0001, 0x0035, 0x0311)
             .str("~O~K").w(cmOK).b(bfDefault).b(1)},
        {"CheckBoxes",
         [] {
             auto* v = new TCheckBoxes(TRect(1, 1, 21, 3), items({"~O~ne", "Two"}));
             v->value = 5;
             v->sel = 1;
             v->enableMask = 0xFFFFFFFD;
             return v;
         },
         Golden()
             .w(15)
             .view(1, 1, 20, 2, 2, 0, 0x00, 0x20, 0, 0x0003, 0x1035, 0x0111)
             .l(5).i16(1).l(0xFFFFFFFD)
             .i16(2).i16(2).i16(0).str("~O~ne").str("Two").b(0)},
        {"RadioButtonsOfVersion10",
         [] {
             auto* v = new TRadioButtons(TRect(0, 0, 12, 3), items({"A", "B", "C"}));
             v->options &= ~ofVersion20;
             v->value = 2;
             v->sel = 2;
             return v;
         },
         Golden()
             .w(14)
             .view(0, 0, 12, 3, 2, 0, 0x00, 0x20, 0, 0x0003, 0x0035, 0x0111)
             .w(2).i16(2)
             .i16(3).i16(3).i16(0).str("A").str("B").str("C").b(0)},
        {"MultiCheckBoxes",
         [] {
             auto* v = new TMultiCheckBoxes(TRect(0, 0, 12, 1), items({"M"}), 3, cfTwoBits, " +*");
             v->value = 0x02;
             return v;
         },
         Golden()
             .w(27)
             .view(0, 0, 12, 1, 2, 0, 0x00, 0x20, 0, 0x0003, 0x1035, 0x0111)
             .l(2).i16(0).l(0xFFFFFFFF)
             .i16(1).i16(1).i16(0).str("M").b(0)
             .b(3).w(0x0203).str(" +*")},
        {"ListBox",
         [] {
             auto* v = new TListBox(TRect(0, 0, 10, 4), 1, nullptr);
             auto* list = new TStringCollection(2, 1);
             list->insert(TStringCollection::newStr("b"));
             list->insert(TStringCollection::newStr("a"));
             v->newList(list);
             return v;
         },
         Golden()
             .w(16)
             .view(0, 0, 10, 4, 0, 0, 0x00, 0x20, 0, 0x0001, 0x0005, 0x0331)
             .w(0).w(0)
             .i16(1).i16(0).i16(0).i16(2)
             .w(51).i16(2).i16(2).i16(1).str("a").str("b").b(0)},
        {"StaticText",
         [] {
             return new TStaticText(TRect(1, 1, 11, 2), "Hi");
         },
         Golden()
             .w(17)
             .view(1, 1, 10, 1, 0, 0, 0x20, 0x20, 0, 0x0001, 0x0000, 0x0111)
             .str("Hi")},
        {"LabelWithoutLink",
         [] {
             return new TLabel(TRect(1, 1, 8, 2), "~N~ame", nullptr);
         },
         Golden()
             .w(18)
             .view(1, 1, 7, 1, 0, 0, 0x20, 0x20, 0, 0x0001, 0x0030, 0x0311)
             .str("~N~ame").w(0)},
        {"HistoryWithoutLink",
         [] {
             return new THistory(TRect(20, 1, 23, 2), nullptr, 0x0107);
         },
         Golden()
             .w(19)
             .view(20, 1, 3, 1, 0, 0, 0x00, 0x20, 0, 0x0001, 0x0020, 0x0311)
             .w(0).w(0x0107)},
        {"ParamText",
         [] {
             return new TParamText(TRect(0, 0, 20, 1), "%d of %d", 2);
         },
         Golden()
             .w(20)
             .view(0, 0, 20, 1, 0, 0, 0x20, 0x20, 0, 0x0001, 0x0000, 0x0111)
             .str("%d of %d").i16(2)},
        {"Editor",
         [] {
             return new TEditor(TRect(0, 0, 30, 8), nullptr, nullptr, nullptr, 1000);
         },
         Golden()
             .w(70)
             .view(0, 0, 30, 8, 0, 0, 0x0C, 0x20, 0, 0x0003, 0x0001, 0x0331)
             .w(0).w(0).w(0)
             .w(1000).b(1)},
        {"MemoWithTheGapInsideTheText",
         [] {
             auto* v = new TMemo(TRect(0, 0, 30, 8), nullptr, nullptr, nullptr, 100);
             v->insertText("ab\r\ncd", 6, false);
             v->setCurPtr(2, 0);
             return v;
         },
         Golden()
             .w(71)
             .view(0, 0, 30, 8, 2, 0, 0x0C, 0x20, 0, 0x0003, 0x0001, 0x0331)
             .w(0).w(0).w(0)
             .w(100).b(1)
             .w(6).chars("ab\r\ncd"),
         false},
        {"Indicator",
         [] {
             return new TIndicator(TRect(2, 0, 14, 1));
         },
         Golden()
             .w(73)
             .view(2, 0, 12, 1, 0, 0, 0x0A, 0x20, 0, 0x0001, 0x0000, 0x0111)},
    };
}

class RecordGolden : public PersistTest, public ::testing::WithParamInterface<GoldenCase> {};

} // namespace

TEST_P(RecordGolden, StoreWritesTheLayoutAndLoadReadsItBack)
{
    const GoldenCase& c = GetParam();
    std::unique_ptr<TView> v(c.make());
    // The list given to a list box is remembered, because the box does not free it and the test
    // must.
    TListBox* box = dynamic_cast<TListBox*>(v.get());
    TCollection* givenList = box ? box->list() : nullptr;

    Bytes written = putBytes(v.get());
    // Comparing hex strings shows a readable difference when the layout is wrong.
    EXPECT_EQ(hex(written), hex(c.expected));

    int status = 0;
    long end = 0;
    // Reading starts from the expected bytes rather than the written ones, so the reader is
    // checked even when writing is wrong.
    std::unique_ptr<TStreamable> back(getFrom(c.expected, &status, &end));
    EXPECT_EQ(status, stOk);
    EXPECT_EQ(end, static_cast<long>(c.expected.size())) << "the reader must take exactly the record";
    ASSERT_NE(back, nullptr);
    // The reader must build the same dynamic type that was written.
    EXPECT_EQ(typeid(*back), typeid(*v));
    // Reading and writing again gives the same bytes.
    if (c.sameAfterReload) {
        EXPECT_EQ(hex(putBytes(back.get())), hex(c.expected));
    }

    // A list box owns only a list it read itself.
    v.reset();
    if (givenList) TObject::destroy(givenList);
}

INSTANTIATE_TEST_SUITE_P(Controls, RecordGolden, ::testing::ValuesIn(goldenCases()),
                         [](const auto& info) { return std::string(info.param.name); });
