// Design files with check boxes, radio buttons, multi-state check boxes, list
// boxes with their scroll bars, memos and scroll bars: the bytes a save
// writes, the records of every version, damaged records and merging.
#include "designfile_support.h"

#include "controls/designclusters.h"
#include "controls/designlabel.h"
#include "controls/designlistbox.h"
#include "controls/designmemo.h"
#include "controls/designmulticheck.h"
#include "controls/designscrollbar.h"
#include "controls/labelling.h"
#include "design/selectioncommands.h"
#include "designfile/mergedesign.h"
#include "designfile/savedesign.h"
#include "designstate/selection.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace dftest;
using Strings = std::vector<std::string>;

// The options word for cluster records of versions 0 and 1; it equals 0x1035, which version 2 and
// later write, without the 0x1000 bit.
const unsigned noV20 = 0x0035;

// TCluster's part: value, focused item and (with ofVersion20) the enable
// mask, then the item strings as a string collection.
void clusterPart(ByteWriter& w, bool version20, const Strings& strings, std::uint32_t mask = 0xFFFFFFFF)
{
    // Version 2 and later write a 32-bit value, a 16-bit focused item and the 32-bit enable mask
    // (10 bytes). Older records write two 16-bit words (4 bytes) and no mask.
    if (version20)
        w.u32(0).u16(0).u32(mask);
    else
        w.u16(0).u16(0);
    const auto n = static_cast<unsigned>(strings.size());
    // The collection header puts the string count n in the first two words, then a zero word. The
    // strings themselves follow.
    w.u16(n).u16(n).u16(0);
    for (const auto& s : strings) w.str(s);
    w.u8(0); // no duplicates
}

// Sixteen item slots as stream strings, or as 25-byte short strings.
void items(ByteWriter& w, const Strings& texts, bool shortStrings)
{
    // Every record holds exactly 16 slots, so its length does not depend on how many texts are
    // given. Missing texts become empty strings, and texts past the sixteenth are ignored.
    for (std::size_t i = 0; i < 16; ++i) {
        const std::string t = i < texts.size() ? texts[i] : "";
        // With 25-byte slots the 16 items always take 400 bytes. Stream strings vary with the text
        // lengths.
        if (shortStrings)
            w.field(t, 24);
        else
            w.str(t);
    }
}

// The tail that only newer records end with: one stream string (empty by default), then five zero
// bytes.
void extras(ByteWriter& w, std::string_view first = "") { w.str(first).zeros(5); }

// The names and layout every cluster tail starts with (field name to width).
void clusterNames(ByteWriter& w, std::string_view typeName, std::string_view fieldName = "Field1")
{
    // After the field, type and help-context names come help number 0, variable name "Control",
    // columns 1 and width 0. Version 0 orders its names differently (see clusterRecord).
    w.field(fieldName, 24).field(typeName, 24).field("hcNoContext", 24).u32(0).field("Control", 24).u32(1).u32(0);
}

void options(ByteWriter& w, unsigned defOptions, unsigned defEventMask)
{
    // The two given words each follow a zero word, so the block is always 8 bytes.
    w.u16(0).u16(defOptions).u16(0).u16(defEventMask);
}

// A check-box or radio-button record of the given version.
Bytes clusterRecord(int version, unsigned type, TRect r, const Strings& texts, std::string_view typeName,
                    std::string_view label = "", std::string_view extra1 = "", std::string_view fieldName = "Field1")
{
    ByteWriter w;
    w.u16(type);
    // Version 2 is where the cluster part gains its enable mask and the view options gain the
    // 0x1000 bit.
    const bool v20 = version >= 2;
    viewRecord(w, r, 0, v20 ? 0x1035 : noV20, 0x0311, {2, 0}, 0x0003);
    clusterPart(w, v20, texts);
    switch (version) {
    case 0:
        // 2 unused bytes, items, field name, help-context name and number,
        // type name, columns, width.
        w.u16(0);
        items(w, texts, true);
        // Version 0 uses its own names and help number 5, so the load test can tell these stored
        // values from the defaults that later fields get.
        w.field("Field7", 24).field("hcOld", 24).u32(5).field(typeName, 24).u32(2).u32(0);
        return w.bytes;
    case 1:
    case 2:
        // Versions 1 and 2 store the label as an 80-width field. Only version 2 follows it with a
        // 32-bit word, and the load test expects 0xFFFFFFFE from it as a mask of -2.
        w.field(label, 80);
        if (version == 2) w.u32(0xFFFFFFFE);
        items(w, texts, true);
        clusterNames(w, typeName);
        // Version 1 writes options without the 0x1000 bit, yet the load test expects 0x1035 for
        // every version.
        options(w, version == 2 ? 0x1035 : 0x0035, 0x0111);
        return w.bytes;
    // Version 3 and later: mask word 0xFFFFFFFF, stream-string items, a chosen field name and the
    // extras tail with Extra1 as its first string.
    default:
        w.field(label, 80).u32(0xFFFFFFFF);
        items(w, texts, false);
        clusterNames(w, typeName, fieldName);
        options(w, 0x1035, 0x0111);
        extras(w, extra1);
        return w.bytes;
    }
}

