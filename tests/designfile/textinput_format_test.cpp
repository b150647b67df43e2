// Design files with static texts, input lines, histories, long-integer lines
// and validators: the bytes a save writes, the records of every version, the
// old static-text record and damaged validator records.
#include "designfile_support.h"

#include "controls/designhistory.h"
#include "controls/designinputline.h"
#include "controls/designinputlong.h"
#include "controls/designlabel.h"
#include "controls/designstatictext.h"
#include "controls/inputlinekinds.h"
#include "controls/labelling.h"
#include "designfile/mergedesign.h"
#include "designfile/savedesign.h"

namespace {

using namespace dftest;

// TView's record with the state and cursor the kind has: input lines show a
// cursor (drawn at column 1) and keep sfCursorVis.
ByteWriter& viewFields(ByteWriter& w, TRect r, TPoint cursor, unsigned growMode, unsigned state, unsigned options,
                       unsigned eventMask)
{
    // Bounds are stored as origin and size: TRect(5, 4, 17, 5) gives 5, 4, 12, 1. Then come the
    // cursor, grow mode, a fixed byte and a zero word. State, options and event mask follow as
    // three words.
    w.i16s({r.a.x, r.a.y, r.b.x - r.a.x, r.b.y - r.a.y, cursor.x, cursor.y}).u8(growMode).u8(0x20).u16(0);
    return w.u16(state).u16(options).u16(eventMask);
}

// Characters and zeros up to N, no length byte.
ByteWriter& raw(ByteWriter& w, std::string_view s, std::size_t n)
{
    // s must not be longer than n, since the zero count is n minus its length. "Hi" with n = 255
    // gives 2 characters and 253 zeros.
    w.bytes.insert(w.bytes.end(), s.begin(), s.end());
    return w.zeros(n - s.size());
}

ByteWriter& optionsRecord(ByteWriter& w, unsigned options, unsigned eventMask)
{
    // Four words, with the options second and the event mask fourth; the other two are always
    // zero.
    return w.u16(0).u16(options).u16(0).u16(eventMask);
}

// The six extra strings of version 3, the first one given.
ByteWriter& extras(ByteWriter& w, std::string_view first = "")
{
    // The given string comes first; each of the other five is written as a single zero byte.
    return w.str(first).zeros(5);
}

// viewText is what the view displays and recordText what the record keeps.
// StaticTextsInEveryVersion gives them different contents, so both are needed.
struct StaticText {
    TRect bounds;
    std::string viewText, recordText;
    unsigned attr = 0x70, kind = 0, attribute = 0x70, centred = 0;
    std::string typeName = "PStaticText";
    unsigned recordOptions = 0x1000;
    std::string extra1;
};

// A static text record of type 513.
Bytes staticTextRecord(int version, const StaticText& t)
{
    ByteWriter w;
    w.u16(513);
    // State, options and event mask are fixed here, so only the fields after the view record vary
    // between static texts.
    viewFields(w, t.bounds, {0, 0}, 0x20, 0x0001, 0x1001, 0x0311);
    w.str(t.viewText).u8(t.attr);
    // The record text is stored as a length word and a fixed 255-byte buffer, so its size on disk
    // does not change with the text.
    w.u16(static_cast<unsigned>(t.recordText.size()));
    raw(w, t.recordText, 255);
    w.u32(0).u32(0).u16(t.centred).field(t.typeName, 24).field("Control", 24).u16(t.kind).u32(t.attribute);
    optionsRecord(w, t.recordOptions, 0x0111);
    // Only version 3 has the extra strings, so records of versions 0 to 2 differ only through
    // recordOptions.
    if (version == 3) extras(w, t.extra1);
    return w.bytes;
}

// A picture validator (515) as an input line stores it.
Bytes pictureValidator(std::string_view picture, unsigned options = 0)
{
    ByteWriter w;
    w.u16(515).u16(options).str(picture).field("PPXPictureValidator", 24);
    return w.bytes;
}

struct InputLine {
    TRect bounds;
    unsigned options = 0x1005;
    // The validator is stored as a zero type word when there is none.
    Bytes validator = {0, 0}; // none
    std::string label;
    std::int32_t stringWidth = 0, fieldWidth = 12, historyId = 0;
    std::string fieldName = "Field1", typeName = "PInputLine";
    unsigned validatorKind = 0, recordOptions = 0x1005;
    // The front index of the line's history, written as the record's last word. It is zero when
    // the line has no history.
    unsigned historyRef = 0;
};

// An input line record (505) of the given version.
Bytes inputLineRecord(int version, const InputLine& l)
{
    ByteWriter w;
    w.u16(505);
    viewFields(w, l.bounds, {1, 0}, 0, 0x0003, l.options, 0x0311);
    w.i16s({255, 0, 0, 0, 0}).str("");
    // A validator is stored only when bit 0x1000 is set in the view options. This is why the
    // version 0 and 1 cases below use 0x0005.
    if (l.options & 0x1000) w.append(l.validator);
    // Version 0 has no label, no variable name, no validator kind and no options record, and it
    // ends its help context with "hcOld" and 6 instead of "hcNoContext" and 0.
    if (version == 0) {
        w.u32(static_cast<std::uint32_t>(l.stringWidth)).u32(static_cast<std::uint32_t>(l.fieldWidth));
        w.u32(static_cast<std::uint32_t>(l.historyId)).field(l.fieldName, 24).field("hcOld", 24).u32(6);
        w.field(l.typeName, 24);
    } else {
        w.field(l.label, 80).u32(static_cast<std::uint32_t>(l.stringWidth)).u32(static_cast<std::uint32_t>(l.fieldWidth));
        w.u32(static_cast<std::uint32_t>(l.historyId)).field(l.fieldName, 24).field("hcNoContext", 24).u32(0);
        w.field(l.typeName, 24).field("Control", 24);
        // The validator kind word exists only from version 2 on.
        if (version >= 2) w.u16(l.validatorKind);
        optionsRecord(w, l.recordOptions, 0x0111);
        if (version == 3) extras(w);
    }
    // Every version ends with the history reference.
    w.u16(l.historyRef);
    return w.bytes;
}

// A history record (510) naming the sub-view at front index Link.
Bytes historyRecord(TRect r, unsigned link, unsigned id)
{
    ByteWriter w;
    w.u16(510);
    viewFields(w, r, {0, 0}, 0, 0x0001, 0x0021, 0x0311);
    // link is the front index of the input line this history serves; id is its history number.
    w.u16(link).u16(id);
    return w.bytes;
}

struct InputLong {
    TRect bounds;
    unsigned options = 0x1005;
    std::int32_t lower = -5, upper = 50, stringWidth = 6, fieldWidth = 8;
    unsigned flags = 3;
    std::string fieldName = "Field2";
    unsigned recordOptions = 0x1005;
};

Bytes inputLongRecord(int version, const InputLong& l)
{
    ByteWriter w;
    w.u16(511);
    viewFields(w, l.bounds, {1, 0}, 0, 0x0003, l.options, 0x0311);
    w.i16s({255, 0, 0, 0, 0}).str("");
    // As in inputLineRecord, bit 0x1000 decides whether a validator word is present; here it is
    // always zero.
    if (l.options & 0x1000) w.u16(0); // no validator
    // Flags and limits appear twice, once after the view part and again inside the record part, so
    // a test of either copy sees the same values.
    w.u16(l.flags).u32(static_cast<std::uint32_t>(l.lower)).u32(static_cast<std::uint32_t>(l.upper));
    w.field("", 80).u32(static_cast<std::uint32_t>(l.stringWidth)).u32(static_cast<std::uint32_t>(l.fieldWidth));
    w.u32(0).u32(static_cast<std::uint32_t>(l.lower)).u32(static_cast<std::uint32_t>(l.upper)).u16(l.flags);
    w.field(l.fieldName, 24).field("PInputLong", 24).field("Control", 24).field("hcNoContext", 24).u32(0);
    optionsRecord(w, l.recordOptions, 0x0111);
    if (version == 3) extras(w);
    w.u16(0); // no history
    return w.bytes;
}

class TextInputFormatTest : public ControlRecordsTest {
protected:
    void TearDown() override
    {
        // Tests may change these widths, so they are set back to 12 and 8 before the next test.
        InputLineDefaultWidth = 12;
        InputLongDefaultWidth = 8;
        ControlRecordsTest::TearDown();
    }
    void expectSame(const Bytes& got, const Bytes& want)
    {
        // std::mismatch with four iterators stops at the shorter sequence, so a size check is
        // still needed to catch extra or missing bytes at the end.
        EXPECT_EQ(got.size(), want.size());
        const auto diff = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
        EXPECT_EQ(diff.first, got.end()) << "first difference at offset " << (diff.first - got.begin());
    }
    void expectContains(const Bytes& got, const Bytes& part)
    {
        // Finds the record as one contiguous run anywhere in the file, so the header and any other
        // records do not matter.
        EXPECT_NE(std::search(got.begin(), got.end(), part.begin(), part.end()), got.end());
    }
    // Saves the loaded design D and gives the file's bytes.
    Bytes saved(TDesignDialog* d)
    {
        TDesignDialog* start = CurrentDesign;
        // WriteDesignFile saves CurrentDesign, so D stands in for it during the write. The
        // original is put back even when the write fails.
        CurrentDesign = d;
        EXPECT_TRUE(WriteDesignFile(path("OUT.DLG")));
        CurrentDesign = start;
        return readFile(dir / "OUT.DLG");
    }
};

TEST_F(TextInputFormatTest, ADesignWithEveryNewKindIsSavedAsTheRecordsLayOut)
{
    TDesignStaticText* text = TDesignStaticText::NewStaticText(CurrentDesign);
    text->SetRecordText("Hi");
    text->ApplyRecord(CurrentDesign);
    text->moveTo(2, 1);
    CurrentDesign->insert(text);

    TDesignInputLine* line = TDesignInputLine::NewInputLine();
    line->Rec.LabelText.set("~N~ame");
    line->Rec.HistoryID = 7;
    ApplyLineWidths(*line, line->Rec, InputLineDefaultWidth);
    // The view takes its options from the record, plus ofSelectable.
    line->options = line->Rec.Options.Options | ofSelectable;
    auto* picture = new TDesignPictureValidator;
    picture->setPicture("###");
    line->setValidator(picture);
    line->Rec.ValidatorKind = vcPicture;
    line->moveTo(5, 4);
    CurrentDesign->insert(line);
    // Attaches a label with the same text to the line, which is why a label record appears in the
    // expected bytes.
    AttachLabel(nullptr, "~N~ame", line);
    CurrentDesign->insert(new TDesignHistory(TRect(17, 4, 20, 5), line, 7));

    TDesignInputLong* number = TDesignInputLong::NewInputLong();
    number->Rec.LowerLimit = -5;
    number->Rec.UpperLimit = 50;
    number->Rec.Flags = ilHex | ilBlankEqZero;
    ApplyLineWidths(*number, number->Rec, InputLongDefaultWidth);
    number->ilOptions = number->Rec.Flags;
    number->lLim = -5;
    number->uLim = 50;
    number->options = 0x1005;
    number->moveTo(5, 7);
    CurrentDesign->insert(number);

    CurrentDesign->FocusControl(text);
    // FieldCounter is saved in the file, so it is fixed here to make the bytes predictable.
    FieldCounter = 9;
    ASSERT_TRUE(WriteDesignFile(path("KINDS.DLG")));

    // Front to back: the long-integer line, the history, the label, the
    // input line (front index 4), the static text.
    ByteWriter controls;
    InputLong l;
    l.bounds = TRect(5, 7, 13, 8);
    // The long-integer line was moved to (5, 7) with default width 8, giving TRect(5, 7, 13, 8).
    controls.append(inputLongRecord(3, l));
    controls.append(historyRecord(TRect(17, 4, 20, 5), 4, 7));
    controls.append(labelRecord(3, TRect(4, 3, 9, 4), "~N~ame", 4));
    InputLine i;
    i.bounds = TRect(5, 4, 17, 5);
    i.validator = pictureValidator("###");
    i.label = "~N~ame";
    i.stringWidth = 10;
    i.historyId = 7;
    i.validatorKind = 1;
    // Points back to the history at front index 2.
    i.historyRef = 2;
    controls.append(inputLineRecord(3, i));
    StaticText t;
    // Width 2 comes from the text "Hi" placed at (2, 1).
    t.bounds = TRect(2, 1, 4, 2);
    t.viewText = t.recordText = "Hi";
    controls.append(staticTextRecord(3, t));
    expectSame(readFile(dir / "KINDS.DLG"), designFile(3, controls.bytes, 5, 5));
}

TEST_F(TextInputFormatTest, StaticTextsInEveryVersion)
{
    for (int version = 0; version <= 3; ++version) {
        StaticText t;
        t.bounds = TRect(3, 2, 8, 4);
        t.viewText = "\x03One\r\x03Two";
        t.recordText = "One\r\nTwo";
        t.centred = 1;
        t.kind = 1;
        t.attr = t.attribute = 0x1E;
        t.typeName = "PColoredText";
        // Version 1 is written with zero record options, yet the next checks expect them to be
        // read back as 0x1000.
        t.recordOptions = version == 1 ? 0x0000 : 0x1000;
        t.extra1 = "e1";
        writeFile(dir / "S.DLG", designFile(version, staticTextRecord(version, t), 1, 1));
        TDesignDialog* d = read(path("S.DLG"));
        ASSERT_NE(d, nullptr) << version;
        auto* s = control<TDesignStaticText>(d, 0);
        ASSERT_NE(s, nullptr) << version;
        EXPECT_EQ(s->text, t.viewText);
        EXPECT_EQ(s->RecordText(), "One\r\nTwo");
        EXPECT_EQ(s->attr, 0x1E);
        EXPECT_EQ(std::uint16_t{s->Rec.Kind}, 1);
        EXPECT_EQ(std::uint16_t{s->Rec.Centered}, 1);
        // Version 1 records get ofVersion20; only version 3 has extra strings.
        EXPECT_EQ(std::uint16_t{s->Rec.Options.Options}, 0x1000) << version;
        EXPECT_EQ(s->Extras.strings[0], version == 3 ? "e1" : "") << version;
        EXPECT_TRUE(s->eventMask & evBroadcast);
        // Written back as a version 3 record.
        t.recordOptions = 0x1000;
        if (version != 3) t.extra1.clear();
        expectContains(saved(d), staticTextRecord(3, t));
        TObject::destroy(d);
    }
}

TEST_F(TextInputFormatTest, TheOldStaticTextRecordIsReadAndWrittenAsTheNewOne)
{
    ByteWriter w;
    w.u16(507);
    // Type 507 carries no record options and a narrower event mask. After reading, both are
    // expected in the new form: options 0x1000 and the broadcast bit in the event mask.
    viewFields(w, TRect(3, 2, 8, 3), {0, 0}, 0x20, 0x0001, 0x0000, 0x0111);
    w.str("Hello").u8(5);
    raw(w, "Hello", 255);
    w.u32(0).u32(0).field("PStaticText", 24);
    for (int version = 0; version <= 3; ++version) {
        writeFile(dir / "OLD.DLG", designFile(version, w.bytes, 1, 1));
        TDesignDialog* d = read(path("OLD.DLG"));
        ASSERT_NE(d, nullptr) << version;
        auto* s = control<TDesignStaticText>(d, 0);
        ASSERT_NE(s, nullptr) << version;
        EXPECT_EQ(s->text, "Hello");
        EXPECT_EQ(s->RecordText(), "Hello");
        EXPECT_EQ(s->attr, 112);
        EXPECT_EQ(std::int32_t{s->Rec.Attribute}, 112);
        EXPECT_EQ(std::uint16_t{s->Rec.Kind}, 0);
        EXPECT_EQ(s->Rec.VarName.get(), "Control");
        EXPECT_EQ(std::uint16_t{s->Rec.Options.Options}, 0x1000);
        EXPECT_EQ(std::uint16_t{s->Rec.Options.EventMask}, 0x0111);
        EXPECT_TRUE(s->options & ofSelectable);
        EXPECT_TRUE(s->eventMask & evBroadcast);
        TObject::destroy(d);
    }
    TDesignDialog* d = read(path("OLD.DLG"));
    ASSERT_NE(d, nullptr);
    StaticText t;
    t.bounds = TRect(3, 2, 8, 3);
    t.viewText = t.recordText = "Hello";
    ByteWriter want;
    want.u16(513);
    // The new-style view part is built here because the view options differ from
    // staticTextRecord's. The first 24 bytes of full (2 for the type, 22 for the view fields) are
    // replaced and the rest is reused.
    viewFields(want, t.bounds, {0, 0}, 0x20, 0x0001, 0x0001, 0x0311);
    const Bytes full = staticTextRecord(3, t);
    want.append(Bytes(full.begin() + 24, full.end()));
    expectContains(saved(d), want.bytes);
    TObject::destroy(d);
}

TEST_F(TextInputFormatTest, InputLinesWithLabelAndHistoryInEveryVersion)
{
    for (int version = 0; version <= 3; ++version) {
        InputLine i;
        i.bounds = TRect(5, 4, 17, 5);
        i.options = version <= 1 ? 0x0005 : 0x1005; // old lines store no validator
        i.label = "~N~ame";
        i.historyId = 7;
        i.recordOptions = version == 1 ? 0x0005 : 0x1005;
        i.historyRef = 1;
        ByteWriter controls;
        // History = 1, label = 2, line = 3, so the history and label point at 3 and the line's
        // historyRef of 1 points back at the history.
        controls.append(historyRecord(TRect(17, 4, 20, 5), 3, 7));
        controls.append(labelRecord(version, TRect(4, 3, 9, 4), "~N~ame", 3));
        controls.append(inputLineRecord(version, i));
        writeFile(dir / "I.DLG", designFile(version, controls.bytes, 3, 3));
        TDesignDialog* d = read(path("I.DLG"));
        ASSERT_NE(d, nullptr) << version;
        auto* history = control<TDesignHistory>(d, 0);
        auto* line = control<TDesignInputLine>(d, 2);
        ASSERT_NE(history, nullptr) << version;
        ASSERT_NE(line, nullptr) << version;
        EXPECT_EQ(history->link, line);
        EXPECT_EQ(FindHistory(line), history);
        EXPECT_EQ(FindLabel(line), control<TDesignLabel>(d, 1));
        EXPECT_EQ(line->maxLen, 10) << version;
        EXPECT_EQ(std::int32_t{line->Rec.HistoryID}, 7);
        EXPECT_EQ(line->Rec.FieldName.get(), "Field1");
        EXPECT_EQ(line->Rec.VarName.get(), "Control");
        EXPECT_EQ(std::uint16_t{line->Rec.ValidatorKind}, 0);
        EXPECT_EQ(std::uint16_t{line->Rec.Options.Options}, 0x1005) << version;
        // Version 0 records have no label text, so the line's record keeps none even though a
        // label view links to it.
        EXPECT_EQ(line->Rec.LabelText.get(), version == 0 ? "" : "~N~ame") << version;
        if (version == 0) {
            EXPECT_EQ(line->Rec.HelpCtxName.get(), "hcOld");
        }
        TObject::destroy(d);
    }
}

TEST_F(TextInputFormatTest, ValidatorRecordsOfEveryKind)
{
    ByteWriter range;
    range.u16(516).u16(0x0002);
    range.zeros(5).u8(0x08).u8(0xFF).u8(0x03).zeros(24); // '+' and the digits
    range.u32(1).u32(10).u32(1).u32(10).u16(0).field("PRangeValidator", 24);
    ByteWriter filter;
    filter.u16(517).u16(0).zeros(12).u32(0x07FFFFFE).zeros(16);
    filter.field("['a'..'z']", 100).field("PFilterValidator", 24);
    ByteWriter lookup;
    lookup.u16(518).u16(0).u16(0).field("MyList", 35).field("PMyLookup", 24);
    struct Case {
        Bytes bytes;
        unsigned kind;
        const char* lines;
    };
    const Case cases[] = {
        {range.bytes, vcRange, "  1 \"PRangeValidator\"\r\n  1 10 1\r\n"},
        {filter.bytes, vcFilter, "  2 \"PFilterValidator\"\r\n  \"['a'..'z']\" 0 0 0 134217726 0 0 0 0\r\n"},
        {lookup.bytes, vcLookup, "  3 \"PMyLookup\"\r\n  \"MyList\"\r\n"},
        {pictureValidator("#*#", voFill), vcPicture, "  0 \"PPXPictureValidator\"\r\n  1 \"#*#\"\r\n"},
    };
    for (const Case& c : cases) {
        InputLine i;
        i.bounds = TRect(5, 4, 17, 5);
        i.validator = c.bytes;
        i.validatorKind = c.kind;
        // Each case saves as version 3 with one control, so reading and saving again must give the
        // same bytes (1049).
        const Bytes file = designFile(3, inputLineRecord(3, i), 1, 1);
        writeFile(dir / "V.DLG", file);
        TDesignDialog* d = read(path("V.DLG"));
        ASSERT_NE(d, nullptr) << c.kind;
        auto* line = control<TDesignInputLine>(d, 0);
        ASSERT_NE(line, nullptr);
        auto* v = dynamic_cast<TDesignValidator*>(line->getValidator());
        ASSERT_NE(v, nullptr) << c.kind;
        TStringScriptSink out;
        v->WriteScriptLines(out);
        // WriteScriptLines turns the validator into script text; each expected string shows the
        // kind number, the type name and then the stored values.
        EXPECT_EQ(out.text, c.lines);
        EXPECT_EQ(std::uint16_t{line->Rec.ValidatorKind}, c.kind);
        expectSame(saved(d), file);
        TObject::destroy(d);
    }
}

TEST_F(TextInputFormatTest, AValidatorKindThatDoesNotMatchTheValidatorIsCorrected)
{
    InputLine i;
    i.bounds = TRect(5, 4, 17, 5);
    i.validatorKind = vcRange; // but no validator
    writeFile(dir / "K.DLG", designFile(3, inputLineRecord(3, i), 1, 1));
    TDesignDialog* d = read(path("K.DLG"));
    ASSERT_NE(d, nullptr);
    // The kind comes from the validator actually read, not from the stored word, so a range kind
    // with no validator becomes vcNone.
    EXPECT_EQ(std::uint16_t{control<TDesignInputLine>(d, 0)->Rec.ValidatorKind}, vcNone);
    TObject::destroy(d);
    // A Turbo Vision picture validator (80) becomes a design one.
    ByteWriter plain;
    // Type 80 with an options word and a picture string, without the type-name field of the design
    // validator.
    plain.u16(80).u16(0).str("##");
    i.validator = plain.bytes;
    i.validatorKind = vcNone;
    writeFile(dir / "K.DLG", designFile(3, inputLineRecord(3, i), 1, 1));
    d = read(path("K.DLG"));
    ASSERT_NE(d, nullptr);
    auto* line = control<TDesignInputLine>(d, 0);
    EXPECT_NE(dynamic_cast<TDesignPictureValidator*>(line->getValidator()), nullptr);
    EXPECT_EQ(std::uint16_t{line->Rec.ValidatorKind}, vcPicture);
    TObject::destroy(d);
}

TEST_F(TextInputFormatTest, LongIntegerLinesInEveryVersion)
{
    for (int version = 0; version <= 3; ++version) {
        InputLong l;
        l.bounds = TRect(5, 7, 13, 8);
        // With a string width of 0 stored, maxLen is still expected to be 6.
        l.stringWidth = 0;
        l.recordOptions = version == 1 ? 0x0005 : 0x1005;
        writeFile(dir / "L.DLG", designFile(version, inputLongRecord(version, l), 1, 1));
        TDesignDialog* d = read(path("L.DLG"));
        ASSERT_NE(d, nullptr) << version;
        auto* line = control<TDesignInputLong>(d, 0);
        ASSERT_NE(line, nullptr) << version;
        EXPECT_EQ(line->maxLen, 6);
        EXPECT_EQ(line->lLim, -5);
        EXPECT_EQ(line->uLim, 50);
        EXPECT_EQ(line->ilOptions, 3);
        EXPECT_EQ(std::int32_t{line->Rec.LowerLimit}, -5);
        EXPECT_EQ(std::uint16_t{line->Rec.Options.Options}, 0x1005) << version;
        TObject::destroy(d);
    }
}

TEST_F(TextInputFormatTest, DamagedValidatorRecordsGiveAStreamErrorAndKeepTheDesign)
{
    InputLine i;
    i.bounds = TRect(5, 4, 17, 5);
    i.validator = pictureValidator("###");
    const Bytes good = designFile(3, inputLineRecord(3, i), 1, 1);
    // Comes to 65. The last four terms are the input line's type word, its 22 bytes of view fields
    // (12 + 4 + 6), five 16-bit numbers and the empty string's byte; the terms before them cover
    // what designFile writes first.
    const std::size_t validatorAt = 4 + 2 + 22 + 2 + 2 + 22 + 10 + 1;
    // Cut inside the validator's type name.
    Bytes cut(good.begin(), good.begin() + static_cast<long>(validatorAt + 10));
    // A type number nobody registered.
    Bytes unknown = good;
    unknown[validatorAt] = 0x57;
    unknown[validatorAt + 1] = 0x02; // 599
    // A button where the validator belongs.
    ByteWriter notValidator;
    notValidator.append(Bytes(good.begin(), good.begin() + static_cast<long>(validatorAt)));
    notValidator.u16(501);
    // A button record of type 501 stands in the validator slot, followed by its own fields.
    viewFields(notValidator, TRect(1, 1, 5, 3), {0, 0}, 0, 1, 0x1035, 0x0311);
    notValidator.str("x").u16(10).u8(0).u8(0);
    struct Case {
        Bytes bytes;
        const char* status;
    };
    const Case cases[] = {{cut, "Status = -3"}, {unknown, "Status = -5"}, {notValidator.bytes, "Status = -3"}};
    for (const Case& c : cases) {
        writeFile(dir / "BAD.DLG", c.bytes);
        // A failed read must leave the current design and its Modified flag as they were.
        TDesignDialog* before = CurrentDesign;
        Modified = true;
        std::string shown;
        EXPECT_EQ(read(path("BAD.DLG"), &shown), nullptr) << c.status;
        EXPECT_TRUE(shows(shown, std::string("Stream Error ") + c.status)) << shown;
        EXPECT_EQ(CurrentDesign, before);
        EXPECT_TRUE(Modified);
    }
}

} // namespace

