/*
 * Builds and runs the "Edit Dialog" dialog and the small "Resource key string" dialog. Edit
 * Dialog's data-carrying controls exchange their data in insertion order, so editDialogSlots lists
 * each one's size and offset, and a compile-time check proves that together they fill
 * TEditDialogRecord exactly. EditDialogParameters also checks dataSize at run time. It then copies
 * the design's attribute block, plus a pointer to its extras, into one record and runs the dialog.
 * On OK it writes the block back and applies the title, palette and options to the design window.
 */
#include "design/dialogparams.h"

#include "designstate/designchange.h"
#include "designstate/designstate.h"
#include "common/commands.h"
#include "common/keepinside.h"
#include "common/language.h"
#include "common/literalinput.h"
#include "common/messages.h"
#include "common/namelist.h"
#include "controls/namepicker.h"
#include "design/designdialog.h"
#include "editors/extrabutton.h"
#include "editors/optionsbutton.h"
#include "runtime/inputlong.h"
#include "tv/app/program.h"
#include "tv/controls/button.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/inputline.h"
#include "tv/controls/label.h"
#include "tv/controls/radiobuttons.h"
#include "tv/controls/sitem.h"
#include "tv/editors/memo.h"
#include "tv/validators/filter.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <cstddef>
#include <cstdint>

namespace {

// Each short-string field takes its length plus one byte in the record: 80 gives 81, which is
// where FunctionName starts.
const int titleMaxLen = 80;
const int functionMaxLen = 80;
const int nameMaxLen = 25;
const int helpCtxDigits = 5;
const unsigned memoBufSize = 512;

// The data each data-carrying control of "Edit Dialog" exchanges, in
// insertion order, and where that data sits in the record: the controls
// must be inserted in the order of the record's fields.
struct TFieldSlot {
    std::size_t size;
    std::size_t offset;
};
// One entry per data-carrying control in the order NewEditDialogDialog inserts them; labels, the
// name picker and the buttons have no entry.
constexpr TFieldSlot editDialogSlots[] = {
    {titleMaxLen + 1, offsetof(TDialogAttrBlock, DlgTitle)},
    {functionMaxLen + 1, offsetof(TDialogAttrBlock, FunctionName)},
    {nameMaxLen + 1, offsetof(TDialogAttrBlock, DataRecName)},
    {nameMaxLen + 1, offsetof(TDialogAttrBlock, ClassName)},
    {nameMaxLen + 1, offsetof(TDialogAttrBlock, ResourceKey)},
    {nameMaxLen + 1, offsetof(TDialogAttrBlock, HelpCtxName)},
    {sizeof(std::int32_t), offsetof(TDialogAttrBlock, HelpCtx)},        // TInputLong
    {memoBufSize + sizeof(ushort), offsetof(TDialogAttrBlock, DlgMemoLength)}, // TMemo
    {sizeof(ushort), offsetof(TDialogAttrBlock, DlgPalette)},          // TRadioButtons
    {sizeof(ushort), offsetof(TDialogAttrBlock, WindowFlags)},         // TCheckBoxes
    {sizeof(TOptionsRecord), offsetof(TDialogAttrBlock, Options)},      // TOptionsButton
    {sizeof(TExtras*), offsetof(TEditDialogRecord, Extras)},            // TExtraButton
};

// Walks the slots adding up sizes: each slot's offset must equal the sum so far. For example,
// title 81 bytes at 0 and function 81 at 81 put DataRecName at 162, and the memo slot of 2 + 512
// bytes at 270 puts DlgPalette at 784. The total must equal the record size.
constexpr bool slotsFollowRecord()
{
    std::size_t at = 0;
    for (const TFieldSlot& s : editDialogSlots) {
        if (s.offset != at) return false;
        at += s.size;
    }
    return at == sizeof(TEditDialogRecord);
}
static_assert(slotsFollowRecord(), "Edit Dialog controls must fill the record in field order");
static_assert(sizeof(TDialogAttrBlock::DlgMemo) == memoBufSize);

// Any character but the space.
TFilterValidator* newResourceKeyValidator()
{
    // Ranges 1 to 31 and 33 to 255: neither the space nor the zero character passes.
    TCharSet keyChars(1, 31);
    keyChars.addRange(33, 255);
    return new TFilterValidator(keyChars);
}

// Returns the same pointer, so construction, help context and insertion fit in one expression.
template <class V>
V* withHelp(V* v, ushort ctx)
{
    v->helpCtx = ctx;
    return v;
}

const ushort hcDlgTitle = 11, hcDlgFunction = 12, hcDlgDataRec = 13, hcDlgClass = 14, hcDlgMemo = 15,
             hcDlgResourceKey = 16, hcDlgColor = 17, hcDlgWindowFlags = 20, hcDlgHelpCtx = 32, hcDlgExtra = 53,
             hcDlgOptions = 54;

} // namespace

