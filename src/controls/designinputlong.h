// TDesignInputLong: the design control for a long-integer input line (stream
// type 511, script kind 7). A TInputLong, so that the design shows and try
// mode runs the real control; like the input line it has a label and a
// history, but limits and two flags instead of a validator.
#pragma once
#include "controls/designcontrol.h"
#include "controls/recordfields.h"
#include "runtime/inputlong.h"

class TDialog;

const ushort DesignInputLongType = 511;

#pragma pack(push, 1)
struct TInputLongRecord {
    TLabelText LabelText;     // the text of the linked label
    std::int32_t StringWidth; // MaxLen; 0: field width less 2, at least 1
    std::int32_t FieldWidth;  // Size.X, 3 to 80
    std::int32_t HistoryID;   // 0: no history
    std::int32_t LowerLimit;  // LLim of the generated control
    std::int32_t UpperLimit;  // ULim of the generated control
    std::uint16_t Flags;      // ilHex, ilBlankEqZero
    TShortName FieldName;
    TShortName TypeName;      // "PInputLong" / "TInputLong"
    TShortName VarName;       // "Control" / "control"
    TShortName HelpCtxName;
    std::int32_t HelpCtx;
    TOptionsRecord Options;
};
#pragma pack(pop)
static_assert(sizeof(TInputLongRecord) == 215);

const ushort inputLongDefOptions = 0x1005, inputLongDefEventMask = 0x0111;

// The width new long-integer lines get: the last field width confirmed.
extern ushort InputLongDefaultWidth;

class TDesignInputLong : public TInputLong, public TDesignControl {
public:
    // A Tools window sample, as wide as new long-integer lines.
    explicit TDesignInputLong(const TRect& bounds);
    // Conversion of a TInputLong (resource import).
    explicit TDesignInputLong(const TInputLong& source);
    ~TDesignInputLong() override;

    // Record: TInputLong's (MaxLen 255), the 215 record bytes, the six extra
    // strings (version 3) and the history as a peer reference.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void sizeLimits(TPoint& min, TPoint& max) override;
    // The design view never complains about its text.
    bool rangeCheck() override { return true; }
    bool valid(ushort command) override;

    void Edit() override;
    void WriteScript(TScriptSink& out) override;

    static TDesignInputLong* NewInputLong();

    TInputLongRecord Rec{};
    TExtras Extras;

protected:
    explicit TDesignInputLong(TStream& s);

private:
    struct TNew {};
    TDesignInputLong(const TRect& bounds, TNew);
    void initRecord();
};

// A new "Add/Edit Inputlong" dialog; its data record is a
// TDialogData<TInputLongRecord>.
TDialog* NewInputLongDialog();

// cmAddInputLong: a new long-integer line through its dialog, placed,
// labelled and given a history like a new input line.
void AddInputLong(TGroup* design);
