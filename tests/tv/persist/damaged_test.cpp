// Damaged streams: cut at every offset, wrong type numbers, absurd counts and
// string lengths. Reading ends with a status and no object (or, where the
// damage is harmless, a usable object); nothing crashes or leaks.
#include "persist_fixture.h"
#include "sample.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

using namespace persist;

namespace {

// Damaged has no state of its own and only names the PersistTest fixture for these tests.
class Damaged : public PersistTest {};

// The small dialog's put() bytes are what the offsets in namespace small point into. Each test
// starts from a fresh copy.
Bytes smallDialogBytes()
{
    auto d = makeSmallDialog();
    return putBytes(d.get());
}

// Writes a 16-bit word low byte first. at() throws on an offset past the end, so a wrong offset
// fails the test instead of writing out of bounds.
void putWord(Bytes& b, size_t at, unsigned v)
{
    b.at(at) = static_cast<uchar>(v & 0xFF);
    b.at(at + 1) = static_cast<uchar>(v >> 8);
}

// One damaging edit of the small dialog's bytes and the status that reading must end with.
struct Patch {
    const char* name;
    std::function<void(Bytes&)> apply;
    int status;      // the status reading must end with
    int errorInfo;   // checked for stGetError only
};

// Lets gtest print a case by its name, because the std::function member cannot be printed.
void PrintTo(const Patch& p, std::ostream* os) { *os << p.name; }

class DamagedDialog : public PersistTest, public ::testing::WithParamInterface<Patch> {};

std::vector<Patch> patches()
{
    using namespace small;
    // Unknown type numbers must end in stGetError with the number kept in errorInfo. A registered
    // type in the wrong place, such as 50 where a subview is read, must end in stReadError. A
    // count of 0xFFFF, or a length byte of 0xFF, asks for more data than the stream holds, which
    // also gives stReadError.
    return {
        {"UnregisteredRootType", [](Bytes& b) { putWord(b, 0, 999); }, stGetError, 999},
        {"UnregisteredSubViewType", [](Bytes& b) { putWord(b, buttonType, 4321); }, stGetError, 4321},
        {"MenuBarTypeIsNotRegistered", [](Bytes& b) { putWord(b, labelType, 40); }, stGetError, 40},
        {"CollectionWhereAViewBelongs", [](Bytes& b) { putWord(b, buttonType, 50); }, stReadError, 0},
        {"ViewWhereAValidatorBelongs",
         [](Bytes& b) {
             // A static text read from the frame's bytes, then refused.
             putWord(b, validatorType, 17);
         },
         stReadError, 0},
        {"UnregisteredValidatorType", [](Bytes& b) { putWord(b, validatorType, 86); }, stGetError, 86},
        {"SubViewCountFarTooLarge", [](Bytes& b) { putWord(b, dialogCount, 0xFFFF); }, stReadError, 0},
        {"LabelTextLongerThanTheStream", [](Bytes& b) { b.at(labelText) = 0xFF; }, stReadError, 0},
        {"TitleLongerThanTheStream", [](Bytes& b) { b.at(title) = 0xFF; }, stReadError, 0},
    };
}

} // namespace

// This checks the offsets against real bytes, so that each patch edits the field it names.
TEST_F(Damaged, SmallDialogOffsetsAreWhereTheLayoutPutsThem)
{
    using namespace small;
    Bytes b = smallDialogBytes();
    // The title is last: its length byte 2 and its two characters end the record.
    ASSERT_EQ(b.size(), title + 3);
    // These are the low bytes of the subviews' type numbers, which match the golden records: 12
    // for a button, 18 for a label and 11 for an input line.
    EXPECT_EQ(b[buttonType], 12);
    EXPECT_EQ(b[labelType], 18);
    EXPECT_EQ(b[labelLink], 3);
    EXPECT_EQ(b[inputType], 11);
    EXPECT_EQ(b[validatorType], 0);
    EXPECT_EQ(b[frameType], 2);
    EXPECT_EQ(b[current], 3);
    EXPECT_EQ(b[title], 2);
}

