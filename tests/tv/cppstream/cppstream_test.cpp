// The C++ object stream: golden bytes of small objects worked out from the
// layouts, peers written in place and referred to by id, and reading back.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "cppbytes.h"
#include "runtime/coloredtext.h"
#include "runtime/inputlong.h"
#include "runtime/registercpp.h"
#include "support/hexbytes.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/inputline.h"
#include "tv/controls/label.h"
#include "tv/controls/sitem.h"
#include "tv/controls/statictext.h"
#include "tv/cppstream/registercpp.h"
#include "tv/stream/cppstream.h"
#include "tv/stream/memstream.h"
#include "tv/stream/streamable.h"
#include "tv/validators/range.h"
#include "tv/views/dialog.h"
#include "tv/views/frame.h"

using namespace cppbytes;

namespace {

class CppStream : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The runtime registration adds TColoredText and TInputLong alongside the library classes.
        registerCppTypes();
        registerRuntimeCppTypes();
    }
};

// Copies a ViewFields record into a view so its stored 34 bytes are known in advance. w and h
// become the size.
void setView(TView& v, const ViewFields& f)
{
    v.origin = TPoint(f.x, f.y);
    v.size = TPoint(f.w, f.h);
    v.cursor = TPoint(f.cx, f.cy);
    v.growMode = static_cast<uchar>(f.growMode);
    v.dragMode = static_cast<uchar>(f.dragMode);
    v.helpCtx = static_cast<ushort>(f.helpCtx);
    v.state = static_cast<ushort>(f.state);
    v.options = static_cast<ushort>(f.options);
    v.eventMask = static_cast<ushort>(f.eventMask);
}

Bytes written(const TStreamable* obj)
{
    // Each call starts a fresh stream, so object ids begin again.
    TMemoryStream s;
    TCppWriter(s).writeObject(obj);
    EXPECT_EQ(s.status, stOk);
    return s.bytes();
}

// Reads one object from bytes; null when the stream reports an error.
TStreamable* readBack(const Bytes& bytes, int* status = nullptr)
{
    TMemoryStream s(bytes);
    TStreamable* obj = TCppReader(s).readRoot();
    if (status) *status = s.status;
    return obj;
}

const ViewFields textFields{1, 2, 5, 1, 0, 0, 0x20, 0x10, 7, 0x0831, 0x0004, 0x0015};

} // namespace

TEST_F(CppStream, StaticTextGoldenBytes)
{
    TStaticText t(TRect(), "Hi");
    setView(t, textFields);
    Bytes expect;
    open(expect, "TStaticText");
    // The state loses sfActive, sfSelected and sfExposed: 0x0831 -> 0x0001.
    ViewFields stored = textFields;
    stored.state = 0x0001;
    view(expect, stored);
    str(expect, "Hi");
    close(expect);
    EXPECT_EQ(hexBytes(written(&t)), hexBytes(expect));

    // The expected bytes read back give the text and the stored view fields.
    std::unique_ptr<TStreamable> back(readBack(expect));
    auto* r = dynamic_cast<TStaticText*>(back.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->text, "Hi");
    EXPECT_EQ(r->origin, TPoint(1, 2));
    EXPECT_EQ(r->size, TPoint(5, 1));
    EXPECT_EQ(r->helpCtx, 7);
    EXPECT_EQ(r->growMode, 0x20);
    EXPECT_EQ(r->eventMask, 0x0015);
}

