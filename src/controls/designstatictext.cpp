/*
 * A dialog-designer control for static or coloured text. The record holds the raw text in a fixed
 * array with its length, the kind, the attribute, the width and height overrides and the centring
 * flag. ApplyRecord derives the displayed text and the view size from that record: centre marks
 * are added, line-feed characters dropped, and a zero width or height is replaced by the longest
 * line or the line count. A plain text takes its colour from the design's palette and follows
 * palette changes, while a coloured text keeps its record attribute. There are two stream formats,
 * the current record and an older short one, and both end in checkLoaded. ScriptTextConstant turns
 * the displayed text into an escaped script string.
 */
#include "controls/designstatictext.h"

#include "common/language.h"
#include "common/scriptquote.h"
#include "controls/commonlines.h"
#include "controls/normalizetypename.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "runtime/coloredtext.h"
#include "tv/stream/stream.h"
#include "tv/views/group.h"

#include <algorithm>
#include <cstring>

namespace {
const char centreMark = '\x03';
const uchar newTextAttr = 0x70;
// A width worked out from the text is kept between 2 and 78 columns.
const int minAutoWidth = 2, maxAutoWidth = 78;

const char* const staticNames[2] = {"PStaticText", "TStaticText"};
const char* const coloredNames[2] = {"PColoredText", "TColoredText"};

const char* defaultTypeName(std::uint16_t kind)
{
    // The pair is picked by kind, and the name within the pair by the target language.
    const char* const* names = kind == stkColoredText ? coloredNames : staticNames;
    return names[TargetLanguagePascal ? 0 : 1];
}

// The options record and the part every new static text shares.
void initRecord(TStaticTextRecord& r, uchar attribute)
{
    // Every other record field is reset to its zero value before the options and the attribute are
    // set.
    r = TStaticTextRecord{};
    r.Options = DefaultOptionsRecord(staticTextDefOptions, staticTextDefEventMask);
    r.Attribute = attribute;
}

// Only the answers of a control with an options record: a static text has
// no variable name, help context or data field to tell.
struct TStaticTextFields {
    // A reference, so answers to the common protocol change Rec.Options directly.
    TOptionsRecord& Options;
};
} // namespace

uchar DialogStaticTextColor(TGroup* design)
{
    // Colour 6 of the design's palette; without a design the fixed attribute for new text is used.
    return design ? static_cast<uchar>(design->getColor(6)) : newTextAttr;
}

TDesignStaticText::TDesignStaticText(const TRect& bounds, std::string_view text, uchar attribute)
    : TColoredText(bounds, text, attribute)
{
    eventMask |= evBroadcast;
    options |= ofSelectable;
    initRecord(Rec, attribute);
}

void TDesignStaticText::initNames()
{
    // Normalized with both pairs, so a type name from either the static or the coloured pair gets
    // the same treatment.
    NormalizeTypeName(Rec.TypeName, staticNames[0], staticNames[1]);
    NormalizeTypeName(Rec.TypeName, coloredNames[0], coloredNames[1]);
    NormalizeVarName(Rec.VarName);
}

TDesignStaticText::TDesignStaticText(const TRect& bounds, TGroup* design)
    : TDesignStaticText(bounds, "Static Text", DialogStaticTextColor(design))
{
    // The record starts with the sample's text, which the delegated constructor has put in the
    // view.
    SetRecordText(text);
    Rec.TypeName.set(defaultTypeName(stkStaticText));
    initNames();
}

TDesignStaticText* TDesignStaticText::NewStaticText(TGroup* design)
{
    auto* t = new TDesignStaticText(TRect(50, 5, 52, 6), " ", newTextAttr);
    // The view is built with the fixed attribute, but the record takes the design's colour.
    t->Rec.Attribute = DialogStaticTextColor(design);
    t->Rec.TypeName.set(defaultTypeName(stkStaticText));
    t->initNames();
    return t;
}

TDesignStaticText::TDesignStaticText(const TView& source, TGroup* design)
    : TDesignStaticText(TRect(50, 5, 52, 6), " ", newTextAttr)
{
    CopyViewFields(*this, source);
    text.clear();
    std::string sourceText;
    // Text is taken only from a TStaticText source; any other view gives empty text.
    if (auto* s = dynamic_cast<const TStaticText*>(&source)) sourceText = s->text;
    text = sourceText;
    options |= ofVersion20;
    auto* colored = dynamic_cast<const TColoredText*>(&source);
    Rec.Kind = colored ? stkColoredText : stkStaticText;
    attr = colored ? colored->attr : DialogStaticTextColor(design);
    Rec.Attribute = attr;
    Rec.TypeName.set(defaultTypeName(Rec.Kind));
    NormalizeVarName(Rec.VarName);
    Rec.Options = ConvertedOptionsRecord(source.options, source.eventMask, staticTextDefOptions, staticTextDefEventMask);
    // A centring mark makes the whole text centred and is not kept.
    std::string recordText;
    // A source text made of a centre mark followed by Hello gives Centered 1 and the record text
    // Hello; the view text keeps the mark.
    for (char c : sourceText) {
        if (c == centreMark)
            Rec.Centered = 1;
        else
            recordText += c;
    }
    SetRecordText(recordText);
    eventMask |= evBroadcast;
    options |= ofSelectable;
}