TEST_P(DamagedDialog, ReadingEndsWithTheStatusAndNoObject)
{
    const Patch& p = GetParam();
    Bytes b = smallDialogBytes();
    p.apply(b);
    TMemoryStream s(b);
    TStreamable* obj = s.get();
    EXPECT_EQ(obj, nullptr);
    // The object is deleted anyway, so that a reader that wrongly returns an object does not also
    // leak it.
    delete obj;
    EXPECT_EQ(s.status, p.status);
    // errorInfo carries the unknown type number only for stGetError, so the other statuses leave
    // it unchecked.
    if (p.status == stGetError) {
        EXPECT_EQ(s.errorInfo, p.errorInfo);
    }
}

INSTANTIATE_TEST_SUITE_P(Patches, DamagedDialog, ::testing::ValuesIn(patches()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Damaged, EveryControlDialogCutAtEveryOffset)
{
    Bytes full = sampleDialogBytes();
    // The dialog must be long enough that the cuts reach into every kind of record in it.
    ASSERT_GT(full.size(), 500u);
    // Every prefix shorter than the full stream, including the empty one at n = 0, must end in
    // stReadError and no object.
    for (size_t n = 0; n < full.size(); ++n) {
        TMemoryStream s(full.data(), n);
        TStreamable* obj = s.get();
        EXPECT_EQ(obj, nullptr) << "cut at " << n;
        delete obj;
        EXPECT_EQ(s.status, stReadError) << "cut at " << n;
    }
    // The whole stream reads.
    int status = 0;
    std::unique_ptr<TStreamable> all(getFrom(full, &status));
    EXPECT_EQ(status, stOk);
    EXPECT_NE(all, nullptr);
}

// Peer index 99 is beyond the dialog's subviews. Reading must still succeed, with the label's link
// left null instead of failing the whole dialog.
TEST_F(Damaged, PeerReferenceOutOfRangeGivesNoLink)
{
    Bytes b = smallDialogBytes();
    putWord(b, small::labelLink, 99);
    int status = 0;
    std::unique_ptr<TStreamable> obj(getFrom(b, &status));
    ASSERT_EQ(status, stOk);
    auto* d = dynamic_cast<TDialog*>(obj.get());
    ASSERT_NE(d, nullptr);
    bool sawLabel = false;
    d->forEach([&](TView* v) {
        if (auto* l = dynamic_cast<TLabel*>(v)) {
            sawLabel = true;
            EXPECT_EQ(l->link, nullptr);
        }
    });
    EXPECT_TRUE(sawLabel);
}

namespace {

// A standalone record with a field changed, read back.
struct FieldCase {
    const char* name;
    std::function<TView*()> make;
    size_t offset;  // of the field, counted from the start of the put() bytes
    Bytes value;    // the bytes written there (they may run past the record)
    int status;
    std::function<void(TStreamable*)> check; // for records that still read
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class DamagedField : public PersistTest, public ::testing::WithParamInterface<FieldCase> {};

// Three items make the string count 3, so the count patches below have a real value to contradict.
TCluster* threeBoxes()
{
    return new TCheckBoxes(TRect(0, 0, 10, 3), new TSItem("a", new TSItem("b", new TSItem("c", nullptr))));
}

// The memo is filled with insertText, so its text length and buffer size can differ.
TMemo* memoOf(const char* text, uint bufSize)
{
    auto* m = new TMemo(TRect(0, 0, 20, 4), nullptr, nullptr, nullptr, bufSize);
    m->insertText(text, static_cast<uint>(std::strlen(text)), false);
    return m;
}

// Offsets: 2 bytes of type number and 22 of TView come first.
constexpr size_t rec = 24;

std::vector<FieldCase> fieldCases()
{
    // For the check boxes, value (4 bytes), sel (2) and the mask (4) make Count sit at rec + 10
    // and the first item's length byte at rec + 16. The count cases give 0x7FFF strings, a count
    // of -1, and a count of 5 over a limit of 3. For the memo, the peer words take 6 bytes, so
    // BufSize is at rec + 6 and BufLen at rec + 9. A BufLen of 17 exceeds a 16-byte buffer, and 80
    // exceeds the 3 bytes of text.
    return {
        // Check boxes: value 4, sel 2, mask 4, then Count, Limit, Delta.
        {"ClusterStringCountBeyondTheData", threeBoxes, rec + 10, {0xFF, 0x7F, 0xFF, 0x7F}, stReadError, nullptr},
        {"ClusterStringCountNegative", threeBoxes, rec + 10, {0xFF, 0xFF}, stReadError, nullptr},
        {"ClusterStringCountAboveLimit", threeBoxes, rec + 10, {0x05, 0x00, 0x03, 0x00}, stReadError, nullptr},
        {"ClusterItemLongerThanTheStream", threeBoxes, rec + 16, {0xFF}, stReadError, nullptr},
        // Memo: 3 peer words, BufSize, CanUndo, BufLen, text.
        {"MemoTextLongerThanItsBuffer", [] { return memoOf("abc", 16); }, rec + 9, {0x11, 0x00}, stReadError,
         nullptr},
        {"MemoTextLongerThanTheStream",
         [] { return memoOf("abc", 100); }, rec + 9, {0x50, 0x00}, stReadError, nullptr},
        {"MemoOfHugeBufferAndTextCut",
         [] { return memoOf("abc", 100); }, rec + 6, {0xFF, 0xFF, 0x01, 0xFF, 0xFF}, stReadError, nullptr},
        // List box: 2 peer words, NumCols, TopItem, Focused, Range, then the list.
        // An empty TCollection (type 50) as the list.
        {"ListBoxListIsNotAStringCollection", [] { return new TListBox(TRect(0, 0, 10, 4), 1, nullptr); }, rec + 12, {0x50, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, stReadError, nullptr},
        {"ListViewerWithoutColumns",
         [] { return new TListViewer(TRect(0, 0, 10, 4), 1, nullptr, nullptr); }, rec + 4, {0x00, 0x00}, stOk,
         [](TStreamable* p) { EXPECT_EQ(dynamic_cast<TListViewer*>(p)->numCols, 1); }},
        // Input line: MaxLen, CurPos, FirstPos, SelStart, SelEnd, then the text.
        {"InputLineTextLongerThanMaxLen",
         [] {
             // The stored text is 8 characters, so the patched MaxLen of 3 is below it.
             auto* l = new TInputLine(TRect(0, 0, 10, 1), 8);
             l->data = "abcdefgh";
             return l;
         },
         rec, {0x03, 0x00, 0x50, 0x00, 0x70, 0x00, 0x02, 0x00, 0xF0, 0x00}, stOk,
         [](TStreamable* p) {
             auto* l = dynamic_cast<TInputLine*>(p);
             EXPECT_EQ(l->maxLen, 3);
             EXPECT_EQ(l->data, "abc");
             EXPECT_EQ(l->curPos, 3);
             EXPECT_EQ(l->firstPos, 3);
             EXPECT_EQ(l->selStart, 2);
             EXPECT_EQ(l->selEnd, 3);
         }},
        {"InputLineMaxLenNegative",
         [] { return new TInputLine(TRect(0, 0, 10, 1), 8); }, rec, {0xFF, 0xFF}, stOk,
         [](TStreamable* p) { EXPECT_EQ(dynamic_cast<TInputLine*>(p)->maxLen, 0); }},
    };
}

} // namespace

TEST_P(DamagedField, ReadEndsWithTheStatus)
{
    const FieldCase& c = GetParam();
    // ViewPtr holds the made view for the whole test.
    ViewPtr<TView> v(c.make());
    Bytes b = putBytes(v.get());
    ASSERT_LE(c.offset, b.size());
    // The record grows when the new bytes run past its end. The added bytes are zero before the
    // copy.
    b.resize(std::max(b.size(), c.offset + c.value.size()));
    std::copy(c.value.begin(), c.value.end(), b.begin() + static_cast<long>(c.offset));
    int status = 0;
    std::unique_ptr<TStreamable> obj(getFrom(b, &status));
    EXPECT_EQ(status, c.status);
    // A failed read must give no object, and a successful one must pass the case's own checks.
    if (c.status != stOk) {
        EXPECT_EQ(obj, nullptr);
    } else {
        ASSERT_NE(obj, nullptr);
        c.check(obj.get());
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, DamagedField, ::testing::ValuesIn(fieldCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Damaged, InputLineOfVersion10LeavesTheFollowingBytesUnread)
{
    // The same record read with and without ofVersion20: only the newer one
    // takes the word after the text as its validator.
    auto line = std::make_unique<TInputLine>(TRect(0, 0, 10, 1), 8);
    line->options &= ~ofVersion20;
    Bytes b = putBytes(line.get());
    size_t recordEnd = b.size();
    Golden tail;
    // The tail is type word 81, followed by more bytes. A reader that takes it as a validator
    // consumes the whole tail.
    tail.w(81).w(0);
    for (int i = 0; i < 32; ++i) tail.b(0xFF);
    b.insert(b.end(), tail.bytes().begin(), tail.bytes().end());

    TMemoryStream s(b);
    std::unique_ptr<TStreamable> old(s.get());
    ASSERT_EQ(s.status, stOk);
    // The older reader stops at the end of the text, so the tail stays unread and the line has no
    // validator.
    EXPECT_EQ(s.getPos(), static_cast<long>(recordEnd));
    EXPECT_EQ(dynamic_cast<TInputLine*>(old.get())->getValidator(), nullptr);

    // Setting the flag in the already written bytes leaves every other field the same.
    b[rec - 3] |= ofVersion20 >> 8; // the high byte of Options
    TMemoryStream s2(b);
    std::unique_ptr<TStreamable> newer(s2.get());
    ASSERT_EQ(s2.status, stOk);
    // The newer reader consumes the tail to the last byte and builds a TFilterValidator from type
    // 81.
    EXPECT_EQ(s2.getPos(), s2.getSize());
    auto* v = dynamic_cast<TInputLine*>(newer.get())->getValidator();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(typeid(*v), typeid(TFilterValidator));
}

TEST_F(Damaged, ClusterOfVersion10HasAWordValueAndEveryItemEnabled)
{
    // Options 0x0035 lack the 0x1000 bit that the version-2 check boxes record carries. The value
    // is therefore read as the single word 0xFFFF and no mask follows sel.
    Bytes b = Golden()
                  .w(15)
                  .view(0, 0, 10, 2, 2, 0, 0, 0x20, 0, 0x0003, 0x0035, 0x0111)
                  .w(0xFFFF).i16(1)
                  .i16(2).i16(2).i16(0).str("x").str("y").b(0);
    int status = 0;
    long end = 0;
    std::unique_ptr<TStreamable> obj(getFrom(b, &status, &end));
    ASSERT_EQ(status, stOk);
    // The reader must stop exactly at the record's end, after the string collection's trailing
    // byte.
    EXPECT_EQ(end, static_cast<long>(b.size()));
    auto* c = dynamic_cast<TCheckBoxes*>(obj.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->value, 0xFFFFu);
    EXPECT_EQ(c->sel, 1);
    // With no mask stored, every item is enabled.
    EXPECT_EQ(c->enableMask, 0xFFFFFFFFu);
    EXPECT_EQ(c->itemText(1), "y");
}
