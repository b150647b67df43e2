// TDesignMemo: the design control for a multi-line text field (stream type
// 512, script kind 12): a TMemo, optionally with a vertical and a horizontal
// scroll bar beside it (TDesignListScrollBar views of its own). In generated
// code its data is two fields of the data record, the text length and the
// text, so it carries two field names. Its text stays empty while designing;
// its editor holds at most the smaller of its buffer size and 255 characters.
#pragma once
#include "controls/designcontrol.h"
#include "controls/listscrollbar.h"
#include "controls/recordfields.h"
#include "tv/editors/memo.h"

class TDialog;
class TGroup;

const ushort DesignMemoType = 512;

#pragma pack(push, 1)
struct TMemoRecord {
    TLabelText LabelText;
    std::int32_t FieldWidth;  // Size.X
    std::int32_t FieldHeight; // Size.Y
    std::int32_t BufferSize;  // of the generated memo, 1 to 65535
    std::uint16_t ScrollBars; // bit 0: vertical, bit 1: horizontal
    TShortName LengthFieldName;
    TShortName TextFieldName;
    TShortName TypeName; // "PMemo" / "TMemo"
    TShortName VarName;
    TShortName HelpCtxName;
    std::int32_t HelpCtx;
    TOptionsRecord Options;
};
#pragma pack(pop)
static_assert(sizeof(TMemoRecord) == 232);

const ushort memoDefOptions = 0x1001, memoDefEventMask = 0x0311;
const std::uint16_t memoVScrollBar = 1, memoHScrollBar = 2;

class TDesignMemo : public TMemo, public TDesignControl, public TScrollBarOwner {
public:
    // A new memo: 20 by 6, buffer size 255, two new field names, no scroll bars.
    TDesignMemo();
    // A Tools window sample in the given bounds; field width and height 0.
    explicit TDesignMemo(const TRect& bounds);
    // Conversion of a Turbo Vision memo (resource import): its fields, a
    // buffer of the smaller of its size and 255, no indicator; each of its
    // scroll bars converted into a bar of its own inserted into Design.
    TDesignMemo(const TMemo& source, TGroup* design);
    ~TDesignMemo() override;
    void shutDown() override;

    // Record: the memo's (buffer size 255), the 232 record bytes, and in
    // version 3 the six extra strings.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    // The scroll bars stay visible when the memo is not active.
    void setState(ushort aState, bool enable) override;
    void sizeLimits(TPoint& min, TPoint& max) override;

    void Edit() override;
    void WriteScript(TScriptSink& out) override;
    bool CheckLinks(const std::function<bool(const TView*)>& isControl) override;

    // A scroll bar cut off by the rules that keep linked views together is
    // forgotten like one removed.
    void unlink(TView* target) override;
    void ScrollBarRemoved(const TScrollBar* bar) override;
    bool OwnsScrollBar(const TScrollBar* bar) const override
    {
        return bar && (bar == vScrollBar || bar == hScrollBar);
    }

    // Bounds of the scroll bars: the column right of the memo and the line
    // below it, as long as the memo's record size.
    TRect VScrollBarBounds() const;
    TRect HScrollBarBounds() const;
    // The record into the view: Options, the size (within the limits; the
    // record follows), and the scroll bars as the record asks (existing ones
    // move only when Resized).
    void ApplyRecord(bool resized);
    // The editor empty, holding at most the smaller of the buffer size and 255.
    void ResetEditor();

    TMemoRecord Rec{};
    TExtras Extras;

protected:
    explicit TDesignMemo(TStream& s);

private:
    void detachScrollBars();
};

// A new "Add/Edit Memo Field" dialog; its data record is a
// TDialogData<TMemoRecord>.
TDialog* NewMemoDialog();

// cmAddMemo: a new memo through its dialog, with its label and scroll bars.
void AddMemo(TGroup* design);