// A dialog holding a label in front of the input line it names: the label is
// written first and nests the whole line as its link; the group then refers
// to the line by id. The frame, inserted first, comes last.
TEST_F(CppStream, DialogWithLabelledLineGoldenBytes)
{
    auto* d = new TDialog(TRect(0, 0, 20, 5), "Ask");
    auto* line = new TInputLine(TRect(2, 2, 12, 3), 8);
    line->data = "abc";
    auto* label = new TLabel(TRect(2, 1, 8, 2), "~N~ame", line);
    // The line is inserted before the label, which puts the label in front and makes it first in
    // the group.
    d->insert(line);
    d->insert(label);
    const ViewFields dlgF{0, 0, 20, 5, 0, 0, 0, 0, 0, 0x0001, 0x0043, 0x00FF};
    const ViewFields lineF{2, 2, 10, 1, 3, 0, 0, 0x10, 0, 0x0001, 0x0005, 0x0011};
    const ViewFields labelF{2, 1, 6, 1, 0, 0, 0x20, 0x10, 0, 0x0001, 0x0010, 0x0011};
    const ViewFields frameF{0, 0, 20, 5, 0, 0, 0x0F, 0x10, 0, 0x0001, 0x0000, 0x0003};
    setView(*d, dlgF);
    setView(*line, lineF);
    setView(*label, labelF);
    setView(*d->frame, frameF);
    line->curPos = 3;
    line->firstPos = line->selStart = line->selEnd = 0;
    // current is written below as a position, 2, the input line's place counting from the front.
    d->current = line;
    d->flags = 0x05;
    d->zoomRect = TRect(0, 0, 80, 25);
    d->number = 0;
    d->palette = 2;

    Bytes expect;
    open(expect, "TDialog"); // id 0
    view(expect, dlgF);
    // 3 matches the number of subviews: label, line and frame.
    i32(expect, 3);
    open(expect, "TLabel"); // id 1
    view(expect, labelF);
    str(expect, "~N~ame");
    open(expect, "TInputLine"); // id 2, the label's link
    view(expect, lineF);
    // Of the seven numbers, the first is maxLen 8 and the fourth is curPos 3.
    for (long long n : {8LL, 0x7FFFFFFFLL, 0x7FFFFFFFLL, 3LL, 0LL, 0LL, 0LL}) i32(expect, n);
    str(expect, "abc");
    u8(expect, 0x00); // no validator
    close(expect);
    close(expect);
    // The line has already been written inside the label, so the group refers to it by its id, 2.
    ref(expect, 2);
    open(expect, "TFrame"); // id 3
    view(expect, frameF);
    close(expect);
    u16(expect, 2); // current: the input line, second from the front
    u8(expect, 0x05);
    for (int n : {0, 0, 80, 25}) i32(expect, n);
    u16(expect, 0);
    u16(expect, 2);
    // The dialog's frame pointer refers by id to the frame just written.
    ref(expect, 3);
    str(expect, "Ask");
    close(expect);
    EXPECT_EQ(hexBytes(written(d)), hexBytes(expect));
    // The dialog is destroyed before reading, so everything read comes from the bytes alone.
    TObject::destroy(d);

    std::unique_ptr<TStreamable> back(readBack(expect));
    auto* r = dynamic_cast<TDialog*>(back.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->title, "Ask");
    EXPECT_EQ(r->flags, 0x05);
    ASSERT_NE(r->frame, nullptr);
    // The subview order must come back as label, line, frame, with the label's link and current
    // resolved to the same line object.
    auto* rLabel = dynamic_cast<TLabel*>(r->first());
    ASSERT_NE(rLabel, nullptr);
    auto* rLine = dynamic_cast<TInputLine*>(rLabel->next);
    ASSERT_NE(rLine, nullptr);
    EXPECT_EQ(rLabel->link, rLine);
    EXPECT_EQ(rLine->data, "abc");
    EXPECT_EQ(rLine->maxLen, 8);
    EXPECT_EQ(rLine->next, r->frame);
    EXPECT_EQ(r->current, rLine);
    EXPECT_EQ(r->frame->owner, r);
    // Written again, it gives the same bytes.
    EXPECT_EQ(hexBytes(written(r)), hexBytes(expect));
}

// Cluster items go out as a string collection in item order, not sorted.
TEST_F(CppStream, ClusterItemsKeepTheirOrder)
{
    // The items are given as "b" then "a". The stream has to keep that order.
    TCheckBoxes c(TRect(), new TSItem("b", new TSItem("a", nullptr)));
    setView(c, {});
    c.value = 2;
    c.sel = 1;
    c.enableMask = 0xFFFFFFFF;
    Bytes expect;
    open(expect, "TCheckBoxes");
    view(expect, {});
    i32(expect, 2);
    i32(expect, 1);
    i32(expect, 0xFFFFFFFFLL);
    open(expect, "TStringCollection");
    i32(expect, 2);
    // Limit and delta come from the object's own collection, so they are not tied to fixed
    // numbers.
    i32(expect, c.strings.getLimit());
    i32(expect, c.strings.getDelta());
    str(expect, "b");
    str(expect, "a");
    i32(expect, 0);
    close(expect);
    close(expect);
    EXPECT_EQ(hexBytes(written(&c)), hexBytes(expect));

    std::unique_ptr<TStreamable> back(readBack(expect));
    auto* r = dynamic_cast<TCheckBoxes*>(back.get());
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->strings.getCount(), 2);
    EXPECT_STREQ(static_cast<const char*>(r->strings.at(0)), "b");
    EXPECT_STREQ(static_cast<const char*>(r->strings.at(1)), "a");
    EXPECT_EQ(r->value, 2u);
}