// A multi-state check-box record (519) of the given version.
Bytes multiRecord(int version, TRect r, const Strings& texts, std::string_view characters = " X",
                  unsigned bitsPerBox = 0, std::string_view fieldName = "Field1")
{
    ByteWriter w;
    w.u16(519);
    viewRecord(w, r, 0, 0x1035, 0x0311, {2, 0}, 0x0003);
    clusterPart(w, true, texts);
    // These view-level fields are fixed; the state string is always " X" whatever Characters is.
    // The load test passes "0123" as Characters to show that the states come from the field
    // written further on.
    w.u8(2).u16(0x0101).str(" X");
    w.field("", 80).u32(0xFFFFFFFF);
    // Only version 2 uses 25-byte item slots here. Versions 0, 1 and 3 write stream strings.
    items(w, texts, version == 2);
    clusterNames(w, "PMultiCheckboxes", fieldName);
    // The state characters go in a 255-width field, followed by the bits-per-box choice.
    w.field(characters, 255).u32(bitsPerBox);
    options(w, 0x1035, 0x0111);
    if (version == 3) extras(w);
    return w.bytes;
}

// The scroll bar a list box or memo owns (509): Owner is the owner's front index.
Bytes listScrollBarRecord(TRect r, unsigned owner, int max, int pgStep)
{
    ByteWriter w;
    w.u16(509);
    viewRecord(w, r, 0, 0x0001, 0x0331);
    // Five 16-bit values: two zeros, Max, PgStep and a final 1.
    w.i16s({0, 0, max, pgStep, 1});
    // A bar one column wide is written with one set of five glyph bytes, and any other width with
    // the other set.
    if (r.b.x - r.a.x == 1)
        w.u8(0x1E).u8(0x1F).u8(0xB1).u8(0xFE).u8(0xB2);
    else
        w.u8(0x11).u8(0x10).u8(0xB1).u8(0xFE).u8(0xB2);
    // Front indexes count from 1 at the first record. In the load test the bar at index 1 names
    // owner 2, the list box, which in turn names bar 1. An owner of 0 names nothing, and the
    // loader drops such a bar.
    w.u16(owner);
    return w.bytes;
}

// A list box record (508) of 20 by 6 at R; Bar is its scroll bar's front index (0: none).
Bytes listBoxRecord(int version, TRect r, unsigned bar, TPoint cursor = {})
{
    ByteWriter w;
    w.u16(508);
    viewRecord(w, r, 0, 0x1005, 0x0331, cursor);
    // The 16-bit Bar follows a zero word. Of the four values after it, the load test expects a
    // range of 12, and the closing zero word means no items follow.
    w.u16(0).u16(bar).i16s({1, 0, 0, 12}).u16(0); // no items stored
    if (version == 0) {
        // Version 0 writes height 6 before width 20, then 1 and a scroll-bar flag that is 1 only
        // when a bar index is given. Its own names close the record.
        w.u8(0).u32(6).u32(20).u32(1).u16(bar != 0 ? 1 : 0);
        w.field("Field3", 24).field("hcOld", 24).u32(4).field("PListBox", 24);
        return w.bytes;
    }
    // Later versions: an 80-width empty label, then width 20 and height 6 in that order, then 1
    // and the scroll-bar flag.
    w.field("", 80).u32(20).u32(6).u32(1).u16(bar != 0 ? 1 : 0);
    w.field("Field1", 24).field("PListBox", 24).field("Control", 24).field("hcNoContext", 24).u32(0);
    // Version 1 options lack the 0x1000 bit; the load test expects 0x1005 for every version.
    options(w, version == 1 ? 0x0005 : 0x1005, 0x0311);
    if (version == 3) extras(w);
    return w.bytes;
}

// A memo record (512) of 20 by 6 at R with its bars' front indexes (0: none).
Bytes memoRecord(int version, TRect r, unsigned hBar, unsigned vBar, unsigned bufferSize = 255,
                 std::string_view fieldNames = "12")
{
    ByteWriter w;
    w.u16(512);
    viewRecord(w, r, 0, 0x1001, 0x0331, {}, 0x0003);
    w.u16(hBar).u16(vBar).u16(0).u16(255).u8(1).u16(0); // bars, no indicator, 255, can undo, no text
    // The scroll-bar word sets 1 for a vertical bar and 2 for a horizontal one, judged by whether
    // an index is given. For example, hBar 2 and vBar 3 give 3, while hBar 0 and vBar 3 give 1.
    w.field("", 80).u32(20).u32(6).u32(bufferSize).u16((vBar ? 1 : 0) | (hBar ? 2 : 0));
    // The two field names are built from the two characters of FieldNames: "12" gives Field1 and
    // Field2. The save test passes "23" because the list box there holds Field1.
    w.field(std::string("Field") + fieldNames[0], 24).field(std::string("Field") + fieldNames[1], 24).field("PMemo", 24).field("Control", 24).field("hcNoContext", 24);
    w.u32(0);
    options(w, version == 1 ? 0x0001 : 0x1001, 0x0311);
    if (version == 3) extras(w);
    return w.bytes;
}

