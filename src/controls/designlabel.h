// TDesignLabel: the design control for a label (stream type 504, script kind
// 5). A TLabel whose link is the design control it names; its script record
// borrows that control's variable name and extra strings. It has no options
// record and no extra strings of its own.
#pragma once
#include "controls/designcontrol.h"
#include "controls/recordfields.h"
#include "tv/controls/label.h"

class TDialog;

const ushort DesignLabelType = 504;

#pragma pack(push, 1)
struct TLabelRecord {
    TLabelText Text;     // the text with "~" hot-key marks
    TShortName TypeName; // "PLabel" / "TLabel"
};
#pragma pack(pop)
static_assert(sizeof(TLabelRecord) == 106);

class TDesignLabel : public TLabel, public TDesignControl {
public:
    // A label showing Text for Control; ofSelectable is set, the record holds
    // Text and the default type name.
    TDesignLabel(const TRect& bounds, std::string_view text, TView* control);
    // Conversion of a Turbo Vision label (resource import): DesignLink is the
    // design control made from the label's link.
    TDesignLabel(const TLabel& source, TView* designLink);
    ~TDesignLabel() override;

    // Record: TLabel's, then the 106 record bytes (version 0: the text as a
    // short string and the type name, 50 bytes).
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void sizeLimits(TPoint& min, TPoint& max) override;

    void Edit() override;
    TView* LinkedView() const override { return link; }
    void Unlink() override { link = nullptr; }

    // The label shows Text: record, Turbo Vision text, width (visible length + 1).
    void SetLabelText(std::string_view text);
    // Writes the label's script record.
    void WriteLinkedScript(TScriptSink& out);

    TLabelRecord Rec{};
    // The Add/Edit Label dialog while it is open.
    TDialog* EditDialog = nullptr;

protected:
    explicit TDesignLabel(TStream& s);
};

// A new "Add/Edit Label" dialog; its data record is a TLabelRecord.
TDialog* NewLabelDialog();

// cmAddLabel: a new label for the design's focused control, after the
// checks and the question; on OK it is placed, inserted and selected.
void AddLabel(TGroup* design);
