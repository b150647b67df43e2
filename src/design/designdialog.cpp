#include "design/designdialog.h"

#include "designstate/designchange.h"
#include "designstate/designstate.h"
#include "designstate/availability.h"
#include "common/commands.h"
#include "design/positionindicator.h"
#include "common/language.h"
#include "common/namelist.h"
#include "controls/designcontrol.h"
#include "controls/normalizetypename.h"
#include "design/designbackground.h"
#include "design/linkedviews.h"
#include "designstate/selection.h"
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/eventqueue.h"
#include "tv/views/frame.h"
#include "tv/views/palettes.h"
#include "tv/stream/stream.h"

#include <cstddef>

TDesignDialog::TDesignDialog(const TRect& bounds, std::string_view aTitle)
    : TWindowInit(&TDesignDialog::initFrame), TDialog(bounds, aTitle.substr(0, maxDialogTitle)), SavedBounds(bounds)
{
    InitDefaults();
    options &= ~ofTopSelect;
    createPositionIndicator();
    TRect e = getExtent();
    e.grow(-1, -1);
    Background = new TDesignBackground(e);
    insert(Background);
}

TDesignDialog::TDesignDialog(TStream& s) : TWindowInit(nullptr), TDialog(s)
{
    // The background comes with the sub-views; the record refers to it by position.
    Background = dynamic_cast<TDesignBackground*>(atFrontIndex(s.readWord()));
    SavedBounds.a.x = s.readInt16();
    SavedBounds.a.y = s.readInt16();
    SavedBounds.b.x = s.readInt16();
    SavedBounds.b.y = s.readInt16();
    loadAttributes(s, DesignFileVersion);
    options &= ~ofTopSelect;
    createPositionIndicator();
    dropBadLinks();
}

void TDesignDialog::dropBadLinks()
{
    // A label or history names one of the other controls, never itself, a
    // fixed sub-view or another label, history or owned scroll bar; anything
    // else comes from a damaged file and is forgotten.
    for (TView* v : Controls()) {
        TDesignControl* c = AsDesignControl(v);
        TView* link = c ? c->LinkedView() : nullptr;
        if (!link) continue;
        TDesignControl* target = AsDesignControl(link);
        if (link == v || !IsControl(link) || !target || target->LinkedView()) c->Unlink();
    }
    // Scroll bars and the list boxes and memos that own them must name each
    // other; a list box's scroll bar left without its owner goes.
    auto isControl = [this](const TView* v) { return IsControl(v); };
    std::vector<TView*> orphans;
    for (TView* v : Controls())
        if (TDesignControl* c = AsDesignControl(v); c && !c->CheckLinks(isControl)) orphans.push_back(v);
    DisposeViews(this, orphans);
}

TStreamable* TDesignDialog::load(TStream& s) { return new TDesignDialog(s); }

void TDesignDialog::loadAttributes(TStream& s, int version)
{
    auto* block = reinterpret_cast<unsigned char*>(&Attr.Block);
    Attr.Extras.Clear();
    switch (version) {
    case 0:
        InitDefaults();
        return;
    case 1:
        // DlgTitle to ClassName, HelpCtxName to DlgMemo, the options record.
        s.read(block, offsetof(TDialogAttrBlock, ResourceKey));
        s.read(block + offsetof(TDialogAttrBlock, HelpCtxName),
               offsetof(TDialogAttrBlock, DlgPalette) - offsetof(TDialogAttrBlock, HelpCtxName));
        s.read(&Attr.Block.Options, sizeof Attr.Block.Options);
        Attr.Block.ResourceKey.set("");
        Attr.Block.Options.Options |= ofVersion20;
        Attr.Block.DlgPalette = dpGrayDialog;
        Attr.Block.WindowFlags = wfMove | wfClose;
        break;
    case 2:
        // DlgTitle to DlgPalette, the options record.
        s.read(block, offsetof(TDialogAttrBlock, WindowFlags));
        s.read(&Attr.Block.Options, sizeof Attr.Block.Options);
        Attr.Block.WindowFlags = wfMove | wfClose;
        break;
    default:
        s.read(block, sizeof Attr.Block);
        ReadExtras(s, Attr.Extras);
        break;
    }
    // A damaged length must not let readers of the memo run past its text.
    if (Attr.Block.DlgMemoLength > sizeof Attr.Block.DlgMemo) Attr.Block.DlgMemoLength = sizeof Attr.Block.DlgMemo;
}