// A stand-alone scroll bar record (514), 6 long at R.
Bytes scrollBarRecord(int version, TRect r, std::string_view label = "")
{
    ByteWriter w;
    w.u16(514);
    viewRecord(w, r, 0, 0x1001, 0x0331);
    // Value 0, minimum 0, maximum 100, then steps of 1.
    w.i16s({0, 0, 100, 1, 1});
    if (r.b.x - r.a.x == 1)
        w.u8(0x1E).u8(0x1F).u8(0xB1).u8(0xFE).u8(0xB2);
    else
        w.u8(0x11).u8(0x10).u8(0xB1).u8(0xFE).u8(0xB2);
    // After the label comes bar length 6, which the load test reads back as BarLength 6, and then
    // the names.
    w.field(label, 80).u32(6).field("PScrollBar", 24).field("Control", 24).field("hcNoContext", 24).u32(0);
    options(w, version == 1 ? 0x0000 : 0x1000, 0x0111);
    if (version == 3) extras(w);
    return w.bytes;
}

// Fixture whose tests build the expected bytes with the writers above and compare them with what a
// save writes, or feed them to the reader and check the controls it builds.
class KindsFormatTest : public ControlRecordsTest {
protected:
    template <class C>
    C* cluster(TPoint origin, const Strings& texts)
    {
        // The starting rectangle is only a seed. ApplyRecord sizes the cluster from its items and
        // place moves it to Origin; two items at {3, 2} end up as 3,2,12,4.
        auto* c = new C(TRect(50, 5, 56, 7));
        for (std::size_t i = 0; i < texts.size(); ++i) c->Attr.Items[i] = texts[i];
        c->ApplyRecord();
        return place(c, origin);
    }
    // Saves the current design and compares the file with the controls' records.
    void expectSaved(const Bytes& controls, unsigned count, unsigned current)
    {
        // Set to 9 just before saving, while the expected records keep Field1 to Field3. A save
        // that drew names from the counter would therefore show up as a mismatch.
        FieldCounter = 9;
        ASSERT_TRUE(WriteDesignFile(path("K.DLG")));
        // The expected file is version 3, with Count controls and Current as the focused control's
        // front index.
        const Bytes got = readFile(dir / "K.DLG"), want = designFile(3, controls, count, current);
        EXPECT_EQ(got.size(), want.size());
        // The first differing offset and both byte values are reported, so a shifted field can be
        // found in the record layout.
        const auto diff = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
        EXPECT_EQ(diff.first, got.end()) << "first difference at offset " << (diff.first - got.begin()) << ": "
                                         << int(*diff.first) << " / " << int(*diff.second);
    }
    // Reads a design file made of Controls in Version.
    TDesignDialog* readControls(int version, const Bytes& controls, unsigned count, std::string* shown = nullptr)
    {
        // Current 0 is written because these tests do not look at which control is focused.
        writeFile(dir / "R.DLG", designFile(version, controls, count, 0));
        return read(path("R.DLG"), shown);
    }
};

TEST_F(KindsFormatTest, ClustersAreSavedAsTheirRecordsLayOut)
{
    // Creation order is check boxes, their label, radio buttons, multi-state boxes. The file lists
    // them the other way round, newest first.
    auto* c = cluster<TDesignCheckBoxes>({3, 2}, {"One", "Two"});
    c->Attr.Extras.strings[0] = "e";
    AttachLabel(nullptr, "~C~hoice", c);
    auto* r = cluster<TDesignRadioButtons>({20, 2}, {"~Y~es"});
    auto* m = cluster<TDesignMultiCheckBoxes>({40, 2}, {"A", "B"});
    CurrentDesign->FocusControl(c);
    ASSERT_EQ(c->getBounds(), TRect(3, 2, 12, 4));
    ASSERT_EQ(r->getBounds(), TRect(20, 2, 29, 3));
    ASSERT_EQ(m->getBounds(), TRect(40, 2, 47, 4));
    ByteWriter controls;
    // New field names in the order of creation.
    controls.append(multiRecord(3, TRect(40, 2, 47, 4), {"A", "B"}, " X", 0, "Field3"));
    controls.append(clusterRecord(3, 506, TRect(20, 2, 29, 3), {"~Y~es"}, "PRadioButtons", "", "", "Field2"));
    // The label (type 504) names the check boxes at front index 4.
    ByteWriter label;
    label.u16(504);
    viewRecord(label, TRect(2, 1, 9, 2), 0x20, 0x0031, 0x0311);
    // The label's text, the front index of the control it names, the text again as an 80-width
    // field, and its type name.
    label.str("~C~hoice").u16(4).field("~C~hoice", 80).field("PLabel", 24);
    controls.append(label.bytes);
    controls.append(clusterRecord(3, 502, TRect(3, 2, 12, 4), {"One", "Two"}, "PCheckboxes", "", "e"));
    // Four controls, with the focused check boxes at front index 4.
    expectSaved(controls.bytes, 4, 4);
}