namespace {

using namespace dftest;

class TextInputMergeTest : public ControlRecordsTest {};

TEST_F(TextInputMergeTest, AHistoryComesOnlyWithItsInputLine)
{
    struct Case {
        TRect line, history;
        std::size_t merged;
    };
    const Case cases[] = {
        {TRect(5, 4, 17, 5), TRect(17, 4, 20, 5), 2},  // both inside: both come, still linked
        {TRect(70, 4, 82, 5), TRect(17, 4, 20, 5), 0}, // the line outside: its history stays too
    };
    for (const Case& c : cases) {
        InputLine i;
        i.bounds = c.line;
        i.historyId = 3;
        i.historyRef = 1;
        ByteWriter controls;
        // The history points at the line at front index 2, and the line's historyRef of 1 points
        // back to it.
        controls.append(historyRecord(c.history, 2, 3));
        controls.append(inputLineRecord(3, i));
        writeFile(dir / "H.DLG", designFile(3, controls.bytes, 2, 2));
        TDesignDialog* loaded = read(path("H.DLG"));
        ASSERT_NE(loaded, nullptr);
        // MergeDesign takes the views it keeps out of loaded into CurrentDesign, and the loaded
        // dialog is then disposed.
        MergeDesign(loaded);
        TObject::destroy(loaded);
        const auto merged = CurrentDesign->Controls();
        ASSERT_EQ(merged.size(), c.merged);
        if (c.merged == 2) {
            auto* line = dynamic_cast<TDesignInputLine*>(merged[1]);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(FindHistory(line), merged[0]);
        }
        // Each merged view is removed before it is destroyed, so the design holds no pointer to it
        // and the next case starts with no controls.
        for (TView* v : merged) {
            CurrentDesign->remove(v);
            TObject::destroy(v);
        }
    }
}

} // namespace