TDesignStaticText::~TDesignStaticText() { SelectionList.Remove(this); }

std::string TDesignStaticText::RecordText() const
{
    // The stored length is capped at the array size, so a bad length cannot read past the array.
    return std::string(Rec.Text, std::min<std::size_t>(Rec.TextLength, sizeof Rec.Text));
}

void TDesignStaticText::SetRecordText(std::string_view t)
{
    // Longer text is cut to the array size, and the rest of the array is zero-filled.
    const std::size_t n = std::min(t.size(), sizeof Rec.Text);
    std::memset(Rec.Text, 0, sizeof Rec.Text);
    std::memcpy(Rec.Text, t.data(), n);
    Rec.TextLength = static_cast<std::uint16_t>(n);
}

void TDesignStaticText::ApplyRecord(TGroup* design)
{
    const bool centred = Rec.Centered == 1;
    std::string s = centred ? std::string(1, centreMark) : std::string();
    int lines = 0, longest = 0, width = 0;
    bool endedWithBreak = false;
    // A carriage return ends a line and is kept. A line feed is dropped, or becomes a centre mark
    // when the text is centred. For a centred Ab, CR, LF, Cde this gives 2 lines with the longest
    // at 3, and a display text of mark, Ab, CR, mark, Cde.
    for (char c : RecordText()) {
        endedWithBreak = false;
        if (c == '\r') {
            ++lines;
            longest = std::max(longest, width);
            width = 0;
            s += c;
        } else if (c == '\n') {
            // The next line is centred as well.
            if (centred) s += centreMark;
            endedWithBreak = true;
        } else {
            s += c;
            ++width;
        }
    }
    // A text ending in a line break does not count an empty last line, so Ab, CR, LF gives 1 line.
    // Empty text gives 1 line, which becomes the minimum width of 2.
    if (!endedWithBreak) {
        ++lines;
        longest = std::max(longest, width);
    }
    text = s;
    TPoint min, max;
    sizeLimits(min, max);
    // Copies: the packed fields cannot be bound to references.
    const int width0 = Rec.Width, height0 = Rec.Height;
    // A non-zero width or height in the record wins over the value worked out from the text;
    // either way the result is clamped to 1..132 by 1..70.
    const int x = width0 != 0 ? width0 : std::clamp(longest, minAutoWidth, maxAutoWidth);
    const int y = height0 != 0 ? height0 : lines;
    growTo(std::clamp(x, min.x, max.x), std::clamp(y, min.y, max.y));
    // A coloured text uses the low byte of its record attribute. A plain text uses the owner's
    // colour, or the given design's colour before it has an owner.
    attr = Rec.Kind == stkColoredText ? static_cast<uchar>(Rec.Attribute & 0xFF) : DialogStaticTextColor(owner ? owner : design);
    options = Rec.Options.Options | ofSelectable;
}

// ---------------------------------------------------------------- streams

TDesignStaticText::TDesignStaticText(TStream& s) : TColoredText(s)
{
    s.read(&Rec, sizeof Rec);
    if (DesignFileVersion == 1) Rec.Options.Options |= ofVersion20;
    if (DesignFileVersion >= 3) ReadExtras(s, Extras);
    // Every load path ends in the same repairs of lengths and sizes.
    checkLoaded();
}

TDesignStaticText::TDesignStaticText(TStream& s, TOldRecord) : TColoredText(s, newTextAttr)
{
    // Text (length byte and 255 characters), Width, Height, TypeName.
    unsigned char length = s.readByte();
    char chars[255];
    s.read(chars, sizeof chars);
    Rec.Width = s.readLong();
    Rec.Height = s.readLong();
    s.read(&Rec.TypeName, sizeof Rec.TypeName);
    SetRecordText(std::string_view(chars, length));
    Rec.VarName.set(DefaultVarName());
    Rec.Attribute = newTextAttr;
    Rec.Options = DefaultOptionsRecord(staticTextDefOptions, staticTextDefEventMask);
    options |= ofSelectable;
    checkLoaded();
}