// Each control is inserted before its label, and the controls follow the slot order; the run-time
// dataSize check in EditDialogParameters catches any control whose data size differs from its
// slot.
TDialog* NewEditDialogDialog()
{
    auto* d = new TDialog(TRect(14, 0, 67, 22), "Edit Dialog");

    auto* title = withHelp(new TLiteralInputLine(TRect(3, 2, 33, 3), titleMaxLen), hcDlgTitle);
    d->insert(title);
    d->insert(new TLabel(TRect(3, 1, 16, 2), "Dialog ~T~itle", title));

    auto* function = withHelp(new TInputLine(TRect(3, 4, 33, 5), functionMaxLen), hcDlgFunction);
    d->insert(function);
    d->insert(new TLabel(TRect(3, 3, 24, 4), "Dialog ~F~unction Name", function));

    auto* dataRec = withHelp(new TInputLine(TRect(3, 6, 33, 7), nameMaxLen), hcDlgDataRec);
    d->insert(dataRec);
    d->insert(new TLabel(TRect(3, 5, 20, 6), "Data ~R~ecord Name", dataRec));

    auto* className = withHelp(new TInputLine(TRect(3, 8, 33, 9), nameMaxLen), hcDlgClass);
    d->insert(className);
    d->insert(new TLabel(TRect(3, 7, 16, 8), TypeNameLabel(), className));

    auto* key = withHelp(new TInputLine(TRect(3, 10, 33, 11), nameMaxLen, newResourceKeyValidator()), hcDlgResourceKey);
    d->insert(key);
    d->insert(new TLabel(TRect(3, 9, 23, 10), "Resource Key ~S~tring", key));

    auto* helpName = withHelp(new TInputLine(TRect(3, 12, 33, 13), nameMaxLen), hcDlgHelpCtx);
    d->insert(helpName);
    d->insert(new TLabel(TRect(3, 11, 16, 12), "~H~elp Context", helpName));

    // Five digits with range 0 to 65535, exchanged through the four-byte HelpCtx field.
    auto* helpNumber = withHelp(new TInputLong(TRect(35, 12, 43, 13), helpCtxDigits, 0, 65535, 0), hcDlgHelpCtx);
    d->insert(helpNumber);
    d->insert(new TLabel(TRect(35, 11, 41, 12), "~V~alue", helpNumber));

    // Ties the help-context name line and the number line to the HelpCtxNames list.
    d->insert(new TNamePicker(TRect(43, 12, 46, 13), helpName, helpNumber, HelpCtxNames));

    auto* memo = withHelp(new TMemo(TRect(3, 14, 50, 17), nullptr, nullptr, nullptr, memoBufSize), hcDlgMemo);
    d->insert(memo);
    d->insert(new TLabel(TRect(3, 13, 8, 14), "~M~emo", memo));

    auto* colour =
        withHelp(new TRadioButtons(TRect(3, 18, 23, 20), new TSItem("Blue", new TSItem("Cyan", new TSItem("Gray", nullptr)))),
                 hcDlgColor);
    // C++ dialogs take their colours from the application: no choice there.
    if (!TargetLanguagePascal) colour->setButtonState(0x7, false);
    d->insert(colour);
    d->insert(new TLabel(TRect(3, 17, 9, 18), "~C~olor", colour));

    auto* windowFlags = withHelp(
        new TCheckBoxes(TRect(25, 18, 50, 20),
                        new TSItem("wfMove", new TSItem("wfGrow", new TSItem("wfClose", new TSItem("wfZoom", nullptr))))),
        hcDlgWindowFlags);
    d->insert(windowFlags);
    d->insert(new TLabel(TRect(25, 17, 38, 18), "~W~indow Flags", windowFlags));

    // Starts from the same Options and EventMask values InitDefaults gives a new design.
    d->insert(withHelp(new TOptionsButton(TRect(37, 3, 48, 5), 0x1043, 0xFFFF), hcDlgOptions));
    d->insert(withHelp(new TExtraButton(TRect(37, 5, 48, 7)), hcDlgExtra));

    d->insert(new TButton(TRect(37, 7, 48, 9), "O~k~", cmOK, bfDefault));
    d->insert(new TButton(TRect(37, 9, 48, 11), "Cancel", cmCancel, bfNormal));
    d->selectNext(false);
    return d;
}