TEST_F(KindsFormatTest, ListBoxMemoAndScrollBarsAreSavedAsTheirRecordsLayOut)
{
    auto* b = place(new TDesignListBox(), {3, 2});
    b->Rec.Scrollbar = 1;
    b->ApplyRecord(true);
    auto* m = place(new TDesignMemo(), {3, 9});
    m->Rec.ScrollBars = memoVScrollBar | memoHScrollBar;
    m->ApplyRecord(true);
    // A vertical stand-alone bar, so its record is one column wide and six long: 40,2,41,8.
    auto* s = place(new TDesignScrollBar(true), {40, 2});
    s->ApplyRecord();
    CurrentDesign->FocusControl(b);
    ByteWriter controls;
    // Front to back: the scroll bar, the memo's two bars, the memo, the list
    // box's bar, the list box.
    controls.append(scrollBarRecord(3, TRect(40, 2, 41, 8)));
    // The memo's horizontal bar along its bottom edge names owner 4, the memo, as does its
    // vertical bar. The memo in turn names bars 2 and 3.
    controls.append(listScrollBarRecord(TRect(3, 15, 23, 16), 4, 236, 10));
    controls.append(listScrollBarRecord(TRect(23, 9, 24, 15), 4, 0, 5));
    controls.append(memoRecord(3, TRect(3, 9, 23, 15), 2, 3, 255, "23"));
    // The list box's bar names owner 6, and the list box names bar 5.
    controls.append(listScrollBarRecord(TRect(23, 2, 24, 8), 6, 11, 5));
    controls.append(listBoxRecord(3, TRect(3, 2, 23, 8), 5));
    // Six controls; the focused list box is at front index 6.
    expectSaved(controls.bytes, 6, 6);
}

TEST_F(KindsFormatTest, EveryVersionLoadsClusters)
{
    for (int version = 0; version <= 3; ++version) {
        ByteWriter controls;
        // With an empty third text the check boxes count two items, while "Four" stays stored in
        // the fourth slot.
        controls.append(clusterRecord(version, 502, TRect(3, 2, 12, 4), {"One", "Two", "", "Four"}, "PCheckboxes",
                                      "~C~hoice", "x"));
        // Characters "0123" with bits-per-box choice 3 give four states, a selection range of 4
        // and the cfTwoBits flag.
        controls.append(multiRecord(version, TRect(20, 2, 27, 4), {"A", "B"}, "0123", 3));
        TDesignDialog* d = readControls(version, controls.bytes, 2);
        ASSERT_NE(d, nullptr) << version;
        auto* c = control<TDesignCheckBoxes>(d, 0);
        auto* m = control<TDesignMultiCheckBoxes>(d, 1);
        ASSERT_NE(c, nullptr) << version;
        ASSERT_NE(m, nullptr) << version;
        // The counted items; the fourth stays stored.
        EXPECT_EQ(c->itemCount(), 2) << version;
        EXPECT_EQ(c->Attr.Items[3], "Four") << version;
        EXPECT_TRUE(c->options & ofSelectable);
        // Every version yields 0x1035, including versions 0 and 1 whose records carry 0x0035.
        EXPECT_EQ(std::uint16_t{c->Attr.Rec.Options.Options}, 0x1035) << version;
        EXPECT_EQ(c->Attr.Extras.strings[0], version == 3 ? "x" : "") << version;
        // Only version 2 stores its own mask, in the word after the label. The other versions end
        // up with -1.
        const std::int32_t masks[] = {-1, -1, -2, -1};
        EXPECT_EQ(std::int32_t{c->Attr.Head.Mask}, masks[version]) << version;
        EXPECT_EQ(c->enableMask, static_cast<std::uint32_t>(masks[version])) << version;
        if (version == 0) {
            // The old record: no label, its own names, the defaults of the rest.
            EXPECT_EQ(c->Attr.Head.Label.get(), "");
            EXPECT_EQ(c->Attr.Rec.FieldName.get(), "Field7");
            EXPECT_EQ(c->Attr.Rec.HelpCtxName.get(), "hcOld");
            EXPECT_EQ(std::int32_t{c->Attr.Rec.HelpCtx}, 5);
            EXPECT_EQ(std::int32_t{c->Attr.Rec.Columns}, 2);
            EXPECT_EQ(c->Attr.Rec.VarName.get(), "Control");
        } else {
            EXPECT_EQ(c->Attr.Head.Label.get(), "~C~hoice") << version;
            EXPECT_EQ(c->Attr.Rec.FieldName.get(), "Field1") << version;
        }
        // Multi-state boxes: the states follow the record; no ofVersion20 added.
        EXPECT_EQ(m->itemCount(), 2) << version;
        EXPECT_EQ(m->states, "0123") << version;
        EXPECT_EQ(m->selRange, 4) << version;
        EXPECT_EQ(m->flags, cfTwoBits) << version;
        TObject::destroy(d);
    }
}

