// TDesignInputLine: the design control for a text input line (stream type
// 505, script kind 4). A TInputLine with its attribute record; its Add/Edit
// dialog also manages its label, its history (TDesignHistory) and its
// validator, a design validator that checks for real in try mode.
#pragma once
#include "controls/designcontrol.h"
#include "controls/recordfields.h"
#include "editors/designvalidators.h"
#include "tv/controls/inputline.h"

class TDialog;

const ushort DesignInputLineType = 505;

#pragma pack(push, 1)
struct TInputLineRecord {
    TLabelText LabelText;      // the text of the linked label
    std::int32_t StringWidth;  // MaxLen; 0: field width less 2, at least 1
    std::int32_t FieldWidth;   // Size.X, 3 to 80
    std::int32_t HistoryID;    // 0: no history
    TShortName FieldName;      // the field in the dialog's data record
    TShortName HelpCtxName;
    std::int32_t HelpCtx;
    TShortName TypeName;       // "PInputLine" / "TInputLine"
    TShortName VarName;        // "Control" / "control"
    std::uint16_t ValidatorKind; // a TValidatorChoice: 0 none, 1 picture, 2 range, 3 lookup, 4 filter
    TOptionsRecord Options;
};
#pragma pack(pop)
static_assert(sizeof(TInputLineRecord) == 207);

const ushort inputLineDefOptions = 0x1005, inputLineDefEventMask = 0x0111;
// The command of the dialog's validator button.
const ushort cmEditValidator = 193;

// The width new input lines get: the last field width confirmed.
extern ushort InputLineDefaultWidth;

class TDesignInputLine : public TInputLine, public TDesignControl {
public:
    // A Tools window sample, as wide as new input lines.
    explicit TDesignInputLine(const TRect& bounds);
    // Conversion of a Turbo Vision input line (resource import); its
    // validator becomes the matching design validator.
    explicit TDesignInputLine(const TInputLine& source);
    ~TDesignInputLine() override;

    // Record: TInputLine's (MaxLen 255 and the validator), the 207 record
    // bytes, the six extra strings and the history as a peer reference.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void sizeLimits(TPoint& min, TPoint& max) override;

    void Edit() override;
    void WriteScript(TScriptSink& out) override;

    // A new input line before its dialog.
    static TDesignInputLine* NewInputLine();

    TInputLineRecord Rec{};
    TExtras Extras;

protected:
    explicit TDesignInputLine(TStream& s);

private:
    struct TNew {};
    TDesignInputLine(const TRect& bounds, TNew);
    void initRecord();
    // Makes the record's validator kind describe the validator held.
    void matchValidatorKind();
};

// A new "Add/Edit Inputline" dialog for Line; its data record is a
// TDialogData<TInputLineRecord>. It works on a copy of the line's validator.
TDialog* NewInputLineDialog(TDesignInputLine* line);

// cmAddInputLine: a new input line through its dialog; on OK it is placed in
// the design's bottom right corner with its label and history, inserted and
// selected.
void AddInputLine(TGroup* design);
