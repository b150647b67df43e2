/*
 * Edits a view's Options and EventMask through a dialog that pairs each with Default/Select radio
 * buttons governing a block of flag check boxes. press packs the button's record into the form the
 * boxes hold, enables the boxes by the loaded modes, runs the dialog and unpacks the result on OK,
 * or puts back the record saved before packing on any other ending. optionBoxes and maskBoxes
 * point at the boxes only while the dialog executes. The button's data is the raw record, copied
 * whole in both directions.
 */
#include "editors/optionsbutton.h"

#include "editors/flagclusters.h"
#include "editors/optionspacking.h"
#include "tv/app/program.h"
#include "tv/controls/label.h"
#include "tv/controls/statictext.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <cstring>

namespace {

const ushort hcOptionSelections = 57;
const ushort hcEventmaskSelections = 55;

// Item 0 is Default and item 1 Select, so a mode value of 0 leaves the boxes disabled; each
// cluster gets a chain of its own.
TSItem* modeItems() { return new TSItem("Default", new TSItem("Select", nullptr)); }

TSItem* optionItems()
{
    static const char* const names[] = {"ofSelectable", "ofTopSelect",   "ofFirstClick", "ofFramed",
                                        "ofPreProcess", "ofPostProcess", "ofBuffered",   "ofTileable",
                                        "ofCenterX",    "ofCenterY",     "ofValidate",   "ofShoehorn"};
    TSItem* chain = nullptr;
    // Built from the last name back, so box n is names[n - 1] and index 10 is the ofValidate box.
    for (int i = 11; i >= 0; --i) chain = new TSItem(names[i], chain);
    return chain;
}

TSItem* eventItems()
{
    static const char* const names[] = {"evMouseDown ", "evMouseUp", "evMouseMove", "evMouseAuto",
                                        "evKeyDown",    "evCommand", "evBroadcast"};
    TSItem* chain = nullptr;
    for (int i = 6; i >= 0; --i) chain = new TSItem(names[i], chain);
    return chain;
}

// An empty framed text drawn behind a mode cluster and its boxes, which are inserted after it.
TStaticText* framedBox(const TRect& r)
{
    auto* t = new TStaticText(r, "");
    t->options |= ofFramed;
    return t;
}

} // namespace

TOptionsButton::TOptionsButton(const TRect& bounds, ushort aDefOptions, ushort defEventMask)
    : TButton(bounds, "~O~ptions", 0, bfNormal), defOptions(aDefOptions), defMaskPacked(PackEventMask(defEventMask))
{
}

ushort TOptionsButton::dataSize() { return sizeof(TOptionsRecord); }

void TOptionsButton::getData(void* rec) { std::memcpy(rec, &data, sizeof(TOptionsRecord)); }

void TOptionsButton::setData(void* rec) { std::memcpy(&data, rec, sizeof(TOptionsRecord)); }

void TOptionsButton::press()
{
    // Without an application or desktop the record is left as it is.
    if (!TProgram::application || !TProgram::deskTop) return;

    auto* d = new TDialog(TRect(19, 1, 76, 21), "Option and Eventmask Selections");
    d->insert(framedBox(TRect(3, 3, 54, 9)));
    d->insert(framedBox(TRect(3, 11, 54, 15)));

    auto* optBoxes = new TFlagCheckBoxes(TRect(17, 3, 54, 9), optionItems());
    optBoxes->helpCtx = hcOptionSelections;
    auto* optMode = new TModeRadioButtons(TRect(3, 3, 16, 5), modeItems(), optBoxes, defOptions);
    optMode->helpCtx = hcOptionSelections;
    d->insert(optMode);
    d->insert(new TLabel(TRect(3, 2, 12, 3), "~O~ptions ", optMode));
    d->insert(optBoxes);
    d->insert(new TLabel(TRect(17, 2, 36, 3), "O~p~tion Selections ", optBoxes));

    auto* evBoxes = new TFlagCheckBoxes(TRect(17, 11, 54, 15), eventItems());
    evBoxes->helpCtx = hcEventmaskSelections;
    auto* evMode = new TModeRadioButtons(TRect(3, 11, 16, 13), modeItems(), evBoxes, defMaskPacked);
    evMode->helpCtx = hcEventmaskSelections;
    d->insert(evMode);
    d->insert(new TLabel(TRect(3, 10, 14, 11), "~E~ventmask ", evMode));
    d->insert(evBoxes);
    d->insert(new TLabel(TRect(17, 10, 39, 11), "E~v~entmask Selections ", evBoxes));

    d->insert(new TButton(TRect(35, 17, 45, 19), "O~k~", cmOK, bfDefault));
    d->insert(new TButton(TRect(12, 17, 22, 19), "Cancel", cmCancel, bfNormal));
    d->selectNext(false);

    if (!TProgram::application->validView(d)) return;

    // The dialog's record is the options record with both values packed.
    TOptionsRecord saved = data;
    // saved keeps the unpacked words, because unpacking loses bits the boxes do not hold and a
    // cancelled dialog must leave the record unchanged.
    data.Options = PackOptions(data.Options);
    data.EventMask = PackEventMask(data.EventMask);
    d->setData(&data);
    // Run after setData, so the boxes start enabled or disabled by the loaded modes.
    EnableFlagBoxes(*optBoxes, data.OptionsMode != 0);
    EnableFlagBoxes(*evBoxes, data.EventMaskMode != 0);

    optionBoxes = optBoxes;
    maskBoxes = evBoxes;
    ushort result = TProgram::deskTop->execView(d);
    if (result == cmOK) {
        d->getData(&data);
        data.Options = UnpackOptions(data.Options);
        data.EventMask = UnpackEventMask(data.EventMask);
    } else {
        data = saved;
    }
    optionBoxes = nullptr;
    maskBoxes = nullptr;
    TObject::destroy(d);
}