void TDesignStaticText::checkLoaded()
{
    // Damaged files: nothing may point past the record's text or names.
    if (Rec.TextLength > sizeof Rec.Text) Rec.TextLength = sizeof Rec.Text;
    Rec.TypeName.fixLength();
    Rec.VarName.fixLength();
    const std::int32_t width = Rec.Width, height = Rec.Height;
    Rec.Width = std::clamp<std::int32_t>(width, 0, maxStaticTextWidth);
    Rec.Height = std::clamp<std::int32_t>(height, 0, maxStaticTextHeight);
    CheckLoadedControl(this);
}

TStreamable* TDesignStaticText::load(TStream& s) { return new TDesignStaticText(s); }
TStreamable* TDesignStaticText::loadOld(TStream& s) { return new TDesignStaticText(s, TOldRecord{}); }

void TDesignStaticText::store(TStream& s) const
{
    TColoredText::store(s);
    s.write(&Rec, sizeof Rec);
    WriteExtras(s, Extras);
}

// ---------------------------------------------------------------- view

TPalette& TDesignStaticText::getPalette() const
{
    static TPalette normal("\x07", 1);
    static TPalette selected("\x21", 1);
    return ShowsSelected(this) ? selected : normal;
}

uchar TDesignStaticText::getTheColor()
{
    // While selected, the text is drawn with the selected palette's colour instead of its own
    // attribute.
    return ShowsSelected(this) ? static_cast<uchar>(getColor(1)) : TColoredText::getTheColor();
}

void TDesignStaticText::setState(ushort aState, bool enable)
{
    TColoredText::setState(aState, enable);
    if (aState & sfSelected) drawView();
}

void TDesignStaticText::sizeLimits(TPoint& min, TPoint& max)
{
    min = {1, 1};
    max = {132, 70};
}

void TDesignStaticText::handleEvent(TEvent& event)
{
    TColoredText::handleEvent(event);
    // A palette change is handled here and never reaches the common protocol.
    if (event.what == evBroadcast && event.message.command == cmPaletteChanged) {
        // A plain static text follows the dialog's colour; a coloured one keeps its own.
        if (Rec.Kind == stkStaticText) {
            attr = DialogStaticTextColor(owner);
            Rec.Attribute = attr;
        }
        return;
    }
    TStaticTextFields fields{Rec.Options};
    AnswerCommonProtocol(*this, *this, fields, &Extras, event);
}

// ---------------------------------------------------------------- script

void TDesignStaticText::WriteScript(TScriptSink& out)
{
    NormalizeVarName(Rec.VarName);
    const bool colored = Rec.Kind == stkColoredText;
    const char* const* names = colored ? coloredNames : staticNames;
    // The type name is normalized against the pair for the current kind only.
    NormalizeTypeName(Rec.TypeName, names[0], names[1]);
    out.Line(std::string(colored ? "3 \"TColoredText\"  " : "2 \"TStaticText\"  ") + QuoteScriptString(Rec.TypeName.get()));
    WriteCommonLines(out, *this, staticTextDefOptions, Rec.Options.Options, staticTextDefEventMask, Rec.Options.EventMask,
                     0, &Extras, "", "", Rec.VarName.get());
    // The attribute and the text come from the view, so the text includes any centre marks that
    // ApplyRecord added.
    out.Line("  " + std::to_string(attr));
    out.Line(ScriptTextConstant(text));
}

std::string ScriptTextConstant(std::string_view s)
{
    // A string constant that may run over several lines: a line is closed
    // with "+ after a line break of the text, or after 75 characters, unless
    // the text ends within 5 more characters.
    const std::string continuation = "\"+\r\n  \"";
    const std::size_t length = s.size();
    std::string out = "  \"";
    std::size_t counter = 0;
    // A carriage return becomes an escaped newline, and a line feed is dropped. With a
    // 10-character text, a carriage return at position 3 starts a new script line, because 8 is
    // less than 10; one at position 6 does not, because 11 is not. The counter holds the output
    // characters since the last break, so a 100-character plain text is first split after
    // character 76.
    for (std::size_t i = 1; i <= length; ++i) {
        const char c = s[i - 1];
        const bool farFromEnd = i + 5 < length;
        std::string piece;
        switch (c) {
        case '\r': piece = farFromEnd ? "\\n" + continuation : "\\n"; break;
        case '\n': break;
        case '"': piece = "\\\""; break;
        case '\\': piece = "\\\\"; break;
        default: piece = c; break;
        }
        out += piece;
        if (c == '\r')
            counter = 0;
        else
            counter += piece.size();
        if (counter > 75 && farFromEnd) {
            out += continuation;
            counter = 0;
        }
    }
    return out + "\"";
}
