// TDesignButton: the design control for a push button (stream type 501,
// script kind 1). A TButton drawn as the generated dialog will show it, with
// the button's attribute record: text, size, names, help context, command,
// flags, options and extra strings.
#pragma once
#include "controls/designcontrol.h"
#include "controls/recordfields.h"
#include "tv/controls/button.h"

class TDialog;

const ushort DesignButtonType = 501;
// The design-time command of a button whose command is neither cmOK nor
// cmCancel: nobody acts on it, so such buttons do nothing in try mode.
const ushort cmOtherCommand = 164;

#pragma pack(push, 1)
struct TButtonRecord {
    TShortName Text;       // the title as typed, with "~" marks
    std::int32_t Width;    // columns; 0: computed from the text
    std::int32_t Height;   // lines, 1 to 50
    TShortName TypeName;   // "PButton" / "TButton"
    TShortName VarName;    // "Control" / "control": no variable of its own
    TShortName HelpCtxName;
    std::int32_t HelpCtx;
    TShortName CommandName; // for example "cmOK"
    std::int32_t Command;   // the number the script gets
    std::uint16_t Flags;    // bfDefault, bfLeftJust, bfBroadcast, bfGrabFocus
    TOptionsRecord Options;
};
#pragma pack(pop)
static_assert(sizeof(TButtonRecord) == 151);

// The kind's defaults of the options record.
const ushort buttonDefOptions = 0x1035, buttonDefEventMask = 0x0311;

// The width new buttons get: the last non-zero width confirmed (not saved).
extern ushort ButtonDefaultWidth;

class TDesignButton : public TButton, public TDesignControl {
public:
    // A Tools window sample: "O~k~", cmOK, default, as wide as new buttons.
    explicit TDesignButton(const TRect& bounds);
    // Conversion of a Turbo Vision button (resource import).
    explicit TDesignButton(const TButton& source);
    ~TDesignButton() override;

    // Record: TButton's, then the 151 record bytes and the six extra strings
    // (version 0: an 89-byte record; versions 1 and 2: no extra strings).
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void sizeLimits(TPoint& min, TPoint& max) override;

    void Edit() override;
    void WriteScript(TScriptSink& out) override;

    // Copies the record into the view: flags, title, size, design-time
    // command, Options.
    void ApplyRecord();
    // cmOK 10 for "cmOK", cmCancel 11 for "cmCancel" (case ignored),
    // cmOtherCommand for any other name.
    static ushort DesignTimeCommand(std::string_view commandName);

    TButtonRecord Rec{};
    TExtras Extras;

    // The record of a new button before its dialog: remembered width,
    // height 2, "hcNoContext", "cmCancel" 11, the kind's defaults.
    static TDesignButton* NewButton();

protected:
    explicit TDesignButton(TStream& s);

private:
    TDesignButton(const TRect& bounds, std::string_view title, ushort command, ushort flags);
    void initNames();
};

// A new "Add/Edit Push Button" dialog; its data record is a
// TDialogData<TButtonRecord>.
TDialog* NewButtonDialog();

// cmAddButton: a new button through its dialog; on OK it is placed in the
// design's bottom right corner, inserted and selected.
void AddButton(TGroup* design);
