// The design file's bytes: what a save writes, and what a read accepts in
// each version.
#include "designfile_support.h"

#include "design/designbackground.h"
#include "design/designdialog.h"
#include "design/positionindicator.h"
#include "designfile/readdesign.h"
#include "designfile/savedesign.h"
#include "designstate/indicators.h"
#include "tv/views/frame.h"

#include <cstring>

namespace {

using namespace dftest;

ByteWriter fileHeader(std::uint32_t signature)
{
    ByteWriter w;
    w.u32(signature);
    w.append(DialogPart());
    w.u16(1);                   // the background is sub-view 1
    w.i16s({1, 1, 61, 19});     // SavedBounds
    return w;
}

class DesignFileFormatTest : public DesignFileTest {
protected:
    // Queues a screen capture and an Enter key so that a message box, if the read raises one, is
    // answered and its text kept. The true argument makes the read take the field counter from the
    // file; the merge test passes false for the opposite case.
    TDesignDialog* read(const std::string& name, std::string* shown = nullptr, TDesignReadResult* result = nullptr)
    {
        std::string screen;
        bool boxShown = false;
        term->pushAction([&] {
            screen = term->screenText();
            boxShown = true;
        });
        term->pushKey(kbEnter);
        TDesignDialog* d = ReadDesignFile(name, true, result);
        // When no box came, the queued action and key are still pending and would otherwise answer
        // the next prompt of the test, so they are dropped; Shown is then left empty.
        if (!boxShown) term->clearScript();
        if (shown) *shown = boxShown ? screen : std::string();
        return d;
    }
    // Checks the three fixed sub-views rebuilt by the read: the background first in the list, the
    // position indicator directly before the frame at its fixed bounds, the frame last, and
    // ofTopSelect cleared on the dialog.
    static void expectFixedSubViews(TDesignDialog* d)
    {
        ASSERT_NE(d->frame, nullptr);
        ASSERT_NE(d->Background, nullptr);
        ASSERT_NE(d->PosIndicator, nullptr);
        EXPECT_EQ(d->Background->pattern, '\xB0');
        EXPECT_EQ(d->first(), d->Background);
        EXPECT_EQ(d->PosIndicator->next, d->frame);
        EXPECT_EQ(d->last, d->frame);
        EXPECT_EQ(d->PosIndicator->getBounds(), TRect(46, 17, 57, 18));
        EXPECT_FALSE(d->options & ofTopSelect);
    }
};

// The save leaves the position indicator out of the record, so the bytes equal DialogPart with no
// controls. They are followed by the background's front index, the SavedBounds of a new design,
// the default block, the extras and the counter 7 as the last word.
TEST_F(DesignFileFormatTest, ANewDesignIsWrittenAsVersionThreeWithoutThePositionIndicator)
{
    FieldCounter = 7;
    ASSERT_TRUE(WriteDesignFile(path("NEW.DLG")));
    ByteWriter want;
    want.u32(0x1234ABD0).append(DialogPart());
    want.u16(1).i16s({10, 2, 70, 20}).append(DefaultAttributeBlock());
    want.zeros(6);   // six empty extra strings
    want.u16(7);     // field counter
    EXPECT_EQ(readFile(dir / "NEW.DLG"), want.bytes);
    // The indicator is back in front of the frame.
    EXPECT_EQ(CurrentDesign->PosIndicator->owner, CurrentDesign);
    EXPECT_EQ(CurrentDesign->PosIndicator->next, CurrentDesign->frame);
}

// Every attribute is set away from its default, so a field lost or shifted on either side shows up
// in the block comparison or in the byte comparison of the second save.
TEST_F(DesignFileFormatTest, WhatIsSavedReadsBackEqualAndSavesToTheSameBytes)
{
    TDesignDialog* d = CurrentDesign;
    d->palette = dpBlueDialog;
    d->title = "Round trip";
    d->SavedBounds = TRect(0, 0, 80, 23);
    TDialogAttrBlock& b = d->Attr.Block;
    b.DlgTitle.set("Round trip");
    b.ResourceKey.set("RK");
    b.HelpCtxName.set("hcRound");
    b.HelpCtx = 9;
    b.DlgMemoLength = 9;
    std::memcpy(b.DlgMemo, "memo text", 9);
    b.DlgPalette = 0;
    b.WindowFlags = 0x0F;
    b.Options = {1, 0x0043, 1, 0x00FF};
    d->Attr.Extras.strings = {"e1", "", "e3", "", "", "e6"};
    FieldCounter = 12;
    ASSERT_TRUE(WriteDesignFile(path("ROUND.DLG")));
    const Bytes first = readFile(dir / "ROUND.DLG");

    // Zeroing the counter first shows that the 12 afterwards comes from the file and is not the
    // old value kept.
    FieldCounter = 0;
    TDesignDialog* r = read(path("ROUND.DLG"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(DesignFileVersion, 3);
    EXPECT_EQ(FieldCounter, 12);
    EXPECT_EQ(r->palette, dpBlueDialog);
    EXPECT_EQ(r->title, "Round trip");
    EXPECT_EQ(r->getBounds(), d->getBounds());
    EXPECT_EQ(r->SavedBounds, TRect(0, 0, 80, 23));
    EXPECT_EQ(std::memcmp(&r->Attr.Block, &b, sizeof b), 0);
    EXPECT_EQ(r->Attr.Extras.strings, d->Attr.Extras.strings);
    expectFixedSubViews(r);

    // The copy writes the same file.
    TDesignDialog* saved = CurrentDesign;
    // WriteDesignFile saves whatever CurrentDesign points to, so the read copy is swapped in for
    // the second save and the original is restored before the copy is destroyed.
    CurrentDesign = r;
    ASSERT_TRUE(WriteDesignFile(path("AGAIN.DLG")));
    CurrentDesign = saved;
    EXPECT_EQ(readFile(dir / "AGAIN.DLG"), first);
    TObject::destroy(r);
}

// The version 1 signature is one above version 0. Its block has no resource key between the class
// name and the help-context name, and no palette or window-flags words. The read fills ResourceKey
// empty, the palette 2 and the window flags 5, and ORs 0x1000 into the options, so 0x0043 becomes
// 0x1043.
TEST_F(DesignFileFormatTest, VersionOneHasNoResourceKeyWindowFlagsPaletteOrExtras)
{
    ByteWriter w = fileHeader(0x1234ABCE);
    // Bytes 0 to 213: title, function, data record and class names.
    w.field("Old title", 80).field("MakeOld", 80).field("OldRec", 25).field("POld", 25);
    // Bytes 240 to 783: help-context name and number, the memo.
    w.field("hcOld", 25).u32(7).u16(3).str("bc").zeros(509);
    w.u16(1).u16(0x0043).u16(0).u16(0xFF1F); // options record
    w.u16(42);                                 // field counter
    writeFile(dir / "V1.DLG", w.bytes);

    TDesignDialog* r = read(path("V1.DLG"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(DesignFileVersion, 1);
    EXPECT_EQ(FieldCounter, 42);
    const TDialogAttrBlock& b = r->Attr.Block;
    EXPECT_EQ(b.DlgTitle.get(), "Old title");
    EXPECT_EQ(b.FunctionName.get(), "MakeOld");
    EXPECT_EQ(b.DataRecName.get(), "OldRec");
    EXPECT_EQ(b.ClassName.get(), "POld");
    EXPECT_TRUE(b.ResourceKey.empty());
    EXPECT_EQ(b.HelpCtxName.get(), "hcOld");
    EXPECT_EQ(std::int32_t{b.HelpCtx}, 7);
    EXPECT_EQ(std::uint16_t{b.DlgMemoLength}, 3);
    EXPECT_EQ(std::string(b.DlgMemo, 3), "\x02" "bc");
    EXPECT_EQ(std::uint16_t{b.DlgPalette}, 2);
    EXPECT_EQ(std::uint16_t{b.WindowFlags}, 5);
    EXPECT_EQ(std::uint16_t{b.Options.OptionsMode}, 1);
    EXPECT_EQ(std::uint16_t{b.Options.Options}, 0x1043); // ofVersion20 added
    EXPECT_EQ(std::uint16_t{b.Options.EventMask}, 0xFF1F);
    for (const auto& s : r->Attr.Extras.strings) EXPECT_TRUE(s.empty());
    EXPECT_EQ(r->SavedBounds, TRect(1, 1, 61, 19));
    expectFixedSubViews(r);
    TObject::destroy(r);
}

// The version 2 signature adds the resource key and the palette word (the u16(1) after the memo)
// to version 1, but still has no window flags, so these default to 5. Unlike version 1, the
// options are not changed.
TEST_F(DesignFileFormatTest, VersionTwoHasNoWindowFlagsOrExtras)
{
    ByteWriter w = fileHeader(0x1234ABCF);
    // Bytes 0 to 785: up to and including the palette mirror.
    w.field("T2", 80).field("make2", 80).field("rec2", 25).field("TDlg2", 25).field("KEY", 25);
    w.field("hc2", 25).u32(3).u16(0).zeros(512).u16(1);
    w.u16(0).u16(0x0041).u16(1).u16(0x00FF); // options record
    w.u16(5);                                  // field counter
    writeFile(dir / "V2.DLG", w.bytes);

    TDesignDialog* r = read(path("V2.DLG"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(DesignFileVersion, 2);
    EXPECT_EQ(FieldCounter, 5);
    const TDialogAttrBlock& b = r->Attr.Block;
    EXPECT_EQ(b.FunctionName.get(), "make2");
    EXPECT_EQ(b.ResourceKey.get(), "KEY");
    EXPECT_EQ(b.HelpCtxName.get(), "hc2");
    EXPECT_EQ(std::uint16_t{b.DlgPalette}, 1);
    EXPECT_EQ(std::uint16_t{b.WindowFlags}, 5);
    EXPECT_EQ(std::uint16_t{b.Options.Options}, 0x0041); // taken as it is
    EXPECT_EQ(std::uint16_t{b.Options.EventMaskMode}, 1);
    EXPECT_EQ(std::uint16_t{b.Options.EventMask}, 0x00FF);
    for (const auto& s : r->Attr.Extras.strings) EXPECT_TRUE(s.empty());
    expectFixedSubViews(r);
    TObject::destroy(r);
}

// Version 0: the record ends after SavedBounds and the file after the dialog.
Bytes versionZeroFile(std::uint32_t signature) { return fileHeader(signature).bytes; }

// A version 0 file ends after SavedBounds, so the whole block takes the new-design defaults and
// the counter becomes 100 whatever it held before. helpCtx 1 comes from the TView record in
// DialogPart.
TEST_F(DesignFileFormatTest, VersionZeroGetsTheDefaultsAndFieldCounter100)
{
    writeFile(dir / "V0.DLG", versionZeroFile(0x1234ABCD));
    FieldCounter = 3;
    TDesignDialog* r = read(path("V0.DLG"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(DesignFileVersion, 0);
    EXPECT_EQ(FieldCounter, 100);
    const TDialogAttrBlock& b = r->Attr.Block;
    EXPECT_EQ(b.FunctionName.get(), "MakeDialog");
    EXPECT_EQ(b.HelpCtxName.get(), "hcNoContext");
    EXPECT_EQ(std::uint16_t{b.WindowFlags}, 5);
    EXPECT_EQ(std::uint16_t{b.Options.Options}, 0x1043);
    EXPECT_EQ(r->helpCtx, 1);
    expectFixedSubViews(r);
    TObject::destroy(r);
}

// The accepted signatures are 0x1234ABCD plus the version 0 to 3. The values one below and one
// above that range are rejected, as are two unrelated words, each with the "not readable" box and
// no stream error.
TEST_F(DesignFileFormatTest, OnlySignaturesOfVersionsZeroToThreeAreAccepted)
{
    struct Case {
        std::uint32_t signature;
        bool accepted;
    };
    for (Case c : {Case{0x1234ABCC, false}, Case{0x1234ABCD, true}, Case{0x1234ABD1, false},
                   Case{0x00000000, false}, Case{0xFFFFFFFF, false}}) {
        writeFile(dir / "SIG.DLG", versionZeroFile(c.signature));
        std::string shown;
        TDesignReadResult result;
        // The bare name works because SetUp made the temporary directory the working directory,
        // and the box repeats the name as given.
        TDesignDialog* r = read("SIG.DLG", &shown, &result);
        EXPECT_EQ(r != nullptr, c.accepted) << std::hex << c.signature;
        if (c.accepted) {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(result, TDesignReadResult::ok);
            TObject::destroy(r);
        } else {
            EXPECT_TRUE(shows(shown, "SIG.DLG not readable as a dialog box")) << shown;
            EXPECT_FALSE(shows(shown, "Stream Error"));
            EXPECT_EQ(result, TDesignReadResult::notReadable);
        }
    }
}

// Before each read FieldCounter is set to 33, and it must still be 33 afterwards, so no failing
// read updates it part way. A file that parses to something other than a design dialog gives
// notReadable. A stream that runs short or names an unknown type gives streamError, with its
// status shown in the box.
TEST_F(DesignFileFormatTest, ReadFailuresAreReportedAndLeaveTheCounter)
{
    FieldCounter = 0;
    ASSERT_TRUE(WriteDesignFile(path("GOOD.DLG")));
    Bytes good = readFile(dir / "GOOD.DLG");
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
        TDesignReadResult result;
    };
    ByteWriter plainView;
    // A complete record whose type is not the dialog's 500 but one the stream can read, so an
    // object comes back that is not a design dialog.
    plainView.u32(0x1234ABD0).u16(1).i16s({0, 0, 5, 1, 0, 0}).u8(0).u8(0x20).u16(0).u16(1).u16(0).u16(0x0111).u16(0);
    ByteWriter nilRoot;
    // Type 0 reads as a null object, which is reported as not readable rather than as a stream
    // error.
    nilRoot.u32(0x1234ABD0).u16(0).u16(0);
    ByteWriter unknownType;
    // 4711 names no registered type, so the stream stops with status -5 and reports the type as
    // 4711 and $1267.
    unknownType.u32(0x1234ABD0).u16(4711);
    const std::string text = "This is a text file.\r\nIt is no design.\r\n";
    // CUT.DLG (the first 100 bytes of a good file) and NOCOUNT.DLG (missing the last byte of the
    // counter) both run out of data, status -3. SHORT.DLG holds only half of the signature word.
    const std::vector<Case> cases = {
        {"TEXT.DLG", Bytes(text.begin(), text.end()), "TEXT.DLG not readable as a dialog box",
         TDesignReadResult::notReadable},
        {"VIEW.DLG", plainView.bytes, "VIEW.DLG not readable as a dialog box", TDesignReadResult::notReadable},
        {"NIL.DLG", nilRoot.bytes, "NIL.DLG not readable as a dialog box", TDesignReadResult::notReadable},
        {"CUT.DLG", Bytes(good.begin(), good.begin() + 100), "Stream Error Status = -3",
         TDesignReadResult::streamError},
        {"NOCOUNT.DLG", Bytes(good.begin(), good.end() - 1), "Stream Error Status = -3",
         TDesignReadResult::streamError},
        {"SHORT.DLG", Bytes{0xD0, 0xAB}, "Stream Error Status = -3", TDesignReadResult::streamError},
        {"TYPE.DLG", unknownType.bytes, "Stream Error Status = -5 ErrorInfo = 4711 ($1267)",
         TDesignReadResult::streamError},
    };
    for (const Case& c : cases) {
        writeFile(dir / c.name, c.bytes);
        FieldCounter = 33;
        std::string shown;
        TDesignReadResult result;
        EXPECT_EQ(read(c.name, &shown, &result), nullptr) << c.name;
        EXPECT_TRUE(shows(shown, c.message)) << c.name << "\n" << shown;
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(FieldCounter, 33) << c.name;
    }
    std::string shown;
    // A file that does not exist fails when it is opened, with status -2, through the same box.
    EXPECT_EQ(read("MISSING.DLG", &shown), nullptr);
    EXPECT_TRUE(shows(shown, "Stream Error Status = -2")) << shown;
}

TEST_F(DesignFileFormatTest, MergeReadsWithoutTheFieldCounter)
{
    FieldCounter = 77;
    ASSERT_TRUE(WriteDesignFile(path("M.DLG")));
    FieldCounter = 1;
    // With false the read leaves FieldCounter at 1 instead of taking the 77 stored in the file.
    TDesignDialog* r = ReadDesignFile(path("M.DLG"), false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(FieldCounter, 1);
    TObject::destroy(r);
}

} // namespace