TEST_F(KindsFormatTest, EveryVersionLoadsListBoxesMemosAndScrollBarsWithTheirLinks)
{
    for (int version = 0; version <= 3; ++version) {
        ByteWriter controls;
        // Bar at index 1 names owner 2; list box at index 2 names bar 1. The memo's bar at 3 names
        // owner 4, and the memo names only vertical bar 3 with a buffer of 100.
        controls.append(listScrollBarRecord(TRect(23, 2, 24, 8), 2, 11, 5));
        controls.append(listBoxRecord(version, TRect(3, 2, 23, 8), 1));
        controls.append(listScrollBarRecord(TRect(23, 9, 24, 15), 4, 0, 5));
        controls.append(memoRecord(version, TRect(3, 9, 23, 15), 0, 3, 100));
        controls.append(scrollBarRecord(version, TRect(40, 2, 46, 3), "~S~peed"));
        TDesignDialog* d = readControls(version, controls.bytes, 5);
        ASSERT_NE(d, nullptr) << version;
        auto* bar = control<TDesignListScrollBar>(d, 0);
        auto* b = control<TDesignListBox>(d, 1);
        auto* memoBar = control<TDesignListScrollBar>(d, 2);
        auto* m = control<TDesignMemo>(d, 3);
        auto* s = control<TDesignScrollBar>(d, 4);
        ASSERT_TRUE(bar && b && memoBar && m && s) << version;
        EXPECT_EQ(b->vScrollBar, bar) << version;
        EXPECT_EQ(bar->ListBox, b) << version;
        EXPECT_EQ(std::uint16_t{b->Rec.Scrollbar}, 1) << version;
        EXPECT_EQ(b->range, 12) << version;
        EXPECT_EQ(m->vScrollBar, memoBar) << version;
        EXPECT_EQ(m->hScrollBar, nullptr) << version;
        EXPECT_EQ(memoBar->ListBox, m) << version;
        EXPECT_EQ(std::uint16_t{m->Rec.ScrollBars}, memoVScrollBar) << version;
        // The design-time editor holds at most the buffer size.
        EXPECT_EQ(std::int32_t{m->Rec.BufferSize}, 100) << version;
        EXPECT_EQ(m->bufSize, 100u) << version;
        EXPECT_EQ(s->Rec.LabelText.get(), "~S~peed") << version;
        EXPECT_EQ(std::int32_t{s->Rec.BarLength}, 6) << version;
        // Version 1 records get ofVersion20 in their Options.
        EXPECT_EQ(std::uint16_t{m->Rec.Options.Options}, 0x1001) << version;
        EXPECT_EQ(std::uint16_t{s->Rec.Options.Options}, 0x1000) << version;
        if (version == 0) {
            // Height came first in the old list-box record.
            EXPECT_EQ(std::int32_t{b->Rec.Width}, 20);
            EXPECT_EQ(std::int32_t{b->Rec.Height}, 6);
            EXPECT_EQ(b->Rec.FieldName.get(), "Field3");
            EXPECT_EQ(b->Rec.HelpCtxName.get(), "hcOld");
            EXPECT_EQ(b->Rec.VarName.get(), "Control");
            EXPECT_EQ(std::uint16_t{b->Rec.Options.Options}, 0x1005);
        } else {
            EXPECT_EQ(std::uint16_t{b->Rec.Options.Options}, 0x1005) << version;
        }
        TObject::destroy(d);
    }
}

TEST_F(KindsFormatTest, AVersionTwoMultiRecordReadsItsItemsAsShortStrings)
{
    // In version 2 only multi-state boxes hold 25-byte items; clusters of
    // versions 1 and 2 do too, and version 0 multi-state boxes hold strings.
    for (int version : {0, 1, 2, 3}) {
        ByteWriter controls;
        controls.append(multiRecord(version, TRect(3, 2, 10, 4), {"Left", "Right"}));
        TDesignDialog* d = readControls(version, controls.bytes, 1);
        // Every version must load. Only version 2 is built with 25-byte slots, so reading "Right"
        // from the second slot checks that the reader picks the slot width that matches each
        // version.
        ASSERT_NE(d, nullptr) << version;
        auto* m = control<TDesignMultiCheckBoxes>(d, 0);
        ASSERT_NE(m, nullptr) << version;
        EXPECT_EQ(m->Attr.Items[1], "Right") << version;
        EXPECT_EQ(m->Attr.Extras.strings[0], "") << version;
        TObject::destroy(d);
    }
}

