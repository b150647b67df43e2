// TDesignStaticText: the design control for fixed text (script kinds 2 and
// 3). One class serves both generated kinds: a plain TStaticText or a
// TColoredText with a colour of its own, chosen by the record's Kind. At
// design time the view is always a TColoredText so that both show in the
// colour they will have. Stream type 513 is its record; 507, an older and
// shorter one, is only read.
#pragma once
#include "controls/designcontrol.h"
#include "controls/recordfields.h"
#include "runtime/coloredtext.h"

class TDialog;

const ushort DesignStaticTextType = 513, DesignStaticTextOldType = 507;

#pragma pack(push, 1)
struct TStaticTextRecord {
    std::uint16_t TextLength; // characters in Text, 0 to 255
    char Text[255];           // as typed in the dialog's memo: lines end with CR LF; zeros after the text
    std::int32_t Width;       // columns; 0: from the text
    std::int32_t Height;      // lines; 0: from the text
    std::uint16_t Centered;   // 0 left justified, 1 centred
    TShortName TypeName;      // "PStaticText" / "TStaticText" or "PColoredText" / "TColoredText"
    TShortName VarName;       // "Control" / "control"
    std::uint16_t Kind;       // 0 TStaticText, 1 TColoredText
    std::int32_t Attribute;   // a coloured text's attribute (1 to 255); else the dialog's static-text colour
    TOptionsRecord Options;
};
#pragma pack(pop)
static_assert(sizeof(TStaticTextRecord) == 331);

const ushort staticTextDefOptions = 0x1000, staticTextDefEventMask = 0x0111;
const std::uint16_t stkStaticText = 0, stkColoredText = 1;

class TDesignStaticText : public TColoredText, public TDesignControl {
public:
    // A Tools window sample: "Static Text" in Design's static-text colour.
    TDesignStaticText(const TRect& bounds, TGroup* design);
    // Conversion of a TStaticText, TParamText, TColoredText or plain view
    // (resource import) for Design.
    TDesignStaticText(const TView& source, TGroup* design);
    ~TDesignStaticText() override;

    // Record 513: TColoredText's, the 331 record bytes, the six extra strings
    // (version 3 only).
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);
    // Record 507: TStaticText's and 289 bytes (text, width, height, type name).
    static TStreamable* loadOld(TStream& s);

    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(ushort aState, bool enable) override;
    void sizeLimits(TPoint& min, TPoint& max) override;
    uchar getTheColor() override;

    void Edit() override;
    void WriteScript(TScriptSink& out) override;
    bool MayHaveLabel() const override { return false; }

    // Builds the view from the record: text (a centring mark per line when
    // centred, CR between lines), size, colour, Options. A plain static text
    // takes the static-text colour of its owner, or of Design while it has none.
    void ApplyRecord(TGroup* design = nullptr);
    // The record's text as a string.
    std::string RecordText() const;
    void SetRecordText(std::string_view text);

    // A new static text for Design before its dialog.
    static TDesignStaticText* NewStaticText(TGroup* design);

    TStaticTextRecord Rec{};
    TExtras Extras;

protected:
    struct TOldRecord {};
    explicit TDesignStaticText(TStream& s);
    TDesignStaticText(TStream& s, TOldRecord);

private:
    void checkLoaded();
    TDesignStaticText(const TRect& bounds, std::string_view text, uchar attribute);
    void initNames();
};

// The most the dialog lets Width and Height be.
const int maxStaticTextWidth = 80, maxStaticTextHeight = 50;

// Text as a script string constant: two blanks, the text in double quotes
// with its line breaks as \n, '"' and '\\' escaped, broken into lines joined
// with "+ where it is long.
std::string ScriptTextConstant(std::string_view text);

// A design dialog's static-text colour (its palette's entry 6); 0x70 without one.
uchar DialogStaticTextColor(TGroup* design);

// A new "Add/Edit Static Text" dialog; its data record is a
// TDialogData<TStaticTextRecord>.
TDialog* NewStaticTextDialog();

// cmAddStaticText: a new static text through its dialog; on OK it is placed in
// the design's bottom right corner, inserted and selected.
void AddStaticText(TGroup* design);
