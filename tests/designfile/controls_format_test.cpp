// Design files with push buttons and labels: the bytes a save writes, the
// records of every version, and damaged records.
#include "designfile_support.h"

#include "controls/controldialog.h"
#include "controls/designbutton.h"
#include "controls/designlabel.h"
#include "controls/labelling.h"
#include "design/designdialog.h"
#include "designfile/mergedesign.h"
#include "designfile/readdesign.h"
#include "designfile/savedesign.h"
#include "designstate/selection.h"

namespace {

using namespace dftest;

// A button record (type 501) of the given version; Extras only in version 3.
Bytes buttonRecord(int version, TRect r, std::string_view text, std::string_view extra2 = "")
{
    // Bytes of a type 501 record; designFile wraps them in a whole file.
    ByteWriter w;
    w.u16(501);
    viewRecord(w, r, 0, 0x1035, 0x0311);
    w.str(text).u16(10).u8(1).u8(1); // title, cmOK, bfDefault, amDefault
    // The version 0 layout ends after Flags. It has no height, type or variable names, and none of
    // the trailing options words.
    if (version == 0) {
        // Text, Width, HelpCtxName, HelpCtx, command name, Command, Flags.
        w.field(text, 24).u32(0).field("hcOld", 24).u32(3).field("cmOK", 24).u32(10).u16(1);
        return w.bytes;
    }
    // Width and height come from r; TRect(5,3,15,5) gives 10 and 2.
    w.field(text, 24).u32(r.b.x - r.a.x).u32(r.b.y - r.a.y).field("PButton", 24).field("Control", 24);
    w.field("hcNoContext", 24).u32(0).field("cmOK", 24).u32(10).u16(1);
    w.u16(0).u16(version == 3 ? 0x1035 : 0x0035).u16(0).u16(0x0311);
    if (version == 3) w.str("").str(extra2).zeros(4);
    return w.bytes;
}

class ControlsFormatTest : public ControlRecordsTest {};

TEST_F(ControlsFormatTest, AButtonWithItsLabelIsSavedAsTheRecordsLayOut)
{
    // What Ctrl-B with "O~k~", width 10, command cmOK and bfDefault makes,
    // and a label "~B~utton" for it.
    TDesignButton* b = TDesignButton::NewButton();
    b->Rec.Text.set("O~k~");
    b->Rec.Width = 10;
    b->Rec.CommandName.set("cmOK");
    b->Rec.Command = 10;
    b->Rec.Flags = bfDefault;
    b->Extras.strings[1] = "x\"y";
    b->ApplyRecord();
    FinishAdd(CurrentDesign, b);
    AttachLabel(nullptr, "~B~utton", b);
    CurrentDesign->FocusControl(b);
    // Asserted so that the rectangle in the expected record matches where FinishAdd placed the
    // button.
    ASSERT_EQ(b->getBounds(), TRect(49, 15, 59, 17));
    FieldCounter = 9;
    ASSERT_TRUE(WriteDesignFile(path("PAIR.DLG")));

    ByteWriter controls;
    controls.append(labelRecord(3, TRect(48, 14, 55, 15), "~B~utton", 2));
    controls.append(buttonRecord(3, TRect(49, 15, 59, 17), "O~k~", "x\"y"));
    const Bytes got = readFile(dir / "PAIR.DLG"), want = designFile(3, controls.bytes, 2, 2);
    EXPECT_EQ(got.size(), want.size());
    // On a mismatch, the message gives the first differing offset and up to 40 bytes from each
    // side.
    const auto diff = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
    EXPECT_EQ(diff.first, got.end()) << "first difference at offset " << (diff.first - got.begin()) << ": "
                                 << std::string(diff.first, std::min(got.end(), diff.first + 40)) << " / "
                                 << std::string(diff.second, std::min(want.end(), diff.second + 40));
}

TEST_F(ControlsFormatTest, EveryVersionLoadsButtonsAndLabels)
{
    for (int version = 0; version <= 3; ++version) {
        ByteWriter controls;
        controls.append(labelRecord(version, TRect(4, 2, 10, 3), "~N~ame", 2));
        controls.append(buttonRecord(version, TRect(5, 3, 15, 5), "O~k~", "e2"));
        writeFile(dir / "V.DLG", designFile(version, controls.bytes, 2, 2));
        TDesignDialog* d = read(path("V.DLG"));
        ASSERT_NE(d, nullptr) << version;
        auto* label = control<TDesignLabel>(d, 0);
        auto* button = control<TDesignButton>(d, 1);
        ASSERT_NE(label, nullptr) << version;
        ASSERT_NE(button, nullptr) << version;
        EXPECT_EQ(label->link, button) << version;
        EXPECT_EQ(label->Rec.Text.get(), "~N~ame") << version;
        EXPECT_EQ(label->Rec.TypeName.get(), "PLabel") << version;
        EXPECT_TRUE(label->options & ofSelectable);
        EXPECT_EQ(button->getBounds(), TRect(5, 3, 15, 5)) << version;
        EXPECT_EQ(button->Rec.Text.get(), "O~k~") << version;
        EXPECT_EQ(std::int32_t{button->Rec.Command}, 10) << version;
        // Every record gets ofVersion20 in its Options.
        EXPECT_EQ(std::uint16_t{button->Rec.Options.Options}, 0x1035) << version;
        EXPECT_EQ(std::uint16_t{button->Rec.Options.EventMask}, 0x0311) << version;
        EXPECT_EQ(button->Extras.strings[1], version == 3 ? "e2" : "") << version;
        if (version == 0) {
            // Height 2 and the defaults of the names the old record lacks.
            EXPECT_EQ(std::int32_t{button->Rec.Height}, 2);
            EXPECT_EQ(button->Rec.VarName.get(), "Control");
            EXPECT_EQ(button->Rec.TypeName.get(), "PButton");
            EXPECT_EQ(button->Rec.HelpCtxName.get(), "hcOld");
            EXPECT_EQ(std::int32_t{button->Rec.HelpCtx}, 3);
            EXPECT_EQ(std::uint16_t{button->Rec.Options.OptionsMode}, 0);
        }
        TObject::destroy(d);
    }
}

TEST_F(ControlsFormatTest, ALoadedVersionTwoDesignIsSavedAsVersionThreeWithEmptyExtras)
{
    ByteWriter controls;
    controls.append(buttonRecord(2, TRect(5, 3, 15, 5), "O~k~"));
    writeFile(dir / "V2.DLG", designFile(2, controls.bytes, 1, 1));
    TDesignDialog* d = read(path("V2.DLG"));
    ASSERT_NE(d, nullptr);
    TDesignDialog* start = CurrentDesign;
    CurrentDesign = d;
    ASSERT_TRUE(WriteDesignFile(path("V3.DLG")));
    CurrentDesign = start;
    TObject::destroy(d);
    ByteWriter want;
    want.append(buttonRecord(3, TRect(5, 3, 15, 5), "O~k~"));
    const Bytes got = readFile(dir / "V3.DLG");
    // The saved file must contain the version 3 button record with empty extras, wherever it lies
    // in the file.
    EXPECT_NE(std::search(got.begin(), got.end(), want.bytes.begin(), want.bytes.end()), got.end());
}

TEST_F(ControlsFormatTest, DamagedOrCutControlRecordsGiveAStreamErrorAndKeepTheDesign)
{
    ByteWriter controls;
    controls.append(labelRecord(3, TRect(4, 2, 10, 3), "~N~ame", 2));
    controls.append(buttonRecord(3, TRect(5, 3, 15, 5), "O~k~"));
    const Bytes good = designFile(3, controls.bytes, 2, 2);
    // Cut inside the button's record, and a button record whose extra
    // strings run past the end.
    Bytes cut(good.begin(), good.begin() + 400);
    Bytes longExtra = good;
    const std::size_t extrasAt = 4 + 2 + 22 + 2 + labelRecord(3, TRect(4, 2, 10, 3), "~N~ame", 2).size() +
                                 buttonRecord(3, TRect(5, 3, 15, 5), "O~k~").size() - 6;
    longExtra.resize(extrasAt);
    longExtra.push_back(200);
    for (const Bytes& bytes : {cut, longExtra}) {
        writeFile(dir / "BAD.DLG", bytes);
        TDesignDialog* before = CurrentDesign;
        // Set before the read to show that a failed read leaves it set.
        Modified = true;
        std::string shown;
        EXPECT_EQ(read(path("BAD.DLG"), &shown), nullptr);
        EXPECT_TRUE(shows(shown, "Stream Error Status = -3")) << shown;
        // A failed read returns null and keeps the current design.
        EXPECT_EQ(CurrentDesign, before);
        EXPECT_TRUE(Modified);
    }
}

TEST_F(ControlsFormatTest, ALabelWhoseLinkIsMissingLoadsWithoutALink)
{
    // Every link value other than 2, the button, loads a label with no link.
    for (unsigned link : {0u, 1u, 3u, 4u, 99u}) {
        // 1 is the label itself, 3 the background, 4 the frame, 99 nothing.
        ByteWriter controls;
        controls.append(labelRecord(3, TRect(4, 2, 10, 3), "~N~ame", link));
        controls.append(buttonRecord(3, TRect(5, 3, 15, 5), "O~k~"));
        writeFile(dir / "L.DLG", designFile(3, controls.bytes, 2, 2));
        TDesignDialog* d = read(path("L.DLG"));
        ASSERT_NE(d, nullptr) << link;
        auto* label = control<TDesignLabel>(d, 0);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->link, nullptr) << link;
        TObject::destroy(d);
    }
}