void TDesignDialog::store(TStream& s) const
{
    // The position indicator is never stored: take it out for the time of
    // the write and put it back at the same place, without drawing.
    auto* self = const_cast<TDesignDialog*>(this);
    TView* indicator = PosIndicator && PosIndicator->owner == this ? PosIndicator : nullptr;
    TView* behind = nullptr;
    if (indicator) {
        behind = indicator == last ? nullptr : indicator->next;
        self->removeView(indicator);
    }
    TDialog::store(s);
    s.writeWord(static_cast<ushort>(frontIndexOf(Background)));
    s.writeInt16(static_cast<int16>(SavedBounds.a.x));
    s.writeInt16(static_cast<int16>(SavedBounds.a.y));
    s.writeInt16(static_cast<int16>(SavedBounds.b.x));
    s.writeInt16(static_cast<int16>(SavedBounds.b.y));
    s.write(&Attr.Block, sizeof Attr.Block);
    WriteExtras(s, Attr.Extras);
    if (indicator) self->insertView(indicator, behind);
}

TDesignDialog::~TDesignDialog() = default;

void TDesignDialog::shutDown()
{
    Background = nullptr;
    PosIndicator = nullptr;
    TDialog::shutDown();
}

void TDesignDialog::InitDefaults()
{
    Attr.Block = TDialogAttrBlock{};
    Attr.Extras.Clear();
    Attr.Block.FunctionName.set(TargetLanguagePascal ? "MakeDialog" : "makeDialog");
    Attr.Block.DataRecName.set(TargetLanguagePascal ? "DataRec" : "dataRec");
    Attr.Block.ClassName.set(TargetLanguagePascal ? "PDialog" : "TDialog");
    Attr.Block.HelpCtxName.set("hcNoContext");
    Attr.Block.Options.Options = 0x1043;
    Attr.Block.Options.EventMask = 0xFFFF;
    Attr.Block.WindowFlags = wfMove | wfClose;
    helpCtx = 1;
}

void TDesignDialog::NormalizeNames()
{
    NormalizeTypeName(Attr.Block.FunctionName, "MakeDialog", "makeDialog");
    NormalizeTypeName(Attr.Block.DataRecName, "DataRec", "dataRec");
    NormalizeTypeName(Attr.Block.ClassName, "PDialog", "TDialog");
}

// The position indicator sits on the bottom frame line, in front of the frame.
void TDesignDialog::createPositionIndicator()
{
    TRect e = getExtent();
    PosIndicator = new TPositionIndicator(TRect(e.b.x - 14, e.b.y - 1, e.b.x - 3, e.b.y));
    if (frame)
        insertBefore(PosIndicator, frame);
    else
        insert(PosIndicator);
}

bool TDesignDialog::IsFixedSubView(const TView* v) const
{
    return v == frame || v == Background || v == PosIndicator;
}

void TDesignDialog::calcBounds(TRect& bounds, TPoint) { bounds = getBounds(); }

void TDesignDialog::dragView(TEvent& event, uchar mode, TRect& limits, TPoint minSize, TPoint maxSize)
{
    const TRect before = getBounds();
    TDialog::dragView(event, mode, limits, minSize, maxSize);
    if (getBounds() != before) DesignChanged();
}

void TDesignDialog::zoom()
{
    const TRect before = getBounds();
    TDialog::zoom();
    if (getBounds() != before) DesignChanged();
}

ushort TDesignDialog::getHelpCtx()
{
    if (TryMode) return hcTryMode;
    if (OrderingMode) return hcOrderingMode;
    return TDialog::getHelpCtx();
}