TEST_F(CppStream, RunTimeClassesAndValidatorGoldenBytes)
{
    TColoredText t(TRect(), "C", 0x1E);
    setView(t, {});
    Bytes expect;
    open(expect, "TColoredText");
    view(expect, {});
    str(expect, "C");
    // A colored text adds one attribute byte after its string.
    u8(expect, 0x1E);
    close(expect);
    EXPECT_EQ(hexBytes(written(&t)), hexBytes(expect));

    TInputLong l(TRect(), 6, -5, 300, ilHex);
    setView(l, {});
    expect.clear();
    open(expect, "TInputLong");
    view(expect, {});
    for (long long n : {6LL, 0x7FFFFFFFLL, 0x7FFFFFFFLL, 0LL, 0LL, 0LL, 0LL}) i32(expect, n);
    // The data string is taken from the object, so the expected bytes do not depend on what the
    // constructor put there.
    str(expect, l.data);
    u8(expect, 0x00);
    // After the input-line part come the options as a short and the limits as ints. i32 writes the
    // -5 in two's complement.
    u16(expect, ilHex);
    i32(expect, -5);
    i32(expect, 300);
    close(expect);
    EXPECT_EQ(hexBytes(written(&l)), hexBytes(expect));
    std::unique_ptr<TStreamable> back(readBack(expect));
    auto* rl = dynamic_cast<TInputLong*>(back.get());
    ASSERT_NE(rl, nullptr);
    EXPECT_EQ(rl->lLim, -5);
    EXPECT_EQ(rl->uLim, 300);
    EXPECT_EQ(rl->ilOptions, ilHex);

    // A range validator: its filter lists every allowed character ("-" only
    // for a negative minimum).
    TInputLine v(TRect(), 4, new TRangeValidator(1, 9));
    setView(v, {});
    // Clearing the validator's options makes the short written before its filter 0.
    v.getValidator()->options = 0;
    expect.clear();
    open(expect, "TInputLine");
    view(expect, {});
    for (long long n : {4LL, 0x7FFFFFFFLL, 0x7FFFFFFFLL, 0LL, 0LL, 0LL, 0LL}) i32(expect, n);
    str(expect, "");
    open(expect, "TRangeValidator");
    u16(expect, 0);
    // A minimum of 1 is not negative, so the filter holds "+" and the ten digits.
    str(expect, "+0123456789");
    i32(expect, 1);
    i32(expect, 9);
    close(expect);
    close(expect);
    EXPECT_EQ(hexBytes(written(&v)), hexBytes(expect));
    back.reset(readBack(expect));
    auto* rv = dynamic_cast<TInputLine*>(back.get());
    ASSERT_NE(rv, nullptr);
    auto* range = dynamic_cast<TRangeValidator*>(rv->getValidator());
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->max, 9);
    // The allowed characters are rebuilt from the filter when read back.
    EXPECT_TRUE(range->validChars.has('7'));
    EXPECT_FALSE(range->validChars.has('a'));
}

TEST_F(CppStream, NullAndLongStrings)
{
    TMemoryStream s;
    TCppWriter w(s);
    w.writeNullString();
    w.writeString(std::string(300, 'x'));
    // A null string takes one byte. The 300-character string is cut to 254 characters after a
    // length byte of 254, so 1 + 1 + 254 bytes are written.
    ASSERT_EQ(s.bytes().size(), 1u + 1u + 254u);
    EXPECT_EQ(s.bytes()[0], 0xFF);
    EXPECT_EQ(s.bytes()[1], 254);
    s.seek(0);
    TCppReader r(s);
    bool isNull = false;
    // 0xFF reads back as an empty string flagged as null.
    EXPECT_EQ(r.readString(&isNull), "");
    EXPECT_TRUE(isNull);
    EXPECT_EQ(r.readString(&isNull).size(), 254u);
    EXPECT_FALSE(isNull);
}