TEST_F(ControlsFormatTest, SizesAndPositionsAreKeptInsideTheLimits)
{
    ByteWriter controls;
    controls.append(labelRecord(3, TRect(-9000, 2, -8000, 40), "~N~ame", 2));
    controls.append(buttonRecord(3, TRect(5, 30000, 1000, 30001), "O~k~"));
    writeFile(dir / "BIG.DLG", designFile(3, controls.bytes, 2, 2));
    TDesignDialog* d = read(path("BIG.DLG"));
    ASSERT_NE(d, nullptr);
    auto* label = control<TDesignLabel>(d, 0);
    auto* button = control<TDesignButton>(d, 1);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(button, nullptr);
    // The 1000-column label comes out 132 wide and 1 high; x is held at -255.
    EXPECT_EQ(label->size, TPoint(132, 1));
    EXPECT_EQ(label->origin.x, -255);
    EXPECT_EQ(button->size, TPoint(132, 2));
    // The button's y of 30000 is held at 255. Its width field becomes 80, while the view is 132
    // wide.
    EXPECT_EQ(button->origin.y, 255);
    EXPECT_EQ(std::int32_t{button->Rec.Width}, 80);
    TObject::destroy(d);
}

TEST_F(ControlsFormatTest, MergeKeepsALabelWithTheControlItNames)
{
    // The label lies inside the dialog, its button outside: both stay out.
    ByteWriter controls;
    controls.append(labelRecord(3, TRect(4, 2, 10, 3), "~N~ame", 2));
    controls.append(buttonRecord(3, TRect(70, 3, 80, 5), "O~k~"));
    controls.append(buttonRecord(3, TRect(5, 6, 15, 8), "~G~o"));
    writeFile(dir / "M.DLG", designFile(3, controls.bytes, 3, 2));
    TDesignDialog* loaded = read(path("M.DLG"));
    ASSERT_NE(loaded, nullptr);
    // The merge returns false here, and only ~G~o joins the current design.
    EXPECT_FALSE(MergeDesign(loaded));
    TObject::destroy(loaded);
    auto merged = CurrentDesign->Controls();
    ASSERT_EQ(merged.size(), 1u);
    auto* go = dynamic_cast<TDesignButton*>(merged[0]);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->Rec.Text.get(), "~G~o");
    // The merged button is selected alone.
    EXPECT_EQ(SelectionList.Count(), 1);
}

} // namespace