void EditDialogParameters(TDesignDialog* design)
{
    if (!design) return;
    TDialog* d = NewEditDialogDialog();
    // Out of memory: the dialog is thrown away and the design stays as it was.
    if (!MemoryOK()) {
        TObject::destroy(d);
        return;
    }
    // The controls must exchange exactly the record; anything else would
    // read or write outside it.
    if (d->dataSize() != sizeof(TEditDialogRecord)) {
        TObject::destroy(d);
        ShowError("Edit Dialog: internal data size mismatch.");
        return;
    }

    TDialogAttrBlock& attr = design->Attr.Block;
    // Run first, so the dialog shows names for the current target language instead of the other
    // language's defaults.
    design->NormalizeNames();
    // Title and palette live on the window itself, so they are copied into the block before the
    // dialog reads it.
    attr.DlgTitle.set(design->title);
    attr.DlgPalette = static_cast<std::uint16_t>(design->palette);

    // The block is copied into the record; the extras are reached through the pointer instead, so
    // the Extra button works on the design's own strings.
    TEditDialogRecord rec{attr, &design->Attr.Extras};
    d->setData(&rec);
    // On a small screen the dialog moves inside as far as it fits.
    KeepInside(d, TProgram::deskTop->getExtent(), false);
    ushort result = TProgram::deskTop->execView(d);
    if (result == cmOK) {
        d->getData(&rec);
        // The whole block is replaced, including the memo, names and window flags.
        attr = rec.Block;
        design->title = attr.DlgTitle.get();
        design->palette = static_cast<short>(attr.DlgPalette);
        // ofTopSelect is always cleared and ofSelectable always set, whatever the Options record
        // holds.
        design->options = static_cast<ushort>((attr.Options.Options & ~ofTopSelect) | ofSelectable);
        // Sent before re-insertion so the design's views pick up the new palette.
        message(design, evBroadcast, cmPaletteChanged, nullptr);
        // Re-insertion refreshes the frame and palette and applies centring.
        TDeskTop* desk = TProgram::deskTop;
        desk->lock();
        desk->remove(design);
        desk->insert(design);
        desk->unlock();
        design->drawView();
        DesignChanged();
    }
    // Reached on both OK and Cancel; the earlier returns destroy the dialog themselves.
    TObject::destroy(d);
}

// Its one input line exchanges a 26-byte short string (25 characters plus one byte).
TDialog* NewResourceKeyDialog()
{
    auto* d = new TDialog(TRect(21, 8, 55, 16), "Resource key string");
    d->helpCtx = hcDlgResourceKey;
    d->insert(withHelp(new TInputLine(TRect(4, 3, 30, 4), nameMaxLen, newResourceKeyValidator()), hcDlgResourceKey));
    d->insert(new TButton(TRect(13, 5, 19, 7), "O~k~", cmOK, bfDefault));
    d->selectNext(false);
    return d;
}

// Key is written back only on OK; the return value tells the caller whether that happened.
bool EditResourceKey(std::string& key)
{
    TDialog* d = NewResourceKeyDialog();
    TShortString<nameMaxLen> data;
    data.set(key);
    d->setData(&data);
    ushort result = TProgram::deskTop->execView(d);
    if (result == cmOK) {
        d->getData(&data);
        key = data.get();
    }
    TObject::destroy(d);
    return result == cmOK;
}