TEST_F(KindsFormatTest, ASavedListBoxKeepsItsScrollBarAndDeletingItTakesTheBar)
{
    auto* b = place(new TDesignListBox(), {3, 2});
    b->Rec.Scrollbar = 1;
    b->ApplyRecord(true);
    ASSERT_TRUE(WriteDesignFile(path("LB.DLG")));
    TDesignDialog* d = read(path("LB.DLG"));
    ASSERT_NE(d, nullptr);
    TDesignDialog* start = CurrentDesign;
    CurrentDesign = d;
    // The bar is saved in front of its list box, so the list box is at index 1.
    auto* loaded = control<TDesignListBox>(d, 1);
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->vScrollBar, nullptr);
    // Asked for the list box's dependent, the design answers with its bar.
    EXPECT_EQ(message(d, evBroadcast, cmFindDependent, loaded), loaded->vScrollBar);
    d->remove(loaded->vScrollBar);
    TObject::destroy(loaded->vScrollBar);
    // Destroying the bar clears both the list box's pointer and its Scrollbar record field.
    EXPECT_EQ(loaded->vScrollBar, nullptr);
    EXPECT_EQ(std::uint16_t{loaded->Rec.Scrollbar}, 0);
    CurrentDesign = start;
    TObject::destroy(d);
}

TEST_F(KindsFormatTest, DamagedClusterRecordsLoadWithinTheirLimits)
{
    // The cluster's own strings disagree with the item slots (20 of them
    // against 2), its focused item lies far outside, its columns and width
    // outside their ranges; the multi-state box has no state characters and
    // an unknown bits-per-box choice.
    Strings twenty;
    for (int i = 0; i < 20; ++i) twenty.push_back("s" + std::to_string(i));
    ByteWriter c;
    c.u16(502);
    viewRecord(c, TRect(3, 2, 12, 4), 0, 0x1035, 0x0311, {2, 0}, 0x0003);
    // Value 0, focused item 500, mask, then a collection header of 20. This disagrees with the two
    // item slots written below.
    c.u32(0).u16(500).u32(0xFFFFFFFF).u16(20).u16(20).u16(0);
    for (const auto& s : twenty) c.str(s);
    c.u8(0);
    c.field("", 80).u32(0xFFFFFFFF);
    items(c, {"One", "Two"}, false);
    c.field("Field1", 24).field("PCheckboxes", 24).field("hcNoContext", 24).u32(0).field("Control", 24);
    // Columns 0 and width 5000, both outside their ranges.
    c.u32(0).u32(5000);
    options(c, 0x1035, 0x0111);
    extras(c);
    ByteWriter m;
    m.u16(519);
    viewRecord(m, TRect(20, 2, 27, 4), 0, 0x1035, 0x0311, {2, 0}, 0x0003);
    clusterPart(m, true, {"A"});
    // 9 where multiRecord writes 2, and an empty state string.
    m.u8(9).u16(0x0101).str("");
    m.field("", 80).u32(0xFFFFFFFF);
    items(m, {"A"}, false);
    m.field("Field1", 24).field("PMultiCheckboxes", 24).field("hcNoContext", 24).u32(0).field("Control", 24);
    // Columns 99, width 0, empty state characters and bits-per-box choice 7.
    m.u32(99).u32(0).field("", 255).u32(7);
    options(m, 0x1035, 0x0111);
    extras(m);
    ByteWriter controls;
    controls.append(c.bytes);
    controls.append(m.bytes);
    TDesignDialog* d = readControls(3, controls.bytes, 2);
    ASSERT_NE(d, nullptr);
    auto* cb = control<TDesignCheckBoxes>(d, 0);
    auto* mc = control<TDesignMultiCheckBoxes>(d, 1);
    ASSERT_NE(cb, nullptr);
    ASSERT_NE(mc, nullptr);
    EXPECT_EQ(cb->itemCount(), 2);
    // Focused item 500 with two items comes back as 1, the last item.
    EXPECT_EQ(cb->sel, 1);
    // Columns 0 comes back as 1, and width 5000 as 80.
    EXPECT_EQ(std::int32_t{cb->Attr.Rec.Columns}, 1);
    EXPECT_EQ(std::int32_t{cb->Attr.Rec.Width}, 80);
    // Choice 7 comes back as 3 and columns 99 as 9; with no state characters the selection range
    // is 0.
    EXPECT_EQ(std::int32_t{mc->Attr.Rec.BitsPerBox}, 3);
    EXPECT_EQ(std::int32_t{mc->Attr.Rec.Columns}, 9);
    EXPECT_EQ(mc->selRange, 0);
    // Both draw and write their script without trouble.
    d->drawView();
    TObject::destroy(d);
}

