// TDesignScrollBar: the design control for a stand-alone scroll bar of the
// generated dialog (stream type 514, script kind 13), horizontal or vertical
// (a width of 1 means vertical). Only its length can change, never its
// thickness. The scroll bars a list box or a memo owns are
// TDesignListScrollBar views instead.
#pragma once
#include "controls/designcontrol.h"
#include "controls/recordfields.h"
#include "tv/controls/scrollbar.h"

class TDialog;
class TGroup;

const ushort DesignScrollBarType = 514;

#pragma pack(push, 1)
struct TScrollBarRecord {
    TLabelText LabelText;
    std::int32_t BarLength; // Size.Y when vertical, Size.X when horizontal
    TShortName TypeName;    // "PScrollBar" / "TScrollBar"
    TShortName VarName;
    TShortName HelpCtxName;
    std::int32_t HelpCtx;
    TOptionsRecord Options;
};
#pragma pack(pop)
static_assert(sizeof(TScrollBarRecord) == 172);

const ushort scrollBarDefOptions = 0x1000, scrollBarDefEventMask = 0x0111;

class TDesignScrollBar : public TScrollBar, public TDesignControl {
public:
    // A new scroll bar, 6 long: horizontal, or vertical.
    explicit TDesignScrollBar(bool vertical);
    // A Tools window sample in the given bounds (vertical when one column
    // wide); selectable, bar length 0 (the view's size counts).
    explicit TDesignScrollBar(const TRect& bounds);
    // Conversion of a stand-alone Turbo Vision scroll bar (resource import):
    // its bounds and fields (grow mode kept), the names for the target
    // language, its help context and the options record from its Options and
    // EventMask; it takes broadcasts and is selectable.
    explicit TDesignScrollBar(const TScrollBar& source);
    ~TDesignScrollBar() override;

    // Record: the scroll bar's, the 172 record bytes, and in version 3 the
    // six extra strings.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void sizeLimits(TPoint& min, TPoint& max) override;

    void Edit() override;
    void WriteScript(TScriptSink& out) override;

    bool Vertical() const { return size.x == 1; }
    // The record into the view: the length and Options.
    void ApplyRecord();

    TScrollBarRecord Rec{};
    TExtras Extras;

protected:
    explicit TDesignScrollBar(TStream& s);
};

// A new "Add/Edit Scrollbar" dialog; its data record is a
// TDialogData<TScrollBarRecord>.
TDialog* NewScrollBarDialog();

// cmAddHScrollBar, cmAddVScrollBar: a new scroll bar through its dialog.
void AddScrollBar(TGroup* design, bool vertical);