TPalette& TDesignDialog::getPalette() const
{
    // The dialog palettes with entry 33, the selection colour (application entry 136).
    static TPalette gray(cpGrayDialog "\x88", 33);
    static TPalette blue(cpBlueDialog "\x88", 33);
    static TPalette cyan(cpCyanDialog "\x88", 33);
    switch (palette) {
    case dpBlueDialog: return blue;
    case dpCyanDialog: return cyan;
    default: return gray;
    }
}

void TDesignDialog::sizeLimits(TPoint& min, TPoint& max)
{
    TDialog::sizeLimits(min, max);
    min = {10, 3};
}

void TDesignDialog::setState(ushort aState, bool enable)
{
    TDialog::setState(aState, enable);
    if (!(aState & sfSelected) || !enable || bringingToFront || !owner) return;
    bringingToFront = true;
    TGroup* desk = owner;
    if (ToolboxShown && ToolboxWindow && ToolboxWindow->owner == desk) {
        // Keep the Tools window in front of the dialog.
        desk->lock();
        desk->remove(ToolboxWindow);
        desk->remove(this);
        desk->insert(this);
        desk->insert(ToolboxWindow);
        desk->unlock();
    } else {
        makeFirst();
    }
    bringingToFront = false;
}

void TDesignDialog::updateEditCommands()
{
    if (SelectionList.Count() >= 2) {
        disableCommand(cmEditSelected);
        disableCommand(cmAddLabel);
    } else {
        EnableBuiltCommand(cmEditSelected);
        EnableBuiltCommand(cmAddLabel);
    }
}

void TDesignDialog::editEvent(TEvent& event)
{
    switch (event.what) {
    case evMouseDown:
        mouseDown(event);
        break;
    case evMouseAuto:
    case evMouseMove:
        // Terminals report the mouse's movement while a button is held: a
        // drag follows it as well as the repeated held-button events.
        mouseDrag(event);
        break;
    case evMouseUp:
        mouseUp(event);
        break;
    case evKeyDown:
        keyDown(event);
        break;
    case evBroadcast:
        if (event.message.command == cmToolDropped) toolDropped(event);
        break;
    default:
        break;
    }
}

void TDesignDialog::handleEvent(TEvent& event)
{
    // 1. While a tool is carried, only broadcasts get through.
    if (DragFlag && event.what != evBroadcast) {
        clearEvent(event);
        return;
    }
    // 2. Remember the Shift state unless a left-button drag is under way. Many
    // terminals keep Shift+click for themselves, so Ctrl counts as Shift.
    if (!Editing.LeftButton || !(TEventQueue::mouseButtons & mbLeftButton))
        ShiftDown = (TEventQueue::shiftState & (kbShift | kbCtrlShift)) != 0;
    // 3. Try mode, 4. ordering mode; what they leave goes to the dialog.
    if (TryMode || OrderingMode || (event.what == evCommand && event.message.command == cmOrder)) {
        if (TryMode)
            tryEvent(event);
        else
            orderingEvent(event);
        if (event.what != evNothing) TDialog::handleEvent(event);
        return;
    }
    // 5. By event.
    if (event.what == evCommand && event.message.command == cmZoom) {
        TDialog::handleEvent(event);
        redraw();
        return;
    }
    if (event.what == evCommand && event.message.command == cmEditSelected) {
        // The focused control opens its Add/Edit dialog. It is called from
        // here rather than from inside the group's walk over its sub-views:
        // applying the dialog may add or remove views (labels).
        if (TDesignControl* c = AsDesignControl(FocusedControl())) {
            clearEvent(event);
            c->Edit();
        }
    } else if (event.what & (evMouseDown | evMouseAuto | evMouseMove | evMouseUp | evKeyDown) ||
        (event.what == evBroadcast && event.message.command == cmToolDropped))
        editEvent(event);
    else if (event.what == evBroadcast && event.message.command == cmResolveHelpCtx)
        Attr.Block.HelpCtx = ResolveHelpCtxName(Attr.Block.HelpCtxName.get(), Attr.Block.HelpCtx);
    // 6. Command enabling by the size of the selection.
    updateEditCommands();
    // 7. What is left goes to the dialog.
    if (event.what != evNothing) TDialog::handleEvent(event);
}