TEST_F(KindsFormatTest, ScrollBarLinksThatDoNotMatchAreDroppedAndOrphanBarsGo)
{
    struct Case {
        const char* what;
        Bytes controls;
        unsigned count;
        std::size_t listScrollBars; // list boxes' scroll bars left in the design
        bool linked;                // the list box at front index 2 keeps a bar
    };
    auto design = [](std::initializer_list<Bytes> records) {
        ByteWriter w;
        for (const auto& r : records) w.append(r);
        return w.bytes;
    };
    ByteWriter button;
    button.u16(501);
    viewRecord(button, TRect(40, 2, 50, 4), 0, 0x1035, 0x0311);
    // A button record, used as a link target that is not a list box, or as a control the list box
    // wrongly names.
    button.str("O~k~").u16(10).u8(1).u8(1).field("O~k~", 24).u32(10).u32(2).field("PButton", 24);
    button.field("Control", 24).field("hcNoContext", 24).u32(0).field("cmOK", 24).u32(10).u16(1);
    options(button, 0x1035, 0x0311);
    extras(button);
    // Indexes count from the front starting at 1. In "list box names the background", index 3 lies
    // past the two controls. In "two list boxes, one bar", only the first list box may keep the
    // bar.
    const Case cases[] = {
        {"matching", design({listScrollBarRecord(TRect(23, 2, 24, 8), 2, 11, 5), listBoxRecord(3, TRect(3, 2, 23, 8), 1)}),
         2, 1, true},
        {"bar names nothing", design({listScrollBarRecord(TRect(23, 2, 24, 8), 0, 11, 5),
                                      listBoxRecord(3, TRect(3, 2, 23, 8), 1)}),
         2, 0, false},
        {"bar names a button", design({listScrollBarRecord(TRect(23, 2, 24, 8), 3, 11, 5),
                                       listBoxRecord(3, TRect(3, 2, 23, 8), 1), button.bytes}),
         3, 0, false},
        {"list box names no bar", design({listScrollBarRecord(TRect(23, 2, 24, 8), 2, 11, 5),
                                          listBoxRecord(3, TRect(3, 2, 23, 8), 0)}),
         2, 0, false},
        {"list box names the button", design({button.bytes, listBoxRecord(3, TRect(3, 2, 23, 8), 1)}), 2, 0, false},
        {"list box names the background", design({listScrollBarRecord(TRect(23, 2, 24, 8), 2, 11, 5),
                                                  listBoxRecord(3, TRect(3, 2, 23, 8), 3)}),
         2, 0, false},
        {"two list boxes, one bar", design({listScrollBarRecord(TRect(23, 2, 24, 8), 2, 11, 5),
                                            listBoxRecord(3, TRect(3, 2, 23, 8), 1),
                                            listBoxRecord(3, TRect(3, 9, 23, 15), 1)}),
         3, 1, true},
    };
    for (const Case& c : cases) {
        TDesignDialog* d = readControls(3, c.controls, c.count);
        ASSERT_NE(d, nullptr) << c.what;
        std::size_t bars = 0;
        for (TView* v : d->Controls()) {
            if (auto* bar = dynamic_cast<TDesignListScrollBar*>(v)) {
                ++bars;
                auto* owner = dynamic_cast<TDesignListBox*>(bar->ListBox);
                ASSERT_NE(owner, nullptr) << c.what;
                EXPECT_EQ(owner->vScrollBar, bar) << c.what;
            }
            if (auto* b = dynamic_cast<TDesignListBox*>(v)) {
                if (b->vScrollBar) {
                    EXPECT_EQ(dynamic_cast<TDesignListScrollBar*>(b->vScrollBar)->ListBox, b);
                }
                // Each list box's Scrollbar field must agree with whether it kept a bar.
                EXPECT_EQ(std::uint16_t{b->Rec.Scrollbar}, b->vScrollBar ? 1 : 0) << c.what;
            }
        }
        EXPECT_EQ(bars, c.listScrollBars) << c.what;
        auto controls = d->Controls();
        auto first = std::find_if(controls.begin(), controls.end(),
                                   [](TView* v) { return dynamic_cast<TDesignListBox*>(v) != nullptr; });
        ASSERT_NE(first, controls.end()) << c.what;
        // The first list box in front order is the one the case's Linked describes.
        EXPECT_EQ(static_cast<TDesignListBox*>(*first)->vScrollBar != nullptr, c.linked) << c.what;
        // Every view left can be deleted, also the last one first.
        while (!d->Controls().empty()) {
            TView* v = d->Controls().back();
            d->remove(v);
            TObject::destroy(v);
        }
        TObject::destroy(d);
    }
}

TEST_F(KindsFormatTest, ALabelNamingAnOrphanBarLosesItsLinkWhenTheBarGoes)
{
    // The bar names no owner, so it goes; the label that names it stays,
    // named after nothing, and can be drawn and deleted.
    ByteWriter label;
    label.u16(504);
    viewRecord(label, TRect(22, 1, 29, 2), 0x20, 0x0031, 0x0311);
    // The label names front index 1, the bar that names no owner.
    label.str("~B~ar").u16(1).field("~B~ar", 80).field("PLabel", 24);
    ByteWriter controls;
    controls.append(listScrollBarRecord(TRect(23, 2, 24, 8), 0, 11, 5));
    controls.append(label.bytes);
    TDesignDialog* d = readControls(3, controls.bytes, 2);
    ASSERT_NE(d, nullptr);
    auto all = d->Controls();
    // Only the label is left once the orphan bar is dropped.
    ASSERT_EQ(all.size(), 1u);
    auto* l = dynamic_cast<TDesignLabel*>(all[0]);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->link, nullptr);
    d->drawView();
    TDesignDialog* start = CurrentDesign;
    CurrentDesign = d;
    SelectionList.SelectOnly(l);
    // Deleting the selected label must work with no linked control to take along.
    DeleteSelected(d);
    EXPECT_TRUE(d->Controls().empty());
    CurrentDesign = start;
    TObject::destroy(d);
}

