// The design dialog made from an ordinary dialog (resource import).
#include "common/namelist.h"
#include "design/designbackground.h"
#include "design/designdialog.h"

namespace {
// The options and event mask a dialog read from a resource usually has.
const ushort importedDefOptions = 0x1043, importedDefEventMask = 0xFF1F;
} // namespace

TDesignDialog::TDesignDialog(const TDialog& source)
    : TWindowInit(&TDesignDialog::initFrame),
      TDialog(source.getBounds(), std::string_view(source.title).substr(0, maxDialogTitle)),
      SavedBounds(source.getBounds())
{
    // The source's view and window settings; the frame, sub-views and links
    // stay this dialog's own.
    cursor = source.cursor;
    growMode = source.growMode;
    dragMode = source.dragMode;
    state = (state & (sfActive | sfSelected | sfFocused | sfExposed)) |
            (source.state & ~(sfActive | sfSelected | sfFocused | sfExposed));
    options = source.options | ofVersion20;
    eventMask = source.eventMask;
    zoomRect = source.zoomRect;
    number = source.number;
    palette = source.palette;

    InitDefaults();
    Attr.Block.WindowFlags = source.flags;
    flags = wfMove | wfGrow | wfZoom;
    Attr.Block.HelpCtx = source.helpCtx;
    std::string name;
    Attr.Block.HelpCtxName.set(HelpCtxNames && HelpCtxNames->NameOf(source.helpCtx, name) ? name : std::string());
    TOptionsRecord& o = Attr.Block.Options;
    o.OptionsMode = source.options != importedDefOptions ? 1 : 0;
    o.Options = source.options;
    o.EventMaskMode = source.eventMask != importedDefEventMask ? 1 : 0;
    o.EventMask = source.eventMask;

    options &= ~ofTopSelect;
    helpCtx = 1;
    createPositionIndicator();
    TRect e = getExtent();
    e.grow(-1, -1);
    Background = new TDesignBackground(e);
    insert(Background);
}