TEST_F(KindsFormatTest, AMemoNamingOneBarTwiceKeepsItOnce)
{
    ByteWriter controls;
    controls.append(listScrollBarRecord(TRect(23, 9, 24, 15), 2, 0, 5));
    // The memo names bar 1 as both its horizontal and its vertical bar, and asks for a buffer of
    // 200000.
    controls.append(memoRecord(3, TRect(3, 9, 23, 15), 1, 1, 200000));
    TDesignDialog* d = readControls(3, controls.bytes, 2);
    ASSERT_NE(d, nullptr);
    auto* m = control<TDesignMemo>(d, 1);
    ASSERT_NE(m, nullptr);
    // The bar is kept once, as the vertical bar, and the horizontal link is dropped.
    EXPECT_EQ(m->vScrollBar, control<TDesignListScrollBar>(d, 0));
    EXPECT_EQ(m->hScrollBar, nullptr);
    EXPECT_EQ(std::uint16_t{m->Rec.ScrollBars}, memoVScrollBar);
    // The record keeps 0xFFFF for the oversized buffer, while the design-time editor holds 255.
    EXPECT_EQ(std::int32_t{m->Rec.BufferSize}, 0xFFFF);
    EXPECT_EQ(m->bufSize, 255u);
    TObject::destroy(d);
}

TEST_F(KindsFormatTest, ACutListBoxRecordIsAStreamErrorAndTheDesignStays)
{
    ByteWriter controls;
    controls.append(listScrollBarRecord(TRect(23, 2, 24, 8), 2, 11, 5));
    controls.append(listBoxRecord(3, TRect(3, 2, 23, 8), 1));
    Bytes file = designFile(3, controls.bytes, 2, 0);
    // The file is cut 150 bytes into the list-box record: after the leading 4 + 30 bytes and the
    // whole bar record.
    file.resize(4 + 30 + listScrollBarRecord(TRect(23, 2, 24, 8), 2, 11, 5).size() + 150);
    writeFile(dir / "CUT.DLG", file);
    TDesignDialog* before = CurrentDesign;
    std::string shown;
    EXPECT_EQ(read(path("CUT.DLG"), &shown), nullptr);
    // The reader reports the cut through a shown message with stream error status -3.
    EXPECT_TRUE(shows(shown, "Stream Error Status = -3")) << shown;
    // A failed read leaves the current design in place.
    EXPECT_EQ(CurrentDesign, before);
}

TEST_F(KindsFormatTest, MergeBringsAListBoxOnlyTogetherWithItsScrollBar)
{
    struct Case {
        TRect listBox, bar;
        std::size_t merged;
    };
    const Case cases[] = {
        {TRect(3, 2, 23, 8), TRect(23, 2, 24, 8), 2},   // both inside
        {TRect(3, 2, 23, 8), TRect(70, 2, 71, 8), 0},   // the bar outside
        {TRect(70, 2, 90, 8), TRect(23, 2, 24, 8), 0},  // the list box outside
    };
    for (const Case& c : cases) {
        ByteWriter controls;
        // Bar at index 1 names owner 2, and the list box at index 2 names bar 1.
        controls.append(listScrollBarRecord(c.bar, 2, 11, 5));
        controls.append(listBoxRecord(3, c.listBox, 1));
        TDesignDialog* loaded = readControls(3, controls.bytes, 2);
        ASSERT_NE(loaded, nullptr);
        // MergeDesign reports success only when both controls come across. If either lies outside,
        // neither is merged.
        EXPECT_EQ(MergeDesign(loaded), c.merged == 2);
        TObject::destroy(loaded);
        auto merged = CurrentDesign->Controls();
        EXPECT_EQ(merged.size(), c.merged);
        for (TView* v : merged) {
            if (auto* b = dynamic_cast<TDesignListBox*>(v)) {
                auto* bar = dynamic_cast<TDesignListScrollBar*>(b->vScrollBar);
                ASSERT_NE(bar, nullptr);
                // A merged bar must belong to the current design and still point at the merged
                // list box.
                EXPECT_EQ(bar->owner, CurrentDesign);
                EXPECT_EQ(bar->ListBox, b);
            }
        }
        for (TView* v : merged) {
            CurrentDesign->remove(v);
            TObject::destroy(v);
        }
        // The selection is cleared so each case starts empty.
        SelectionList.Clear();
    }
}

} // namespace
